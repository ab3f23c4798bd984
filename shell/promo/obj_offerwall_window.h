#pragma once
// The install offer of a locked menu tile: the clip, the "install_to_play" text, an install
// button and a close button (also the back key); a tap beside it closes it too, a tap on its face
// does nothing.
#include "core/mtObj.h"
#include "shell/obj_btn.h"
#include "text/custom_text.h"

struct obj_offerwall_window : mtObj {
    int locker = noone, btn_close = noone, btn_install = noone;
    int video = -1;
    CustomText caption;

    void on_create() override;
    void on_draw() override;
    void on_user(int n) override; // 0: its own close
    void on_destroy() override;
};

struct obj_offerwall_close : obj_btn {
    int window = noone;
    void on_create() override;
    void on_user(int n) override;
};

struct obj_offerwall_install : obj_btn {
    CustomText caption;
    void on_create() override;
    void on_draw() override;
    void on_user(int n) override;
    void on_destroy() override;
};
