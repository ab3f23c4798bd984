#pragma once
// The pulsing tap icon at the room's centre. In mode 1 (tutorial) it taps the scene when its pulse
// ends; in mode 0 it only shows.
#include "engine/runtime/instance.h"

struct space_action_tap_help : Instance {
    int mode = 0;
    int idd = noone; // 1: every scene instance
    bool sc = false, busy = false;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_destroy() override;
};
