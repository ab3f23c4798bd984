#pragma once
// Covers the view, dims it while visible, takes every touch below it and tells its owner of a tap.
// It lies under dialogs, the ad transition, the promotion windows and the parental gate.
#include "core/mtObj.h"

struct obj_screen_locker : mtObj {
    int obj = noone; // the owner; none: a tap does nothing
    int ev = 0;      // the user event fired on the owner

    void on_create() override;
    void on_mt_press(int dev) override;
    void on_draw() override;
};
