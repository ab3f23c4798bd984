#pragma once
// The doc's companion drone, won at an exit door: a healer hovering behind the doc that refills its
// HP from a reserve, or a laser drone that flies out toward the nearest enemy in sight and shoots it.
// Made anew every level; enemy shots can destroy it, and then it is lost until another drone boost.
#include <array>

#include "engine/runtime/instance.h"

struct obj_healplatf_drone : Instance {
    int type_drone = 0; // 1 healer, 2 laser
    double hp = 100, max_hp = 100;
    double graviti_count = 0; // bobbing phase, degrees
    // healer
    double revive_hp = 0, revive_max_hp = 0, revive_max_hp_static = 0;
    bool draw_activity = false; // the glow shows while it heals
    // laser
    double damage = 0, b_speed = 0, reload_spd = 8, shoot_count = 0, aim_angle = 0;
    int target_lock = noone;
    double last_speed = 2;

    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    // 1 healer, 2 laser, from drone_setting; any other type removes the drone.
    void set_type_drone(int type);
    void hit(double dmg);

    // Its picture's box at its position (unturned).
    bool box_contains(double px, double py) const;

  private:
    int glow_spr = -1;
    std::array<int, 3> battery_spr{-1, -1, -1};
    std::array<int, 3> bar_spr{-1, -1, -1};
    void heal(double d);
    void shoot();
};
