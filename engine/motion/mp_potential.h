#pragma once
// A potential-field planner: the mover steps towards the goal, and where the way ahead is blocked
// it tries directions turned ever further from the goal's, left first, until one is free for the
// look-ahead. Deterministic: the same start, goal and obstacles give the same path.
#include <functional>

#include "engine/runtime/collision_query.h"

struct MpPotentialSettings {
    double maxrot = 30; // most turn per step, degrees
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
bool mp_potential_path_fn(int path, double xs, double ys, double xg, double yg, double stepsize, double factor,
                          const std::function<bool(double, double)>& blocked);

// The mover's shape kept clear of every instance of T, from the mover's position.
template <class T>
bool mp_potential_path(int path, Instance& mover, double xg, double yg, double stepsize, double factor) {
    return mp_potential_path_fn(path, mover.x, mover.y, xg, yg, stepsize, factor,
                                [&](double x, double y) { return instance_place<T>(mover, x, y) != nullptr; });
}
