#pragma once
// One dinosaur scene: actions and idle poses of one skeleton. Every press anywhere reaches it; a
// press in an idle pose plays the next action. Only the first scene of the list sounds, counts
// taps and moves on.
#include <string>

#include "core/mtObj.h"

struct obj_stage_anim : mtObj {
    int cnn = 1;
    int anim_kill = 0;
    bool snd_control = false;
    int snd_idle = noone;

    void on_create() override;
    void on_mt_global_press(int dev) override;
    void on_animation_end(const std::string& anim) override;

    std::string animation();
};
