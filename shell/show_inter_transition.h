#pragma once
// Leaving for a room (or staying, with none) through an interstitial when one is due: the screen
// is frozen under a curtain, the ad plays in rm_universal_inter, then the game goes on to the
// room or comes back to exactly where it was. When none is due: a plain freeing room change, or
// nothing without a room.
#include "engine/runtime/instance.h"

void show_inter_transition(int rm = noone);
