#pragma once
// The tap hint every race pickup and obstacle shares: one hand at a time, and the spoken hint
// unless its kind was used already or a hint voice is still speaking.
struct Instance;

// A tapping hand on the instance and, unless played, the voice of that controller field (it becomes
// the controller's hint voice). False, with nothing shown, while another hand is up.
bool race_hint_show(Instance& self, int& help, int& help_voice, bool played, const char* voice_field);
