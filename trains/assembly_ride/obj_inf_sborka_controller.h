#pragma once
// The slot-column assembly screen's controller, which is also its Play button. It builds the
// three columns (locomotives on the right, wagon 1 in the middle, wagon 2 on the left), keeps
// the coupling line of wagon 1, and on Play turns the chosen cells into the train.
#include <array>
#include <string>
#include <vector>

#include "core/mtObj.h"

struct obj_inf_sborka_controller : mtObj {
    std::array<double, 3> line_x_pos{655, 400, 190}; // x of the locomotive, wagon-1 and wagon-2 columns
    double y_pos_rels = 300;                         // the rail the chosen vehicles stand on after Play
    double end_size = 0.5;                           // their scale after Play
    std::array<double, 2> x_lines{0, 0};             // wagon 1's back and front coupler x
    bool play_pressed = false;
    bool postavili = false;                       // a chosen vehicle has reached the rail
    bool poof = false;                            // the slot frame fades out
    int img_blnd = 16777215;                      // tint of the smoke puffs
    std::array<int, 3> anal_train_chose{0, 0, 0}; // 1 once the child changed that column
    int napr_anm = 1;                             // the Play button's pulse: 1 growing, 0 shrinking
    double pulse = 1;                             // the Play button's drawn scale
    int fon = noone;                              // the slot frame
    int helper = noone;                           // the hint object
    int own_path = -1;                            // the Play button's way out
    std::vector<std::string> loc_list, vag_list;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_mt_press(int dev) override; // Play
    void on_room_end() override;
    void on_cleanup() override;

    void play();
};
