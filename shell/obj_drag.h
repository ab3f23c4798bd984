#pragma once
// A draggable that follows its finger and keeps out from under a banner shown at the top left.
#include "core/mtObj.h"

struct obj_drag : mtObj {
    bool md = false;           // held
    double md_x = 0, md_y = 0; // from the finger to the object's position

    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_step() override;
};
