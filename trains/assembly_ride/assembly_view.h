#pragma once
// Where the fitted view ends, in room units.
#include "core/global.h"

inline double view_right() { return global.view_x + global.game_width; }
