#pragma once
// The police car: skeleton, body, four wheels on wheel joints, drawing and the rebuild after a
// persistent hold.
#include <array>
#include <optional>
#include <vector>

#include "games/police_race/obj_g14_tran.h"

struct obj_g14_ground;

struct obj_g14_police : obj_g14_tran {
    double normal_speed = 10, max_speed = 10;
    double torque = 22, wspeed = 20, mFreq = 11, dampRat = 0.32;
    std::array<std::array<double, 2>, 2> wheel_pos{{{-60, 0}, {60, 0}}};
    double wscale = 0.22;
    bool robber_finded = false, to_house = false, slowed = false, boosted = false, in_tonel = false;
    double house_x = 0, house_y = 0;
    double window_x = 0, window_y = 0;
    bool window_known = false;
    std::optional<double> prev_speed_x, prev_speed_y;
    std::vector<int> catched_lst;
    double cam_x = 0, cam_w = 1024;
    double robber_fly_timer = 0.5, catch_timer = 0.5;
    std::array<int, 2> robber_create_range{25, 40};
    double boost_timer = 2.5, boost_counter = 0;
    int snd_alarm = noone;
    double robber_create_counter = 0, robber_fly_counter = 0, catch_counter = 0;
    std::array<int, 2> samokat_create_range{10, 30};
    double samokat_create_counter = 0;

    int frontWheel = noone, backWheel = noone, afrontWheel = noone, abackWheel = noone;
    int frontWheel_j = -1, backWheel_j = -1, afrontWheel_j = -1, abackWheel_j = -1;
    int spr_wheel = noone;
    int body_fix = -1;

    // Junk, springboards, lightnings, the engine's loops and the exhaust and sparks
    // (obj_g14_police_pickups.cpp).
    double slow_time = 0.8, slow_counter = 0;
    double flash_create_timer = 6, flash_create_counter = 10;
    std::array<int, 2> tramp_create_range{8, 11};
    std::array<double, 2> byaka_create_range{4, 6}, fence_create_range{6, 10};
    double tramp_create_counter = 0, byaka_create_counter = 0, fence_create_counter = 0;
    bool tramp_boost = false;
    int snd_engine_slow = noone, snd_engine_fast = noone, snd_engine_boosted = noone,
        snd_engine_brocken = noone;
    int part_sys = -1, part_exhaust = -1, part_spark = -1, em_exhaust = -1, em_front = -1, em_back = -1;
    // The damage shown by the repair button, 0 whole to 1 broken.
    double damage() const;
    void break_down(); // the fifth hit
    void repaired();
    void on_end_step() override;
    void on_draw_gui() override;

    void on_create() override;
    void on_destroy() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_step() override;
    // 0 wheels and joints, 1 a robber from a manhole, 2 catch test, 3 boost, 4 praise, 15 spawn timers
    void on_user(int ev) override;
    void on_draw() override;

    void set_animation(const std::string& anim);
    // The window bone's room point into window_x, window_y (the catch needs it without drawing).
    void read_window();

  private:
    void pickups_create();
    void pickups_destroy();
    void pickups_new_level();
    // The piece ahead of the view that pickups and junk are placed on.
    obj_g14_ground* spawn_piece();
    void lightning_timer(obj_g14_ground* P);
    // Springboard, junk and fence timers, in that order.
    void pickup_timers(obj_g14_ground* P);
    void springboard_boost(double p);
    void engine_sounds();
    void bind_body();
    void build_wheels();
    void spawn_robber();
    void catch_test();
    void speed_rules();
    void siren();
    void spawn_timers();
    void station();
    void next_level();
    bool entered_ = false;
};
