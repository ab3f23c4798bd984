#pragma once
// Every projectile of the platformer: the doc's shots (kind 0), enemy spit (1), the boss's shots (2),
// the drone's laser (3) and the two pickups enemies drop, the medkit (4) and the shield (5). Shots
// move in sub-steps of at most 10 px so that a fast one cannot skip a box; some home in on the doc.
#include "engine/runtime/instance.h"

struct obj_healplatf_bullet : Instance {
    int b_type = 0;
    int variant = 0;
    double damage = 0, angle = 0;
    int step_n = 1;
    double d_speed = 0, step_x = 0, step_y = 0;
    int l_counter = -1; // age of a homing shot
    double angle_aim = 0, range_bullet = 0;
    int target_enemy_id = noone; // the shooter of enemy shots, the doc for pickups
    bool on_ground = false;      // pickups: true while still falling

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override; // a boss shot bursts
    void b_init(int kind, int var, double speed, double ang, double dmg);

  private:
    bool test(double px, double py, double nx, double ny); // true when the projectile is gone
    void pickup_box(double& l, double& t, double& r, double& b) const;
};
