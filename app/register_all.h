#pragma once
// Registers every object type and room of the game, once per process.
void game_register_all();
