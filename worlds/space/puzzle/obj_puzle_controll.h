#pragma once
// The transport puzzle (the rocket, the rover): six parts in a shuffled bar around the vehicle's
// contour; a first visit demonstrates one placement. Alarms: 1 the hint voice, 2 the end. User
// events: 14 the hint voice ended, 15 the intro ended (tutorial), 0 the end.
#include <string>

#include "worlds/space/puzzle/puzzle_part.h"

struct obj_puzle_controll : puzzle_controller {
    std::string transport;
    bool tutor = true; // hints may play, until the engine starts
    int vehicle = noone;

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_draw() override { draw_bar(); }
    void on_room_end() override;
    void part_rested(puzzle_part& p) override;
};

// The vehicle: the lift, the contour (whose point is the slots' origin) and, from the engine
// start, the vehicle's "action". User events: 1 the closing, 2 the engine start.
struct obj_puzle_ts : Instance {
    std::string transport;
    int spr_lift = -1, spr_contour = -1, garage = -1;
    bool draw_lift = true, draw_contour = true;
    std::array<double, 4> countor_pos{0, 0, 1024, 1024};
    double xx = 0, yy = 0;
    double lift_x = 625, lift_y = 510;
    bool bol = false;
    bool running = false;

    void on_create() override;
    void on_user(int n) override;
    void on_end_step() override;
    void on_draw() override;
    void on_animation_end(const std::string& anim) override;
};

// The rocket's launch stand: its garage skeleton with the rocket hidden, in the setup pose.
struct obj_puzle_r_ts : Instance {};
