#pragma once
// A scooter on the road: a free one binds the next running robber behind it, which rides it for
// a while and throws it away.
#include "engine/runtime/instance.h"

struct obj_g14_police;

struct obj_g14_samokat : Instance {
    int robber = noone;
    bool droped = false;

    void on_create() override;
    void on_step() override;
    void on_destroy() override;

    // Height and angle from the road under its two ends; x stays.
    void settle();
};

// The car's scooter timer: one scooter ahead of the view every 10 to 30 s while robbers run.
void race_scooter_timer(obj_g14_police& car);
