#pragma once
// The crane stage's controller: it builds the dock scene, wakes the arm when the train (and the
// barge) have come in, runs the hints, bakes each placement into one picture on the barge and
// sends everything off at the end. User events: 0 arm the hint, 1 a placement is done, 2 cancel
// the hint, 3 the intro voice has ended.
#include <limits>
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_stock_controller : Instance {
    bool is_kovsh = false;
    double place_ypos = 0; // the dock line
    double left_brd_place = std::numeric_limits<double>::infinity();
    double right_brd_place = -std::numeric_limits<double>::infinity();
    int transport_in_end = 0;
    std::vector<int> stack; // the stack group's piece indices
    std::vector<std::string> vag_info;
    int voice_to_stp = noone;
    bool hint_flip = false, hint_armed_once = false;
    bool finished = false;
    std::string key;
    int arm = noone, boat = noone, locomotive = noone;

    void on_create() override;
    void on_alarm(int n) override; // 0 a hint
    void on_user(int n) override;
    void on_room_end() override;
    void on_draw() override {}

    // One arrival (the barge docked, a car at its path's end); the second wakes the arm.
    void arrived();
    // Widens the placement band to hold [left, right].
    void widen_band(double left, double right);

  private:
    void show_hint();
    void placement_done();
    // Whether the barge's skeleton has the slot the baked cargo is shown in; without it the
    // placed cargo stays drawn itself.
    bool cargo_slot();
    void bake_snapshot();
    void finish();
};
