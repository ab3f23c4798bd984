#pragma once
// Listens to the ad consent platform: the age gate request and the consent state. Made once at
// start-up and living for the whole run.
#include "engine/runtime/instance.h"

struct obj_age_input_controller : Instance {
    int NameRoomMenu = -1; // the room the age gate goes on to

    void on_create() override; // sets the global show_age_window to 0
    void on_async(const nlohmann::json& map) override;
    void on_draw() override {}
};
