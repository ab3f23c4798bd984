#pragma once
// A springboard lying on the road: a tap while it is ahead raises it into a ramp that launches
// the car; when the pursuit pauses it lowers (and stays counted as raised).
#include "core/mtObj.h"

struct obj_g14_tramp : mtObj {
    bool active = false;
    bool helped = false;
    int help = noone, help_voice = noone, snd_up = noone;
    int ramp_fix = -1;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override; // 0 the hint
    void on_user(int ev) override; // 15 raise
    void on_mt_press(int dev) override;
    void on_animation_end(const std::string& anim) override;
    void on_room_start() override;
    void on_destroy() override;

  private:
    void bind_ramp();
    void lower();
    bool lowered_ = false;
};

// How far ahead of the car a point lies (x minus the car's x); a large number without a car.
double race_ahead(double x);
