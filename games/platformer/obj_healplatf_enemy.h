#pragma once
// A bacterium placed by the level generator: walkers jump at random and hurt by contact, spitters
// fall once onto their shelf and spit at the doc, the boss of level 9 sweeps the sky and fires
// homing shots. enemy_init gives each type its picture, box and stats.
#include <array>
#include <string>

#include "games/platformer/obj_healplatf_jumper.h"

struct obj_healplatf_enemy : obj_healplatf_jumper {
    int type = 0;
    double hp = 1, max_hp = 1;
    double m_damage = 0, m_reload = 0, r_damage = 0, r_reload = 0;
    double shoot_count = 0, aim_angle = 0;
    int m_type = 1; // 1 melee, 0 ranged or boss
    double move_speed = 0;
    double j_reload = 0, j_counter = 0, graviti_g = 0.6, max_y_speed = 16, distance_shield = 60;
    double counter_presed_shield = 20;
    double dash_speed = 0;
    int hat = noone;
    int spr_typ = -1;       // the spit's picture and flight; -1 none
    bool spr_dudka = false; // the skeleton has the aiming bone
    bool graviti_on = true;
    double graviti_count_x = 86, graviti_count_y = 0, boss_speed = 0;
    double max_distance = 0; // the boss's sweep half-width (xstart is its centre)

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_draw() override;
    void on_animation_end(const std::string& anim) override;
    // Types 0..5; any other removes the enemy at once.
    void enemy_init(int t);
    void hit(double dmg);

  private:
    std::array<int, 3> bar_spr{-1, -1, -1};
    double walk_speed() const;
    void play(const std::string& anim);
    void jump_at_random();
    void fall();
    void touch_doc();
    void shoot();
};
