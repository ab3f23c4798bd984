#pragma once
// A paint bulb in the bar: dragged into the sprayer's slot; the right colour within 80 px is
// placed, anything else flies home.
#include "core/mtObj.h"

struct obj_w_bulb : mtObj {
    int my_color = 0xFFFFFF;
    double start_x = 0, start_y = 0;
    double distance_bulb_to_pulver = 80;
    bool md = false;
    double md_x = 0, md_y = 0;
    bool tutor = false, tutor_need_stop = false, lt_perehvatil = false, lt_helper_press = false;
    bool start_game_ad = false;
    int spr_white = -1, spr_glass = -1;
    int leg_path = -1;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_user(int n) override; // 0 fly home, 1 glide into the slot, 15 grab
    void on_alarm(int n) override;
    void on_path_end() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_destroy() override;

  private:
    enum class Leg { none, home, slot } leg = Leg::none;
};
