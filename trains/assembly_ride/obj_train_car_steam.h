#pragma once
// The train's standstill steam: a burst over the locomotive that plays its animation once and
// drifts back with the world.
#include <string>

#include "engine/runtime/instance.h"

struct obj_vagon;

struct obj_smoke_loco : Instance {
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
};

// A burst over the locomotive, one depth in front of it.
obj_smoke_loco* make_standstill_steam(const obj_vagon& loco);
