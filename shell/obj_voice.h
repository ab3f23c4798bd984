#pragma once
// A chain of sound assets played one after another through snd, with one callback at the end.
#include <vector>

#include "engine/runtime/instance.h"
#include "shell/sound_owner.h"

// Watches `sound` and fires user event 1 on itself in the first frame it no longer plays (also
// when it never started because sound is off); ecnt counts those silent frames.
struct obj_voice_base : Instance, sound_owner {
    int cb_obj = -4, cb_ind = -1;
    int ecnt = 0;

    obj_voice_base() { sound = -4; }
    void on_step() override;
    void on_draw() override {}
};

struct obj_voice : obj_voice_base {
    std::vector<int> sounds; // the sound assets, in order
    int sound_ind = 0;
    int end_cb_obj = -4, end_cb_ind = -1;

    void on_user(int n) override; // 0 start, 1 a sound has ended, 2 next sound or the end
    void on_room_end() override;
};

// Plays the sounds in order, then fires user event cb_ind on cb_obj. Returns the chain's id, or
// -1 (nothing made) without sounds.
int play_voice(const std::vector<int>& sounds, int cb_obj, int cb_ind);
