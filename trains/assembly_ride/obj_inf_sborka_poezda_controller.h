#pragma once
// The drum assembly screen's controller, which is also its Play button. In the guided run (the
// assembly flag of the user record still set) a hand spins each drum once before Play slides in;
// Play couples the three chosen vehicles and drives them off to the ride.
#include <array>
#include <string>
#include <vector>

#include "core/mtObj.h"

struct obj_inf_sborka_poezda_controller : mtObj {
    double tutorial = 1;
    int baraban_id_tutorial = 1; // 1..3 demos to come, 4 Play slides in, 5 hints, 6 driving off
    int helper_for_barabans_counter = 0;
    double x_pos = 0; // the Play button's home x
    std::array<double, 3> line_x_pos{655, 400, 190};
    int b0 = noone, b1 = noone, b2 = noone;
    int fon = noone;
    bool poof = false;
    int napr_anm = 1;
    double pulse = 1;
    bool played = false;
    bool left_for_ride = false;
    std::vector<std::string> loc_list, vag_list;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override; // 1: the locomotive drum's demo; 2: off to the ride
    void on_draw() override;
    void on_mt_press(int dev) override; // Play

    void play();
};
