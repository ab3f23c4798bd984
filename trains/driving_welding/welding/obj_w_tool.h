#pragma once
// What the welder and the grinder share: holding, the rest place, the trigger disc and the hose.
#include <array>

#include "core/mtObj.h"

struct obj_w_tool : mtObj {
    bool md = false;
    double md_x = 0, md_y = 0;
    std::array<double, 2> back_pos{};
    int home_path = -1;
    int spr_col_mask = -1;
    int trigger = noone, hose = noone;

  protected:
    // Sets off for the rest place at 50 px a frame; false when it stands there already.
    bool head_home();
    void take_grab_offset();
    // The hose first, then the tool itself.
    void draw_with_hose();
    // The home path, the disc picture and the trigger go with the tool.
    void free_tool_parts();
};
