#pragma once
// A robber the police car chases, the ATM that opens a level, and the handcuffs that pull a
// caught robber into the car.
#include <string>

#include "engine/runtime/instance.h"

struct obj_g14_robber : Instance {
    int robber_lvl = 1;
    double normal_speed = 6, mspeed = 6, speed_fade = 0.005;
    double width = 50;
    int state = 0;
    bool first_start = false;
    int bankomat = noone, luke = noone;
    double escape_timer = 0, escape_counter = 0;
    double perc = 0;
    bool catched = false;
    double house_x = 0, house_y = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int snd_run = noone, snd_fly = noone;

    // Escapes and the scooter.
    bool escape_ready = false;
    int copter = noone, samokat = noone;
    double samokat_speed = 10.8;
    bool on_samokat = false;
    double samokat_timer = 0, samokat_counter = 0;
    bool on_platform = false;
    int snd_throw = noone, snd_take = noone, snd_samokat = noone, snd_samokat_throw = noone;

    void on_create() override;
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_destroy() override;
    void on_draw() override;
    void on_user(int ev) override; // 0 the escape decision

    // Junk given to it by the car, kicked up behind it when it reaches it (obj_g14_robber_kick.cpp).
    int byaka = noone;
    double throw_byaka = 0;
    // On the way to its junk: the kick starts when it is in reach (state 4). False otherwise.
    bool junk_kick(bool on_samokat);
    // State 4: running on while the kick counts down to the release.
    void junk_throw_step();
    // The ends of the kick's animations; false for any other.
    bool junk_animation_end(const std::string& anim);

    void set_animation(const std::string& anim);
    std::string animation();
    // Feet onto the road under them; false when neither foot found a piece.
    bool follow_road(bool nearest = false);
    // A step forward along the road: feet, height and angle follow.
    void walk(double step);

    // The parts of a frame that belong to the escapes and the scooter (obj_g14_robber_escape.cpp,
    // obj_g14_samokat.cpp); false when the robber removed itself.
    void escape_clock();
    bool step_copter();
    bool step_manhole(double vr);
    bool step_scooter(double vr);
    void follow_platform();
    void distance_gains();
    bool escape_animation_end(const std::string& anim);
    bool scooter_animation_end(const std::string& anim);
    void stop_escape_sounds();
};

struct obj_g14_bankomat : Instance {
    void on_create() override;
    void on_animation_end(const std::string& anim) override;
    void on_step() override;
};

struct obj_g14_handcuffs : Instance {
    int rob = noone;
    bool catched = false;
    double perc = 0;
    int spr_cuff = noone, spr_chain = noone;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void draw_chain(double wx, double wy);
};

// The draw a junk must reach (0..100) to go to a robber running at mspeed: 10 at its normal speed.
double robber_junk_threshold(double mspeed, double normal_speed);

// The robber level for a bar level: 1 at level 1, 3 or 4 from level 8 on.
int robber_level_for(int lvl_cur);
