#pragma once
// Streamed effects and voices through obj_snd. Both return the player's id, or -4 when no sound
// was started (the player then still calls back after its silent frames).
#include <string>

// name + ".ogg" as an effect; a name holding "music" plays only while music is on too. Exclusive
// first stops every effect (voices go on) and drops their callbacks.
int sndPlay(const std::string& name, bool loop = false, int extra_steps = 0, int cb_obj = -1, int cb_ev = -1,
            int end_pause = 0, bool exclusive = false);
// The voice of the current language, else of "en/". Silent (gain 0) while sound is off, so it
// still calls back at its natural end. A voice in neither folder plays nothing and calls back like
// a sound that failed to start. Exclusive first stops every effect and voice.
int voicePlay(const std::string& name, bool loop = false, int extra_steps = 0, int cb_obj = -1,
              int cb_ev = -1, int end_pause = 0, bool exclusive = false);

// Stop every voice player (or the given one) without callback and remove it at once.
int stop_voices();
bool stop_voice(int player);
