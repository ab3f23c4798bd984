#pragma once
// The update prompt: offers the flexible update on the main menu, at most twice until the
// installed version is the latest, and not again within two days of the last one.
#include "engine/runtime/instance.h"

struct obj_upd : Instance {
    void on_create() override;
    void on_alarm(int n) override;
    void on_room_start() override;
    void on_async(const nlohmann::json& map) override;
    void on_draw() override {}
};
