#pragma once
// What stands, walks or falls in the platformer: an axis-aligned box moved against the ground
// blocks without a physics engine. The parent of the doc and the enemies.
#include "engine/runtime/instance.h"

struct obj_healplatf_jumper : Instance {
    double h_width = 0, h_up = 0, h_down = 0; // half width; extents above and below the origin
    double bb_left = 0, bb_right = 0, bb_top = 0, bb_bottom = 0;
    double y_speed = 0;
    bool on_ground = true;
    bool jump_more = true; // the air jump is left
    bool down = false;     // crouching: falls through pass-through shelves

    void bb_set(double half_width, double up, double dn);
    void bb_update(); // the box from x and y
    // -1: pushed back left (a wall on the right), +1: pushed back right, 0: nothing hit.
    int hor_move(double dx);
    // After a vertical move: true when the box was put on or under a block.
    bool ver_move(double inset_left, double inset_right);
};
