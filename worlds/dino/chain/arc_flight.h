#pragma once
// The arc on which finds and fossils fly to their places: seven points up and down over the
// straight way, slow at the top.
#include "engine/runtime/instance.h"

// Starts the instance on the arc from where it stands to (tx, ty) and returns the path, which
// the caller deletes at its end; c is the height factor used.
int arc_flight(Instance& inst, double tx, double ty, double* c = nullptr);
