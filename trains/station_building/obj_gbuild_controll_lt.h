#pragma once
// The guided building controller for a first play: no task pauses; after the build-start voice it
// taps once for the child at the view's centre, showing the tap with a hand, then hints with
// voices every lt_time_help seconds. Nothing in the game makes it yet.
#include <optional>

#include "trains/station_building/obj_gbuild_controll.h"

struct obj_gbuild_controll_lt : obj_gbuild_controll {
    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_mt_press(int dev) override;
};

// Whether the guided variant may run in the current room: true, false, or no answer.
std::optional<bool> lt_access();
