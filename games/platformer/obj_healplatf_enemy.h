#pragma once
// A bacterium placed by the level generator; enemy_init gives it its type's picture, box and HP.
#include "games/platformer/obj_healplatf_jumper.h"

struct obj_healplatf_enemy : obj_healplatf_jumper {
    int type = 0;
    double hp = 1, max_hp = 1;
    int m_type = 1; // 1 melee, 0 ranged or boss
    int hat = noone;
    double max_distance = 0; // the boss's sweep half-width (xstart is its centre)

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    // Types 0..5; any other removes the enemy at once.
    void enemy_init(int t);
};
