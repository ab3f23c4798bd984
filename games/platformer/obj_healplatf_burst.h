#pragma once
// The yellow burst where a boss shot ends: one particle system per level, stepped and drawn here.
#include "engine/runtime/instance.h"

struct obj_healplatf_burst : Instance {
    int sys = -1, part = -1;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
};

// Ten particles at the point (the holder is made on first use in the level).
void healplatf_boss_burst(double x, double y);
