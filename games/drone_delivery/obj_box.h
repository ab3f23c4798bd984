#pragma once
// A parcel on the field: collected by a ghost's route, taken by a flying drone.
#include "core/mtObj.h"

struct obj_box : mtObj {
    int box_type = 0; // 0..2: which of the three parcel pictures
    int color = 0;
    int color_blend = 0xFFFFFF;
    bool collected = false;
    bool consume = false;
    bool md = false;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override; // the finger that pressed it lifts, anywhere
};
