#pragma once
// A boost lightning hovering over the road ahead: a tap boosts the car for a while.
#include "core/mtObj.h"

struct obj_g14_flash : mtObj {
    bool platform = false; // the platform section's own: it stays while the pursuit pauses
    bool helped = false;
    int help = noone, help_voice = noone, activate_voice = noone, snd_activate = noone;
    double glow_s = 0.8, glow_a = 0.5;
    double hover_y = 0;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override; // 0 the hint
    void on_draw() override;
    void on_mt_press(int dev) override;
    void on_destroy() override;
};
