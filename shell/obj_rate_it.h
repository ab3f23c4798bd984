#pragma once
// The parents' corner rate-us button: the dialog text "rate_us" over its picture.
#include "core/mtObj.h"

struct obj_rate_it : mtObj {
    int col = 2711714; // the button text colour

    void on_mt_release(int dev) override; // a tap released over it
    void on_user(int n) override;         // 15: the action
    void on_draw() override;
};
