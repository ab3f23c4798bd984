// The tunnel's entrance and exit: flat pieces, ramps of 300 px and the hatches over them.
#include "engine/runtime/engine.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_tonel.h"

// Four flat-flagged ramp pieces from `from`, 300 px down (or up); the first has tonel_corner.
void obj_g14_control::lay_tunnel_ramp(double from, int first, bool down, double depth) {
    const double dir = down ? 1 : -1;
    // Each piece changes height in two halves whose sizes grow and then shrink, so the slope eases
    // in and out. Going down from 0, the halves are 15, 30, 45, 60, 60, 45, 30 and 15, and the
    // pieces end at 45, 150, 255 and 300.
    double h = from, step = 0;
    for (int k = 0; k < 4; ++k) {
        auto* g = lay_flat_piece(first + k, h, depth);
        g->tonel_corner = k == 0;
        if (k <= 1) step += 15;
        if (k == 3) step -= 15;
        h += dir * step;
        // dy[1] takes the height halfway through the piece and nx the height at its end, which is
        // where the next piece starts.
        g->dy[1] = h;
        step += k <= 1 ? 15 : -15;
        h += dir * step;
        g->nx = h;
        event_user(*g, 0);
    }
}

void obj_g14_control::lay_tunnel() {
    // Piece numbers in both branches are offsets from this first one; count_ground is advanced
    // here only after the pieces are laid.
    const int C = count_ground;
    const double h = rv;
    if (tonel_left > 0) {
        double sx = xx + 192.0 * C, sy = rv - 150;
        if (auto* before = race_piece(C - 1)) sx = before->x + 5, sy = before->y - 150;
        instance_create<obj_g14_tonel_sign>(sx, sy, depth_tonel_sign);
        tonel_end = false;
        event_user(*lay_flat_piece(C, h, depth_tonel), 0);
        auto* hatch =
            instance_create<obj_g14_tonel_luke>(xx + 192.0 * (C + 6) + 20, h - 20, depth_tonel_luke);
        hatch->length = 7;
        hatch->left = true;
        event_user(*hatch, 0);
        lay_tunnel_ramp(h, C + 1, true, depth_tonel);
        event_user(*lay_flat_piece(C + 5, h + 300, depth_tonel), 0);
        // Six pieces: the flat one, four of the ramp, and the flat one 300 px lower.
        count_ground += 6;
        tonel = false;
        lay_ten();
        return;
    }
    auto* e = lay_flat_piece(C, h + 300, depth_tonel);
    e->tonel_corner = true;
    event_user(*e, 0);
    lay_tunnel_ramp(h + 300, C + 1, false, depth_tonel);
    auto* hatch = instance_create<obj_g14_tonel_luke>(xx + 192.0 * C - 20, h - 20, depth_tonel_luke);
    hatch->length = 7;
    hatch->left = false;
    event_user(*hatch, 0);
    event_user(*lay_flat_piece(C + 5, h, depth_tonel), 0);
    event_user(*lay_terrain_piece(C + 6, depth_road), 0);
    // Seven pieces, because the exit adds a terrain piece after its last flat one.
    count_ground += 7;
    tonel = false;
    lay_ten();
}
