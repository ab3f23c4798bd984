#pragma once
// The control desk that rises with its blinking lamps and shows which way to swipe, and the hint
// hand that shows the swipe (and on the first visits turns the vehicle once by itself).
#include <string>

#include "engine/runtime/instance.h"

struct obj_rocket_ts : Instance {
    double pult_pos_y = 0;
    bool pult_show = false, pult_hide = false, check_end = false;
    int anm_ind = 0;
    int lamp = noone;
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
};

struct obj_rocket_ts_lamp : Instance {
    void on_animation_end(const std::string& anim) override;
};

struct obj_rocket_helper : Instance {
    bool help_end = false;
    void on_create() override;
    void on_alarm(int n) override; // 0 the hand moves, 1 it fades
    void on_step() override;
    void on_path_end() override;
    void on_destroy() override;

  private:
    int path_ = -1;
};

obj_rocket_ts* rocket_desk();
// The camera the desk measures from: view 0 while visible, else view 1 (the rooms use one view).
double rocket_camera_height();
