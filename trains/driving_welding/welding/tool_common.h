#pragma once
// Small pieces the welder, the grinder and the hints share.
#include <string>

#include "engine/runtime/instance.h"

// Sets an alarm of the hint object when it exists.
void w_helper_alarm(int n, double seconds);
// Whether the hint object's flag of a stage (0 welder, 1 grinder, 2 bulb) has fired.
bool w_helper_fired(int stage);
// 9 s once the stage's hint has fired, else 7 s.
double w_hint_wait(int stage);
// Every pointing hand of the hints bobs (true) or rests.
void w_pointers_bob(bool on);
void w_pointers_destroy();
// The seam end (point 0 or 3 of the seam path) nearer to (x, y); 0 when both are as near.
int w_nearer_seam_end(double px, double py);
// The skeleton animation of an instance, set running from its start.
void w_set_anim(Instance& i, const std::string& name);
std::string w_anim(Instance& i);
int w_secs(double s);
