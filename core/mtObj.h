#pragma once
// The touch base: every touchable object type builds on it and runs its creation first.
// Touch events come from the touch pool (obj_mtPool) or from code acting as a finger.
#include "core/back_key.h"
#include "engine/runtime/instance.h"

struct mtObj : Instance, BackKeyTracker {
    bool mt_enable = true;  // false: the pool passes it over (no events, no position, no release)
    bool mt_prec = false;   // hit test by exact mask pixels rather than the mask's box
    bool mt_global = false; // also hears every touch going down or up anywhere (single mode)
    bool mt_manual = false;
    bool mt_over = false; // the bound finger is over it
    int mt_devId_p = -1;  // the bound device, -1 none
    int mt_devId_r = -1;
    int mt_globalDevId = -1; // the device that last went down anywhere (global receivers)
    double mt_mouse_x = 0, mt_mouse_y = 0;
    double mt_mouse_xprev = 0, mt_mouse_yprev = 0;

    void on_create() override;

    // Keeps the previous position, then follows the touch.
    void mt_set_position(double px, double py);
    // Whether a room position lies on the receiver's collision mask.
    bool mt_hit(double px, double py) const;
};
