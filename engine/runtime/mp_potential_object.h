#pragma once
// The potential-field planner for an instance: its shape kept clear of every instance of T.
#include "engine/motion/mp_potential.h"
#include "engine/runtime/collision_query.h"

// From the mover's position to the goal, steps of stepsize; see mp_potential_path_fn.
template <class T>
bool mp_potential_path(int path, Instance& mover, double xg, double yg, double stepsize, double factor) {
    return mp_potential_path_fn(path, mover.x, mover.y, xg, yg, stepsize, factor, [&](double x, double y) {
        return instance_place<T>(mover, x, y) != nullptr;
    });
}
