#pragma once
// A shield: kind 0 the hat a melee enemy wears, kind 1 the doc's bubble.
#include "engine/runtime/instance.h"

struct obj_healplatf_shield : Instance {
    int kind = 0;
    int user_shield = 0; // 1: the doc's bubble
    int owner = noone;   // the enemy wearing it
    int frames = 0;      // the bubble's age
    double phase = 0;    // the bubble's blinking

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void type_shield(int k);
};
