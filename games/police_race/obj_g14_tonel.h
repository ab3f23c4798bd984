/*
 * Declares two kinds of instance linked by flags: a tap on the sign sets active on the hatches,
 * and the hatches in turn switch the car's in_tonel on and off.
 */
#pragma once
// The tunnel's hatches over its two ramps, and the sign whose tap opens them.
#include <array>
#include <utility>

#include "core/mtObj.h"
#include "engine/runtime/instance.h"

struct obj_g14_tonel_luke : Instance {
    bool left = false;
    int length = 7;
    bool active = false;
    // Slide left in px: the full lid length while closed, down to 0 when open; on_draw also uses
    // it as the gear's angle.
    double xoffset = 0;
    std::array<std::pair<double, double>, 6> coord{};
    int snd_open = noone;
    int fix_grnd_id = noone;

    void on_create() override;
    void on_user(int ev) override; // 0 build
    void on_step() override;
    void on_draw() override;
    void on_room_start() override;
    void on_destroy() override;

    double lid_length() const;
};

struct obj_g14_tonel_sign : mtObj {
    double glow_s = 0.8, glow_a = 0.5;
    bool helped = false;
    int help = noone, help_voice = noone;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_mt_press(int dev) override;

  private:
    bool check_next_ = false;
    int retry_ = 0;
    void hint_check();
};
