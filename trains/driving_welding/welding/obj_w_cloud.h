#pragma once
// Three clouds puff up over the polished crack, then a drop shows the colour to use; when it is
// whole the sprayer comes. The placed bulb removes them.
#include <array>

#include "engine/runtime/instance.h"

struct obj_w_cloud : Instance {
    struct Cloud {
        int sprite = -1;
        double scale = 0, alpha = 0;
    };
    std::array<Cloud, 3> clouds;
    std::array<std::array<double, 2>, 3> offsets{{{0, 0}, {25, -25}, {80, -80}}};
    double drop_scale = 0.375, drop_alpha = 0;
    bool drop_show = false;
    int sounds = 0;
    int true_col = 0xFFFFFF;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
};
