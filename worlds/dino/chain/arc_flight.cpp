/*
 * Builds a fresh path from the instance's place to the target and starts the instance on it.
 */
#include "worlds/dino/chain/arc_flight.h"

#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"

int arc_flight(Instance& inst, double tx, double ty, double* c_out) {
    const double dx = inst.x - tx, dy = inst.y - ty;
    // A dx of 300 gives c 1.3, so speed 31.2 and a top lift of 130. Outside 100 to 510, as when
    // the target lies to the right, c is 1.5.
    const double c = dx > 100 && dx < 510 ? 1 + dx / 1000 : 1.5;
    const double v = 24 * c;
    // fraction of the way, lift in units of c, speed in percent of v
    const double points[7][3] = {{0, 0, 80},        {1.0 / 6, 40, 80}, {1.0 / 3, 80, 44}, {0.5, 100, 44},
                                 {2.0 / 3, 80, 70}, {5.0 / 6, 40, 90}, {1, 0, 100}};
    const int p = path_add();
    path_set_closed(p, false);
    path_set_kind(p, 0);
    for (const auto& pt : points)
        path_add_point(p, inst.x - dx * pt[0], inst.y - dy * pt[0] - pt[1] * c, pt[2]);
    path_start(inst, p, v, 0, true);
    if (c_out) *c_out = c;
    return p;
}
