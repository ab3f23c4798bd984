#pragma once
// The repair button over the car: it holds the damage for the whole race, shows it as a sweep
// from green to red and the repair progress as a yellow disc; taps and holds repair the car.
#include <array>

#include "core/mtObj.h"

struct obj_g14_btn_repair : mtObj {
    int brocken_max = 5, brocken_counter = 0;
    double perc_need = 0, perc_cur = 0;
    int click_need = 5;
    double rep_progress = 0;
    bool downgrade = false;
    bool md = false;
    int hold_counter = 0;
    int idle_frames = 0; // since the last tap or hold step
    bool helped = false;
    int help = noone, help_voice = noone, snd_repair = noone;
    double glow = 0.5, glow_step = 0.05;
    // The meter's outline on the circle picture's square: room offsets from its centre and the
    // texture's share across it.
    struct Vert {
        double dx, dy, u, v;
    };
    std::array<Vert, 69> vert{};
    double leng = 0;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override; // 0 the hint
    void on_user(int ev) override; // 0 repaired
    void on_draw() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_destroy() override;

  private:
    void step_repair();
    void remove_hand();
};

obj_g14_btn_repair* race_repair_button();
