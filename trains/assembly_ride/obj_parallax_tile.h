#pragma once
// A backdrop tile or a live decoration (obj_bg_spr). Base tiles carry a landscape picture and
// continue their backdrop's chain; decor of a backdrop is clipped to its window; decor of a
// rails segment is drawn plainly, and its dandelions bow as the locomotive passes.
#include <string>

#include "engine/runtime/instance.h"

struct obj_bg_spr : Instance {
    bool is_osnova = false;
    bool spawned_next = false;
    int my_parrent = noone; // its backdrop; none for rails decor
    int build = 0;
    std::string my_spr_name;
    std::string spr_name; // a rails decor entry's sprite name
    int ind = 0;          // a dandelion's animation number
    bool bowed = false;   // a dandelion has played its action

    void on_create() override;
    void on_alarm(int n) override; // 0: a base tile takes its picture and decor
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_draw() override;
    void on_destroy() override;

  private:
    void take_picture();
    void chain();
};

obj_bg_spr* make_backdrop_tile(double x, double depth, int backdrop, int theme);
