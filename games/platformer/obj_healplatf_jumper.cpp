/*
 * Moves a box against the block list one axis at a time and pushes it out of the first block that
 * stops it. hor_move() applies dx itself, but ver_move() expects y already moved by y_speed and
 * the box refreshed with bb_update().
 */
#include "games/platformer/obj_healplatf_jumper.h"

#include "games/platformer/obj_healplatf_ground.h"

namespace {
bool overlaps(double l, double t, double r, double b, const obj_healplatf_ground& g) {
    return l <= g.right() && r >= g.left() && t <= g.bottom() && b >= g.top();
}
} // namespace

void obj_healplatf_jumper::bb_set(double half_width, double up, double dn) {
    h_width = half_width;
    h_up = up;
    h_down = dn;
    bb_update();
}

void obj_healplatf_jumper::bb_update() {
    bb_left = x - h_width;
    bb_right = x + h_width;
    bb_top = y - h_up;
    bb_bottom = y + h_down;
}

int obj_healplatf_jumper::hor_move(double dx) {
    x += dx;
    bb_left = x - h_width;
    bb_right = x + h_width;
    for (obj_healplatf_ground* g : healplatf_blocks()) {
        if (g->go_through || !overlaps(bb_left, bb_top, bb_right, bb_bottom, *g)) continue;
        // The 0.1 px gap keeps the box off the block in the next test.
        int result;
        // The side comes from the block's middle, not from dx. With left() at 100 and bb_right at
        // 103, x drops by 3.1 and the box ends at 99.9.
        if (x < g->mid_x()) {
            x -= bb_right - g->left() + 0.1;
            result = -1;
        } else {
            x += g->right() - bb_left + 0.1;
            result = 1;
        }
        bb_left = x - h_width;
        bb_right = x + h_width;
        return result;
    }
    return 0;
}

bool obj_healplatf_jumper::ver_move(double inset_left, double inset_right) {
    on_ground = false;
    const double l = bb_left + inset_left, r = bb_right - inset_right;
    for (obj_healplatf_ground* g : healplatf_blocks()) {
        if (!overlaps(l, bb_top, r, bb_bottom, *g)) continue;
        if (y < g->mid_y()) {
            // A shelf catches only a box whose bottom was at or above its top before the move.
            // With the top at 200 and the bottom at 204, a y_speed of 6 lands (198) and one of 3
            // falls on (201).
            const bool lands = !g->go_through || (!down && bb_bottom - y_speed <= g->top());
            if (!lands) continue;
            y -= bb_bottom - g->top() + 0.1;
            on_ground = jump_more = true;
            y_speed = 0;
            bb_update();
            return true;
        }
        if (!g->go_through) {
            y += g->bottom() - bb_top + 0.1;
            y_speed = 0;
            bb_update();
            return true;
        }
    }
    return false;
}
