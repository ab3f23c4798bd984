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

    void on_create() override;
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_destroy() override;

    void set_animation(const std::string& anim);
    std::string animation();
    // Feet onto the road under them; false when neither foot found a piece.
    bool follow_road(bool nearest = false);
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
};

// The robber level for a bar level: 1 at level 1, 3 or 4 from level 8 on.
int robber_level_for(int lvl_cur);
