#pragma once
// The screens' one-leg movements: a straight open path from one point to another with a speed
// factor (per cent) at each end, started on the instance. The previous path the instance owned
// (in `owned`) is deleted first; `owned` then holds the new one.
#include "engine/runtime/instance.h"

void straight_path_start(Instance& inst, int& owned, double tx, double ty, double speed, double from_pc = 100,
                         double to_pc = 100);
void straight_path_free(int& owned);
