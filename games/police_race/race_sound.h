#pragma once
// The race's looping and one-shot effects, held by their player's id.

// Whether the player of that id still sounds.
bool race_playing(int player);
// Stops the player's sound and lets the player go; the handle becomes -4.
void race_stop(int& player);
// Starts the controller's stream of that field unless the handle still plays.
void race_loop(int& player, const char* field, bool loop = true);
// Whether a voice or effect player still sounds or waits for its turn; quiet about one that is gone.
bool race_voice_playing(int player);
// Stops it when it is still there.
void race_voice_stop(int player);
