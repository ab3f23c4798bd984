#pragma once
// The sky of the delivery room: the background picture, passing clouds and the drones' helipads.
#include "engine/runtime/instance.h"

struct obj_g13_bg : Instance {
    void on_create() override;
    void on_draw() override;
};

struct obj_bg_cloud : Instance {
    void on_create() override;
    void on_step() override;
};

struct obj_helipad : Instance {
    void on_create() override;
};
