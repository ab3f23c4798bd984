#pragma once
// A block of ground over the dig site: frozen until tapped, then it crumbles at 0.4 of normal
// speed, uncovers the finds it covers and removes itself at the end of its animation.
#include <string>

#include "core/mtObj.h"

struct obj_action_click : mtObj {
    int numb = 0;
    std::string click_snd; // the ground sound, "" none
    bool tapped = false;

    void on_mt_press(int dev) override; // dev -1: the tap icon's own tap
    void on_animation_end(const std::string& anim) override;
    void crumble();
    std::string anim_name() const { return "blok_" + std::to_string(numb); }
};

// A find under a block; a flying one waits for its block to go, then arcs up to its row. User
// event 0: its block was tapped. Alarms: 1 the end check, 2 the wait for the block.
struct obj_action_click_collectable : Instance {
    int numb = 0;
    bool do_move = false;
    int spr_contour = -1;
    double end_x = 0, end_y = 0;
    int flight = -1;

    void on_create() override;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_path_end() override;
    void on_draw() override;
    void on_destroy() override;
};
