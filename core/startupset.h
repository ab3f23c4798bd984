#pragma once
// Gives every run-wide global its first value and loads the saved maps; once, from obj_start.
void startupset();
// Gives the back-button rooms their ids ahead of any room, whether or not they are registered yet.
void back_button_rooms_reserve();
