#pragma once
// Puts the fishing game into its room.
void fishing_register();
