#pragma once
// A projectile. The doc's shots (kind 0) fly straight in sub-steps of at most 10 px, so that a fast
// shot cannot skip a block, until they leave the level or meet a solid block.
#include "engine/runtime/instance.h"

struct obj_healplatf_bullet : Instance {
    int b_type = 0;
    int variant = 0; // the gun's picture
    double damage = 0, angle = 0;
    int step_n = 1;
    double d_speed = 0, step_x = 0, step_y = 0;
    int target_enemy_id = noone;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void b_init(int kind, int var, double speed, double ang, double dmg);
};
