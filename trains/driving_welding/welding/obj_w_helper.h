#pragma once
// The welding game's hints: an idle hint per stage, and on a first run one demo per stage.
// Alarms: 0 welder demo, 1 welder hint, 2 grinder demo, 3 grinder hint, 4 bulb demo, 5 bulb hint.
#include <array>

#include "engine/runtime/instance.h"

struct obj_w_helper : Instance {
    bool auto_tutor = false;
    double first_helper_without_auto = 7, other_helper_without_auto = 9;
    std::array<int, 3> first_helper{0, 0, 0}; // welder, grinder, bulb
    int target_id_bulb = noone;
    bool check_alarm_helper = false;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override {}
};

// A hand pointing at the crack; turned to point up from below under a top-left banner.
struct obj_w_helper_pointer : Instance {
    bool pointer_anim = false;
    double start_x = 0, start_y = 0;
    double alpha = 0;
    bool can_draw = false;
    int dir = -1;
    void on_create() override;
    void on_alarm(int n) override; // 0 rest place, 1 gone
    void on_draw() override;
};
