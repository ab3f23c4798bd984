#pragma once
// The in-game back button: to the menu (from the coloring room to its gallery) through the ad
// transition. It also takes the back key, which runs the action at once.
#include "shell/obj_btn.h"

struct obj_btnBack : obj_btn {
    double default_pos = 60; // from the view's edges to its centre

    void on_create() override;
    void on_user(int n) override;
};
