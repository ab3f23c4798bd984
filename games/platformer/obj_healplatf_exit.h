#pragma once
// An exit door at the level's right end: hidden under the terrain until the level is clear, then it
// rises with a boost; a doc standing still in front of it through the countdown takes it.
#include <array>

#include "engine/runtime/instance.h"

struct obj_healplatf_exit : Instance {
    int boost_type = 0;
    int boost_spr = noone;
    int go_counter = 0;
    std::array<int, 3> exit_arr{-1, -1, -1};
    bool rising = false;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void on_user(int n) override; // 0: take the door
    // The controller's clear step: the boost, then the rise a second later.
    void offer(int boost);
};
