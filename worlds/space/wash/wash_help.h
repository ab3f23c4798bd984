#pragma once
// The washing room's hint hand: it carries a tool to its target and back (showing), or on a
// tutorial run works it there as a finger would (demonstrating). Alarm 1 starts it, alarm 2 ends it.
#include "engine/runtime/instance.h"
#include "worlds/space/wash/wash_tools.h"

struct wash_help : Instance, wash_mover {
    int idd = noone, idd_obj = noone;
    int mode = 0; // 1 demonstration, 0 showing
    double tar_x = 0, tar_y = 0;
    bool drag_item = false;
    int sound = -4;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override; // 1: the move starts
    void on_path_end() override;
    void on_draw() override {}
    void on_draw_end() override;
    void on_destroy() override;
};
