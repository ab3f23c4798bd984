#pragma once
// The tap hint every race pickup and obstacle shares: one hand at a time, and the spoken hint
// unless its kind was used already or a hint voice is still speaking.
struct Instance;

// A tapping hand on the instance and, unless played, the voice of that controller field (it becomes
// the controller's hint voice). False, with nothing shown, while another hand is up.
bool race_hint_show(Instance& self, int& help, int& help_voice, bool played, const char* voice_field);

// The hint timer of a pickup: it waits (false) while the car is halted, not pursuing or nearer
// than min_ahead; else the pickup counts as helped and shows its hint, or tries again in 3 s while
// another hand is up.
bool race_pickup_hint(Instance& self, bool& helped, int& help, int& help_voice, double min_ahead, bool played,
                      const char* voice_field);

// The yellow pulse behind a tap pickup or sign, then its picture at its own size.
void race_draw_glow(const Instance& self, double& glow_s, double& glow_a);
