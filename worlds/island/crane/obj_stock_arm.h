#pragma once
// The crane arm the child drags: a hook (or for the split barge a bucket) under a trolley on the
// rail. It comes forward while free and goes back over the barge while a piece flies or a load
// pours. User events: 15 grab, 14 let go. Alarm 1 ends a pour.
#include "core/mtObj.h"

struct obj_stock_katalka;
struct obj_stock_item_kucha;

struct obj_stock_arm : mtObj {
    bool md = false, busy = false, start_lock = true;
    bool is_kovsh = false;
    int item_in_zahvat = noone;
    int gruz_index = -1;
    double z_pos = 100;
    double min_scale = 0.8, max_scale = 1;
    double min_depth = -15, max_depth = 8;
    double katalka_min_pos = 0, katalka_max_pos = 0, katalka_ypos = 0;
    double home_x = 512, home_y = 0, ceiling = 0;
    double grab_dx = 0, grab_dy = 0;
    bool first_arrival = true;
    double wheel_rot = 0, travel_rot = 0;
    int slide_h = noone, slide_v = noone;
    int katalka = noone;
    int spr_whell = -1, spr_tros = -1, spr_planka = -1;
    double scale = 1;

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_path_end() override;
    void on_animation_end(const std::string& anim) override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_destroy() override;

    bool play(const std::string& anim);
    obj_stock_katalka* trolley();

  private:
    bool prev_busy_ = false;
    double step_x_ = 0, step_y_ = 0;
    int pour_path_ = -1;
    void step_hook();
    void step_bucket();
    void pour_to(obj_stock_item_kucha& k);
    void draw_ropes();
};

// The trolley on the rail above the arm; it follows the arm at the end of every step.
struct obj_stock_katalka : Instance {
    int arm = noone;
    void on_create() override;
    void on_end_step() override;
    void on_animation_end(const std::string& anim) override;
    bool play(const std::string& anim);
    std::string animation();
};
