#pragma once
// The idle help: after a while without a route it plans one drone's way through its parcels to
// the office and flies it with a help drone and a hand.
#include <vector>

#include "core/mtObj.h"

struct obj_controller_hand_help : mtObj {
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override; // 0 the help timer
    void on_mt_global_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_room_end() override;
    void on_draw() override {}

  private:
    void plan();
};

// The help timer, in frames (-1 off); nothing when no help controller exists.
void help_timer_set(int frames);

struct obj_right_box : Instance {
    void on_draw() override {}
};
struct obj_wrong_box : Instance {
    void on_create() override;
    void on_draw() override {}
};

struct obj_help_drone : Instance {
    int color = 0, color_blend = 0xFFFFFF;
    int path = -1;
    std::vector<int> targets_list;
    int surf = -1;
    bool flying = false;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_path_end() override;
    void on_destroy() override;
    void on_cleanup() override;

    void draw_dashes();
};

struct obj_hand_help : Instance {
    bool back = false;
    int drone = noone; // the help drone it rides

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_destroy() override;
};
