#pragma once
// The town behind the track: three layers of three hills with scenery, and a strip of hill tiles
// before each layer, moving slower than the camera and recycled ahead.
#include <array>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_g14_hills : Instance {
    struct Slot {
        int spr = noone;
        double ox = 0, oy = 0, mirror = 1;
        bool shown = false;
    };
    struct Hill {
        double base_x = 0, base_y = 0, x = 0, y = 0, scale = 1, factor = 1;
        int spr = noone;
        std::array<Slot, 13> slots{};
    };
    std::array<Hill, 9> hill_arr{};
    std::array<double, 3> hill_loop_start_x{-500, -500, -500}, hill_loop_start_y{130, 130, 130};
    std::array<double, 3> hill_loop_x{}, hill_loop_y{};
    std::array<int, 3> first_flower{1, 2, 1};
    double hill_loop_w = 1;

    int spr_hill_loop = noone, spr_hill_flower_1 = noone, spr_hill_flower_2 = noone;
    std::array<int, 2> spr_hill{noone, noone};
    std::array<int, 12> spr_house{};
    int spr_flower = noone, spr_tree_1 = noone, spr_tree_2 = noone, spr_lavka = noone;
    std::array<int, 3> spr_bush{noone, noone, noone};

    void on_create() override;
    void on_end_step() override;
    void on_draw() override;
    void on_destroy() override;

    void set_mask(Hill& h);
};
