/*
 * Gives an instance a fresh two-point path for every movement, starting where it stands now.
 * `owned` must start at -1 or hold a path of its own, because the old one is deleted first.
 */
#include "trains/assembly_ride/straight_path.h"

#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"

void straight_path_start(Instance& inst, int& owned, double tx, double ty, double speed, double from_pc,
                         double to_pc) {
    straight_path_free(owned);
    owned = path_add();
    path_set_closed(owned, false);
    path_add_point(owned, inst.x, inst.y, from_pc);
    path_add_point(owned, tx, ty, to_pc);
    path_start(inst, owned, speed, 0, true);
}

void straight_path_free(int& owned) {
    if (owned >= 0 && path_exists(owned)) path_delete(owned);
    owned = -1;
}
