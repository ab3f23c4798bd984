#pragma once
// The makers of a train puzzle at the end of a building: bar items (train cars taken from a bar)
// and the outlines they are laid onto. Nothing in the game uses them yet.
#include <string>

#include "core/fit_scale.h"
#include "engine/runtime/instance.h"

// The puzzle's controller; the item maker reads the bar's size from it.
struct obj_puzzle_poezd_controll : Instance {
    double bar_width = 0, bar_item_height = 0;
};

struct obj_pzl_poezd_el : Instance {
    int spr_pzl = -1;
    int ind = 0;
    double bar_scale = 1;
    double spr_image_xscale = 1, spr_image_yscale = 1;
};

struct obj_pzl_poezd_el_contour : Instance {
    int spr_full = -1;
    int ind = 0;
    bool init = false;
};

// A bar item of the car at (x, y), depth -100, its picture fitted into the bar's item box. Without
// a puzzle controller it makes nothing and says so (nullptr).
obj_pzl_poezd_el* o_pzl_poezd_el_item_create(int index, double x = 512, double y = 288);
// The car's outline at (x, y), depth -1, with its full picture.
obj_pzl_poezd_el_contour* o_pzl_poezd_elc_form_create(int index, double x = 512, double y = 288);
