#pragma once
// A piece of the elevated platform section: ramp, deck platform, pillar or the gap's trigger.
#include <string>

#include "engine/runtime/instance.h"

struct obj_g14_platform : Instance {
    std::string type;
    bool left = false, jump_ramp = false, checked = false, last_platform = false, deactivate = false;
    double prev_x = 0;
    int prev_cnt = 0;
    bool draw_top = false;
    std::string top_type = "flat";
    double draw_prc = 1;
    int fix_grnd_id = noone;

    void on_step() override;
    void on_draw() override;
    void on_room_start() override;
    void on_destroy() override;

    void bind();
};

// The whole structure loses its collision; the car falls to the road below.
void race_platform_drop();
