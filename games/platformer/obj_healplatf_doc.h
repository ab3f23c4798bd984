#pragma once
// The doc, the player's fox medic: moved by the joystick and the jump and sit buttons; aims at the
// nearest enemy it can see and fires by itself; pulls the camera along; dies into the checkpoint.
#include <array>
#include <string>

#include "games/platformer/obj_healplatf_jumper.h"

struct obj_healplatf_enemy;

struct obj_healplatf_doc : obj_healplatf_jumper {
    double hp = 100, start_hp = 100, max_hp = 100;
    int gun_type = 0;
    double damage = 0, reload_spd = 0, b_speed = 0;
    int burst = 3;
    int move_speed = 0;
    double aim_angle = 0;
    int target_lock = noone;
    double shoot_count = 0;
    double knockback_speed = 0;
    int knock_count = 0;
    int hat = noone;
    double all_dmg = 0;
    bool down_skill = false;
    bool regen = false;
    int timer_next_plus = 0;
    int drone = noone;
    int shots_fired = 0; // projectiles made since creation

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_animation_end(const std::string& anim) override;

    void sit();
    void stand();
    void hit(double dmg);
    // A new press of the jump button (or the Up key); holding bounces through hold_jump().
    void jump_press();
    void hold_jump();

  private:
    int aim_spr = -1;
    std::array<int, 3> bar_spr{-1, -1, -1};
    void knock_and_move();
    void place_camera(bool first);
    void pick_target();
    void fire();
    void animate();
    void sparkle();
    void set_anim(const std::string& name, double speed);
};

// Whether the segment crosses no solid block (pass-through shelves do not block).
bool healplatf_line_clear(double x1, double y1, double x2, double y2);
// The enemy nearest to the point among those inside the view grown by 30 px whose line to the
// point crosses no solid block; nullptr when none.
obj_healplatf_enemy* healplatf_nearest_in_sight(double x, double y);
