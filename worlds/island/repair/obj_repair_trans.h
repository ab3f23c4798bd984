#pragma once
// The barge on the dock lift of the repair stage: lowered by the first repair window, then
// swimming out to the right; having left the view it moves the island chain on, once.
#include <string>

#include "engine/runtime/instance.h"

struct obj_repair_trans : Instance {
    std::string end_bone; // the bone whose x ends the swim-out
    bool bone_chosen = false, finished = false;

    void on_create() override;
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
    bool play(const std::string& anim, bool loop = false);
    std::string animation();
    // "dock_liftdown", then "dock_liftdown_1" frozen three frames before its end.
    void rest_low();

  private:
    double end_margin_ = 0;
    void choose_bone();
    void finish();
};
