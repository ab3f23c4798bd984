#pragma once
// A puff from the locomotive's chimney ("smoke"), or the steam of a station stop ("steam").
#include <string>

#include "engine/runtime/instance.h"

struct obj_locom_smoke : Instance {
    std::string type = "smoke";
    bool f = false;    // started: one frame after creation
    int img_blnd = -1; // the puff's tint; -1 takes the room controller's

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
};

// The tint the room's train controller gives its puffs; white when it has none.
int locom_smoke_room_tint();
