#pragma once
// The dinosaur's revival: the flask comes down over the bones, the arm lowers the pad, the child
// rubs the pad away with the stylus, then drags the folding screen across to bring the dinosaur
// to life. Alarm 0: a hint falls due; alarm 1: "1_enter". User event 14: a hint voice ended.
#include <string>
#include <utility>

#include "engine/runtime/instance.h"

struct obj_dino_revive_controll : Instance {
    int stage = 0; // 0 rubbing, 1 folding screen, 2 alive, 3 screen leaving
    bool tutorial = false;
    bool first_start_help = true;
    bool lvl_start = false, glass_on = false;
    double glass_y = 0, glass_end_point = 0;
    int glass = noone, bones = noone, pad = noone, arm = noone;
    int spr_egg = -1, spr_stand = -1;
    int flask_snd = -4;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_end() override;

    void start_helper();
    void stop_helper();
};

obj_dino_revive_controll* revive_controller();
std::pair<double, double> get_dino_revive_pos(const std::string& name);
