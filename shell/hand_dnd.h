#pragma once
// The slider hand of the driving game: fades in on the lever, presses, slides to the end point
// with the lever's x following it, releases, fades out. Whenever it is removed it notifies.
#include "engine/runtime/instance.h"

struct obj_helper_dnd : Instance {
    double end_x = 0, end_y = 0;
    int target_obj = -4;   // its x follows the hand during the slide; -4 or -1: none
    int callback_obj = -1; // notified when the hand is removed; -1 none
    int callback_ev = -1;
    bool anim_start = false; // faded in
    bool anim_end = false;   // slid; fading out
    int path_action = -4;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_path_end() override;
    void on_user(int n) override; // 0: go
    void on_room_end() override;
    void on_destroy() override;
};

void hand_dnd(double x, double y, double ex, double ey, int target_obj, int cb_obj, int cb_ev, double depth);
