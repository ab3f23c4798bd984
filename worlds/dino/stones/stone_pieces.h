#pragma once
// The pieces of the stone breaking: the paleontologist, a stone, the pickaxe and a fossil.
#include <string>

#include "core/mtObj.h"

// Turns at each pickaxe and fossil and returns to its idle pose; its start unlocks the stones.
struct obj_paleontologist : Instance {
    std::string kind;
    void on_create() override;
    void play(const std::string& what); // "start", "idle", "left", "right" or "end"
    void on_animation_end(const std::string& anim) override;
};

struct obj_stone : mtObj {
    int stn_numb = 0;
    int drop = 0; // the fossil it hides, 0 none
    bool lock = true, broken = false;
    int spr_whole = -1, spr_broken = -1, spr_shadow = -1, spr_cont = -1;
    void on_mt_press(int dev) override; // dev -1: the tap icon's own tap
    void on_draw() override;
};

// Strikes its stone twice, then breaks it with one of three animations.
struct obj_pickaxe : Instance {
    int tarid = noone;
    int hit_cnt = 0;
    void on_create() override;
    void on_animation_end(const std::string& anim) override;
};

// A fossil out of its stone: a second on the stone, then an arc to the paleontologist.
struct obj_drop : Instance {
    int flight = -1;
    void on_create() override;
    void on_alarm(int n) override;
    void on_path_end() override;
    void on_destroy() override;
};
