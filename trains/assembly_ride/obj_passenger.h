#pragma once
// A passenger of the ride (obj_chell). On the platform ("def") the child drags it to a wagon; it
// walks into the first free seat and is then shown in the wagon's seat slot. Let out of a seat
// ("exit") it steps down, plays its leaving and goes.
#include <array>
#include <string>

#include "core/mtObj.h"

struct obj_chell : mtObj {
    std::string type = "def";
    int my_build = 0; // theme
    int my_sk = 1;    // skin 1..5
    std::array<double, 2> start_p{0, 0};
    bool md = false;    // held by a finger
    bool lt_md = false; // carried by the boarding demonstration
    double md_x = 0, md_y = 0;
    int can_drop = noone; // the wagon it would board
    int path = -1, end_path = -1, path_out = -1;
    std::array<double, 2> point_targ{0, 0};
    int tap_cnt_hat = 0;
    bool bol = false; // the hat is off
    int seat = -1;    // the seat it walks into

    void on_create() override;
    void on_alarm(int n) override; // 0 skin and idle, 1 idle restart, 2 hat count, 3 exit start
    void on_step() override;
    void on_end_step() override;
    void on_user(int n) override; // 15: dropped
    void on_path_end() override;
    void on_animation_end(const std::string& anim) override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_cleanup() override;

    std::string skin_name() const;
    bool moving() const { return path >= 0 || end_path >= 0 || path_out >= 0; }

  private:
    void idle();
    void back_to_platform();
    void walk_to(double tx, double ty);
    void walk_into_seat(int wagon, int seat);
    void limbs();
    void hat();
};

// A passenger leaving the wagon at (x, y) with the seat's record.
obj_chell* make_exit_passenger(double x, double y, int theme, int skin);
