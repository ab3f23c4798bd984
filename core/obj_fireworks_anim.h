#pragma once
// Confetti placed in a room for a celebration: one of its three animations, once, then gone.
// The instance at x = 150 reports its start and finish.
#include <string>

#include "engine/runtime/instance.h"

inline constexpr const char* fireworks_file = "UI/parade/konfiti_1.json";

struct obj_fireworks_anim : Instance {
    std::string anim; // the animation it plays

    void on_create() override;
    void on_animation_end(const std::string& name) override;
};
