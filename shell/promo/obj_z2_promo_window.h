#pragma once
// The sibling app's promotion before the first menu of a run: a new-version button with the
// looping clip and a ten-minute countdown, and a play button that closes the window. Closing
// builds the menu.
#include "engine/runtime/instance.h"
#include "shell/obj_btn.h"

struct obj_z2_promo_window : Instance {
    int locker = noone, btn_new = noone, btn_play = noone;

    void on_create() override;
    void on_alarm(int n) override; // 0: the once-a-second installation check
    void on_room_end() override;
    void on_destroy() override;
};

struct obj_z2_promo_new_version_btn : obj_btn {
    double timer_span_seconds = 600;
    int video = -1;
    int spr_new_version = -1, spr_get_free = -1;
    bool counting = false; // the countdown starts with the first frame after creation

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_user(int n) override;
    void on_destroy() override;
};

struct obj_z2_promo_play_btn : obj_btn {
    int window = noone;
    int spr_play = -1;

    void on_create() override;
    void on_draw() override;
    void on_user(int n) override;
    void on_destroy() override;
};

// The clip into a box, or the sibling's big icon while no frame is ready.
void promo_draw_clip(int video, double x, double y, double w, double h);
