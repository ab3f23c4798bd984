#pragma once
// The welder: dragged along the crack until the crack object counts it welded, then it flies off
// and brings the grinder. On a first run it can show itself once.
#include <array>
#include <string>

#include "trains/driving_welding/welding/obj_w_tool.h"

struct obj_w_svarka : obj_w_tool {
    double welding_radius = 30;
    bool welded = false;
    double otstup_x = 170, otstup_y = -40;
    bool lt_perehvatil = false, lt_start_hand = false;
    double lt_hand_alpha = 0;
    int lt_hand_image_index = 0;
    int path_index_tutor = 0;
    int exit_path = -1, tutor_path = -1, weld_path = -1;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_user(int n) override; // 1 to the rest place, 2 start the demo, 15 grab
    void on_alarm(int n) override;
    void on_path_end() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_destroy() override;
    void set_anim(const std::string& name);
    std::string anim();

  private:
    enum class Leg { none, home, bob, exit, approach, weld } leg = Leg::none;
    bool demo_path() const { return tutor_path >= 0 || weld_path >= 0; }
    void arrive();
};
