#pragma once
// A block of 32 px cells, solid or pass-through (a shelf a mover jumps up through). Solid blocks
// draw their tiles once into the terrain picture; shelves draw their picture every frame.
#include <vector>

#include "engine/runtime/instance.h"

inline constexpr double platf_cell = 32;

struct obj_healplatf_ground : Instance {
    bool go_through = false;
    int w = 1, h = 1;         // size in cells (also the instance's scales)
    std::vector<int> spr_arr; // the tiles chosen, row by row
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + platf_cell * w - 1; } // edges included
    double bottom() const { return y + platf_cell * h - 1; }
    double mid_x() const { return x + 16 * w; }
    double mid_y() const { return y + 16 * h; }

    obj_healplatf_ground();
    ~obj_healplatf_ground() override;
    void on_destroy() override;
    void on_draw() override;
    void init(int width, int height, bool through);
};

// Every live block, in creation order (the movers test them in turn).
const std::vector<obj_healplatf_ground*>& healplatf_blocks();
