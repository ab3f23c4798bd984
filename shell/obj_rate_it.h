#pragma once
// The parents' corner rate-us button: a button of the base (click, press animation, the other
// buttons locked until its action) with the dialog text "rate_us" over its picture.
#include "shell/obj_btn.h"

struct obj_rate_it : obj_btn {
    void on_create() override;
    void on_user(int n) override; // 15: the action
    void on_draw() override;
};
