#pragma once
// The analytics controller: session heartbeat, room funnel, discovered rooms, room flow. Made
// once at start-up and living for the whole run.
#include "engine/runtime/instance.h"

struct obj_metrica_ctrl : Instance {
    long time_cntr = 0;      // frames since creation
    long room_time_cntr = 0; // frames in the current room
    int room_cntr = 1;       // raised at every room start

    // The minute of the run, counted from 1; the room stay in tens of seconds, rounded up.
    int session_minute() const;
    int room_time() const;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_room_start() override;
    void on_room_end() override;
    void on_draw() override {}
};
