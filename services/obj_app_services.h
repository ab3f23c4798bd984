#pragma once
// App services: remote configuration, the previous room, rate-us, the dialog texts and the update
// answers. The first service made at start-up; it lives for the whole run.
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_app_services : Instance {
    bool first_start = true; // the rate prompt has not been considered in this run
    bool fail_flag = false;  // a failed fetch is being waited out
    int fail_tm = 0;         // frames left of that wait; only counts down
    bool online = true;      // the network state at the last check
    // The dialog-text table of the current language, built in this object's scope.
    std::vector<std::string> loc_key, loc_val;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_room_start() override;
    void on_room_end() override;
    void on_async(const nlohmann::json& map) override;
    void on_draw() override {}

  private:
    void check_network();
    void read_remote();
    void report_remote(const std::string& value);
};
