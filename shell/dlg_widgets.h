#pragma once
// The pieces a dialog is built from: its buttons, its message and (unused by this game's dialogs)
// its pictures. Each carries the layout tool's index and grab fields.
#include <functional>

#include "core/mtObj.h"
#include "shell/obj_btn.h"

struct DlgLayoutFields {
    int ind = -1;          // index in the layout tool's position tables
    bool dev_mode = false; // the layout tool is on
    bool md = false;       // grabbed by the layout tool
    double md_x = 0, md_y = 0;
};

struct obj_dlg_btn : obj_btn, DlgLayoutFields {
    std::function<void()> use; // the script its action runs; empty: none

    void on_create() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_user(int n) override;
    void on_draw() override;

  protected:
    // The press drives the picture's own scale, so it ends at 1.
    void apply_press_scale(double s) override;
};

struct obj_dlg_text : mtObj, DlgLayoutFields {
    int spr_text = noone; // taken from the dialog texts, never freed here
    int col = 16777215;

    void on_create() override;
    void on_draw() override;
};

struct obj_dlg_pic : mtObj, DlgLayoutFields {
    void on_create() override;
};
