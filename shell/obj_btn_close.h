#pragma once
// The close button of dialogs and the parental gate: its action fires a user event on its owner.
#include "shell/obj_btn.h"

struct obj_btn_close : obj_btn {
    int obj = noone; // the owner
    int ev = 0;

    void on_create() override;
    void on_user(int n) override;
};
