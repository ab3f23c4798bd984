#pragma once
// The platformer's rooms: the level menu and the level.
void platformer_register();
