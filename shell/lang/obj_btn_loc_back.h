#pragma once
// The language screen's back button: to the parents' corner, stopping a running download; it does
// nothing while no language has been chosen yet.
#include "shell/obj_btn.h"

struct obj_btn_loc_back : obj_btn {
    void on_create() override;
    void on_user(int n) override; // 15: back
};
