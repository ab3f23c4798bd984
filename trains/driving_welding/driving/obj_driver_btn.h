#pragma once
// A turn button under the cab window: a press turns the train toward its door.
#include <string>

#include "core/mtObj.h"

struct obj_driver_btn : mtObj {
    int spr_idle = -1, spr_pressed = -1;
    std::string anim_action; // "turn_left" or "turn_right"
    bool active = false;     // a turn is under way or done (set on both buttons)
    bool first_click = false;
    bool click_by_helper = false; // the press is the tutorial's own: the voice goes on

    void on_alarm(int n) override;
    void on_mt_press(int dev) override;
};

// Both buttons' touch, or their shared active flag.
void driver_buttons_enable(bool on);
void driver_buttons_active(bool on);
