#pragma once
// A potential-field planner: the mover steps towards the goal, and where the way ahead is blocked
// it tries directions turned ever further from the goal's, left first, until one is free for the
// look-ahead. Deterministic: the same start, goal and obstacles give the same path. The runtime's
// mp_potential_object.h keeps an instance's shape clear of the instances of a type.
#include <functional>

struct MpPotentialSettings {
    double maxrot = 30;  // most turn per step, degrees
    double rotstep = 10; // directions are tried this many degrees apart
    int ahead = 3;       // steps that must be free in a direction tried
    bool onspot = true;  // with no free direction within maxrot, any free direction may be taken
};
void mp_potential_settings(double maxrot, double rotstep, int ahead, bool onspot);
MpPotentialSettings mp_potential_get_settings();

// blocked(x, y): the mover placed at the point meets an obstacle. On success the path holds the
// start, a point every stepsize and the exact goal (speed factors 100), after the points it had;
// false, with the path untouched, when no free direction is left or the path would grow longer
// than factor times the straight distance.
bool mp_potential_path_fn(int path, double xs, double ys, double xg, double yg, double stepsize,
                          double factor, const std::function<bool(double, double)>& blocked);
