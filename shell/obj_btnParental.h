#pragma once
// The menu's parents' corner button: the parental gate first, then the corner.
#include "shell/obj_btn.h"

struct obj_btnParental : obj_btn {
    void on_create() override;
    void on_mt_press(int dev) override;
    void on_user(int n) override; // 15: the gate; 14: the gate was passed
};
