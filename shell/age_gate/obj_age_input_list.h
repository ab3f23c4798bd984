#pragma once
// The birth-year wheel: drag, fling, tap a row, snap to a row; Cancel and OK below it.
#include "core/mtObj.h"

struct obj_age_input_list : mtObj {
    double space = 80;
    bool first_choose = true;
    int total_years = 121;
    int age = 13; // the row at the centre
    double offset = 0, min_offset = 0, max_offset = 0;
    bool md = false;
    double scr_spd = 0;
    double prev_y = 0, start_x = 0, start_y = 0;
    bool scroll = false;
    int window = noone; // the age window that opened it
    int title = -1;
    int btn_cancel = noone, btn_ok = noone;

    // Opens the wheel: start_age < 0 is the first choice, with the placeholder row.
    void open(int start_age);
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_step() override;
    void on_draw() override;
    void on_user(int n) override; // 0 Cancel, 1 OK
    void on_destroy() override;
};

// Cancel (type 0) and OK (type 1): a press fires the wheel's user event type, once per touch.
struct obj_age_input_btn : mtObj {
    int type = 0;
    int text = -1;
    int wheel = noone;
    int age_frames = 0; // touches are ignored for the first 5 frames
    bool md = false;

    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_step() override { ++age_frames; }
    void on_draw() override;
    void on_destroy() override;
};
