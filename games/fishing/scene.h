#pragma once
// The fixed pieces of the fishing scene: the basket, the bucket, the decor, the trash on the
// bottom, rising bubbles and the holder that steps and draws the drop particles.
#include <string>

#include "engine/runtime/instance.h"

struct obj_basket : Instance {
    int color = 16777215, new_color = 16777215;
    double count = 0;
    int spr_3 = -1, spr_fish_1 = -1, spr_fish_2 = -1;
    void on_create() override;
    void on_step() override;
    void on_user(int ev) override; // 0 a fish has landed
    void on_alarm(int n) override; // 0 the second drops
    void on_draw() override;

  private:
    void drops(int type, int n);
};

struct obj_bucket : Instance {
    int spr_front = -1;
    void on_create() override;
    void play(const std::string& anim);
    void on_animation_end(const std::string& anim) override;
};

struct obj_water_buble : Instance {
    double ydir = 0, phase = 0;
    void on_create() override;
    void on_step() override;
};

struct obj_flora : Instance {};

struct obj_drops : Instance {
    int sys = -1;
    void on_step() override;
    void on_draw() override;
};

// The decor, the trash and the fairy's stage; the controller makes the rest.
void make_fishing_scene();
