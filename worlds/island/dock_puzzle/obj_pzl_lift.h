#pragma once
// The dock lift: its skeleton, lowered by "liftdown", and over it the puzzle's contour while parts
// are still missing. The repair hub makes one under its boat too.
#include <string>

#include "engine/runtime/instance.h"

struct obj_pzl_lift : Instance {
    void on_create() override;
    void on_animation_end(const std::string& anim) override;
    void on_draw() override;
    bool play(const std::string& anim, bool loop);
    std::string animation();
};
