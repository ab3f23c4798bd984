#pragma once
// The helicopter a robber escapes by: it lands beside the robber, waits while the robber climbs
// in and flies off, and the car then brings the next robber.
#include <string>

#include "engine/runtime/instance.h"

struct obj_g14_copter : Instance {
    int rob = noone;
    bool leaving = false;
    int snd_appear = noone, snd_idle = noone, snd_away = noone;

    void on_create() override;
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_destroy() override;

    // Stops the idle loop and flies away.
    void fly_off();
};
