#pragma once
// The grinder: held on the seam until every check point is polished, then it flies off and
// brings the clouds of the painting. On a first run it can show itself once.
#include <array>

#include "trains/driving_welding/welding/obj_w_tool.h"

struct obj_w_grinder : obj_w_tool {
    bool col = false, shlifed = false, lock = false;
    bool tutor = false, lt_perehvatil = false, lt_helper_press = false, hand_drag_draw = false;
    double hand_alpha = 0;
    int hand_image_index = 0;
    double otstup_x = -15, otstup_y = -70;
    int exit_path = -1, tutor_path_to_weld = -1;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_user(int n) override; // 1 to the rest place, 15 grab
    void on_path_end() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_destroy() override;

  private:
    enum class Leg { none, home, bob, exit, demo } leg = Leg::none;
    void arrive();
};
