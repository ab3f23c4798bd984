#pragma once
// The pieces a dialog is built from: its buttons, its message and (unused by this game's dialogs)
// its pictures. Each carries the layout tool's index and grab fields.
#include <functional>

#include "core/mtObj.h"
#include "shell/dlg_layout.h"
#include "shell/obj_btn.h"

struct obj_dlg_btn : obj_btn, DlgLayoutFields {
    std::function<void()> use; // the script its action runs; empty: none

    void on_create() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_user(int n) override;
    void on_draw() override;
    void on_step() override;
    void on_key_press(int key) override;

  protected:
    // The press drives the picture's own scale, so it ends at 1.
    void apply_press_scale(double s) override;
};

struct obj_dlg_text : mtObj, DlgLayoutFields {
    int spr_text = noone; // taken from the dialog texts, never freed here
    int col = 16777215;

    void on_create() override;
    void on_draw() override;
    void on_step() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_key_press(int key) override;
};

struct obj_dlg_pic : mtObj, DlgLayoutFields {
    void on_create() override;
    void on_draw() override;
    void on_step() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_key_press(int key) override;
};
