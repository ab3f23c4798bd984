#pragma once
// The horn handle (obj_we_we_tros) hanging from the top left of the view: pulled down, the driver
// pulls the horn cord; let go, the driver lets go.
#include "core/mtObj.h"

struct obj_we_we_tros : mtObj {
    bool md = false;
    double my_start_y_pos = 0;
    double my_ypos = 0;
    bool helper_active = false; // the pull is the horn hint's
    bool loc_in_vokzal = false; // the train is at a station
    bool draw_hand = false;

    void on_create() override;
    void on_alarm(int n) override; // 0 and 8 horn off, 1 the hint's pull ends
    void on_step() override;
    void on_user(int n) override; // 15 horn on, 14 horn off
    void on_draw() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
};
