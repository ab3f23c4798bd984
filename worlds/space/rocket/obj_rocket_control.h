#pragma once
// The steering stages' controller, placed in its room: the record, the vehicle, the ring of
// trajectory arrows with the three pointer arrows, the desk, the intro voice and the hint timer.
// Alarm 0: a hint. User events: 0 the ring, 1 the desk.
#include <vector>

#include "engine/runtime/instance.h"

struct obj_arrows;

struct obj_rocket_control : Instance {
    bool auto_tutor = false;
    int rover_corp_idd = noone;
    std::vector<int> trajectory_arrows; // one slot per ring place; noone where none stands
    int arrow_nearest = noone;
    bool busy = false, left_help = false, right_help = false;
    int snd_rocket = noone;

    void on_create() override;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_destroy() override;
    void on_room_end() override;
    void on_draw() override {}

    static constexpr int ring_places = 120;
};

obj_rocket_control* rocket_ctrl();
