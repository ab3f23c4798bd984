/*
 * Scans the whole instance list from a starting value of 0, skipping destroyed and hidden ones.
 */
#include "core/get_min_depth.h"

#include "engine/runtime/world.h"

double get_min_depth() {
    double d = 0;
    for (auto& p : world().list)
        if (!p->destroyed() && p->visible && p->depth < d) d = p->depth;
    return d;
}
