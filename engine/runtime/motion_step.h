#pragma once
#include "engine/runtime/instance.h"

// After the step: sprite frames (and skeleton time), speed and direction, the path.
void runtime_advance_motion(Instance& inst);
