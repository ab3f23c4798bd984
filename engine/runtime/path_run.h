#pragma once
#include "engine/runtime/instance.h"

// Starts the instance on a path (end action 0 stop, 1 restart, 2 continue, 3 reverse).
void path_start(Instance& inst, int path, double speed, int end_action, bool absolute);
void path_end(Instance& inst);
