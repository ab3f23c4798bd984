#pragma once
// One tap-through scene: actions and idle poses of one skeleton. Every press anywhere reaches it;
// a press in an idle pose plays the next action. Alarms: 3 the lab picture, 11 the end of the
// hold for a voice still speaking.
#include <string>

#include "core/mtObj.h"

struct obj_space_stage_anim : mtObj {
    int cnn = 0;
    int anim_kill = 0;
    bool snd_control = false;
    int snd_idle = noone;

    void on_create() override;
    void on_mt_global_press(int dev) override;
    void on_animation_end(const std::string& anim) override;
    void on_alarm(int n) override;

    std::string animation();
};
