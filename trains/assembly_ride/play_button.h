#pragma once
// What both assembly screens' controllers share: the pulsing Play button they draw as themselves,
// and the steam pictures the departing train puffs.
#include "engine/runtime/instance.h"

// Draws the controller's sprite as the button, its scale `pulse` easing up to 1.15 and back down to
// 1.05 over and over (`napr_anm` 1 while growing, 0 while shrinking).
void draw_pulsing_play(const Instance& self, int& napr_anm, double& pulse);

void load_smoke_pictures();
