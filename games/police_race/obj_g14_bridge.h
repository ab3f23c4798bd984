#pragma once
// A plank or post of the rope bridge: planks hang on distance joints between two posts.
#include "engine/runtime/instance.h"

struct obj_g14_bridge : Instance {
    bool corner = false, left = false;
    int previos = noone;
    int numb = 0;
    int fix_grnd_id = -1;
    int joint = -1;

    void on_step() override;
    void on_draw() override;
    void on_room_start() override;
    void on_destroy() override;

    void bind();      // its fixture
    void join_prev(); // the joint to the body before it
};
