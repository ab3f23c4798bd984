#pragma once
// The ride hints' own hands: the boarding demonstration carries a passenger into a wagon, the
// gas hint hand pushes the pedal's knob.
#include <array>

#include "engine/runtime/instance.h"

struct obj_helper_drug_chell_inf : Instance {
    int my_chel = noone;
    std::array<double, 2> targ_point{0, 0};
    int phase = 0; // 0 fading in, 1 carrying, 2 fading out
    int own_path = -1;

    void on_create() override;
    void on_step() override;
    void on_path_end() override;
    void on_draw() override {}
    void on_draw_end() override;
    void on_cleanup() override;
};

struct obj_helper_speed_up_inf : Instance {
    int moved = 0; // frames of its movement

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_end() override;
};
