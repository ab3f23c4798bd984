#pragma once
// The driving room rm_game_driver with its controller. Called after the shell has registered its
// rooms: the room keeps the shell's size and view.
void trains_driving_register();
