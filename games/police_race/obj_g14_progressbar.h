#pragma once
// The level bar the caught robbers fill, and the star each catch sends to it.
#include "engine/runtime/instance.h"

struct obj_g14_progressbar : Instance {
    int lvl_cur = 1, prog_cur = 0, prog_max = 2;
    double perc_cur = 0, perc_need = 0;
    bool downgrade = false;
    double scale = 1;
    int sp_back = noone, sp_line = noone, sp_icon = noone;

    void on_create() override;
    void on_step() override;
    void on_user(int ev) override; // 0 a star arrived
    void on_draw() override;
    void on_destroy() override;
};

struct obj_g14_star : Instance {
    double perc = 0.01;
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
};

// The station the car delivers its robbers to at the end of a level.
struct obj_g14_house : Instance {
    bool car_near = false;
    void on_create() override;
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_destroy() override;
};

obj_g14_progressbar* race_bar();
