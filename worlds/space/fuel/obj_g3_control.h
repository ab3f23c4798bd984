#pragma once
// The fuel station's controller. User events: 5 the column, shelf and pump; 2 the gun; 4 the
// intro ended; 1 the gauge is full (the end). Alarm 1: the pump wakes, 15 steps after the gun
// seats.
#include <string>

#include "engine/runtime/instance.h"

struct obj_g3_control : Instance {
    std::string transport_name = "info_fuel_spacesuit";
    int propper_colour = 65280;
    std::string propper_colour_name = "green";
    void on_create() override;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_room_end() override;
    void on_draw() override {}
};

// The run's fuel-station flags: the first visit's tutorial is pending, and still on.
struct GasGlobals {
    bool first_tutor = false, g3_tutorial_on = false;
    double scale_for_banner = 0.1;
};
GasGlobals& gas_globals();
