#pragma once
// The welding room rm_game_welding with its controller. Called after the shell has registered its
// rooms: the room keeps the shell's size and view.
void trains_welding_register();
