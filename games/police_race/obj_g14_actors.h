#pragma once
// The chase's actors that the track's sections clear or move out of their way: junk, springboards,
// lightnings, scooters and street manholes.
#include "engine/runtime/instance.h"
#include "games/police_race/obj_g14_byaka.h"
#include "games/police_race/obj_g14_flash.h"
#include "games/police_race/obj_g14_samokat.h"
#include "games/police_race/obj_g14_tramp.h"

// A street manhole a robber climbs out of; it settles on the road where it is made.
struct obj_g14_luke : Instance {
    bool start = false;
    int robber = noone;

    void on_create() override;
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_destroy() override;
};
