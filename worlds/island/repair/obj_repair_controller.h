#pragma once
// The dock repair hub: the barge on the lift, two task bubbles, the start voices and the hint
// ticks; the last repair window's user event 0 lets the barge swim out. User events: 0 swim-out,
// 1 the start voice has ended, 3 make the bubbles. Alarms: 0 the start voice, 1 the hint tick.
#include <string>

#include "engine/runtime/instance.h"

struct obj_repair_controller : Instance {
    bool tutorial = true;
    int helper_clicks = 0;
    std::string trans_name;
    int trans = -4, lift = -4;
    bool dev_mode = false;

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_end() override;
    void on_draw() override {}

  private:
    void hint_tick();
    int next_tick() const;
};

// The repair room's creation code and its registration.
void repair_register();
