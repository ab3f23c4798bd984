#pragma once
// Sounds of the package played at once, and the running game's sound registry that a game
// stops at its end.

// Plays the sound (a sound asset or an open stream) and returns the play, or -4 without playing
// while sound is switched off. With registry, a play is entered in the open sound registry.
int snd(int sound, bool loop = false, int priority = 10, bool registry = true);

// Opens the running game's registry, empty (a game controller does so at its start).
void sound_session_open();
// Enters a play in the open registry; nothing while none is open.
void sound_session_add(int play);
// Stops every play in the registry, oldest first, and empties it; nothing while none is open.
void ss_stop();
