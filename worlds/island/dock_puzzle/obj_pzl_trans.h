#pragma once
// The barge on the dock: hidden in its resting pose, then lowered with the lift, then swimming
// out to the right; the end of the swim-out advances the island chain once.
#include <string>

#include "engine/runtime/instance.h"

struct obj_pzl_trans : Instance {
    std::string end_bone; // the bone whose x ends the swim-out; "" none
    bool bone_chosen = false;
    bool finished = false;

    void on_create() override;
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_draw() override;
    bool play(const std::string& anim);
    std::string animation();

  private:
    double end_margin_ = 0; // how far past the bone the view's edge must be
    void choose_bone();
    void finish();
};
