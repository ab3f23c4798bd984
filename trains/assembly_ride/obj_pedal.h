#pragma once
// The gas pedal (obj_pedal): a knob sliding over the speed bar in the bottom right corner sets
// the ride's target speed; at top speed it glides the locomotive forward; it notices the train
// leaving the first station, which ends the ride tutorial.
#include "core/mtObj.h"

struct obj_pedal : mtObj {
    int napravlenie = 1;
    bool md = false;
    bool stop_run = false; // at a station: the target speed is not written
    double max_spd = 25;
    bool speed_up = false;
    bool spawned = false; // the end of the run-in has been seen
    double dr_y_pedal = 0;
    int spr_base = -1, spr_bar = -1;
    int hold_moves = 0; // holds in which the knob moved (debug log)
    bool moved_in_hold = false;

    void on_create() override;
    void on_alarm(int n) override; // 3 end of the run-in, 5 the tutorial's last voice
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;

    double left() const;  // R - 360
    double right() const; // R - 160
    // The target speed for the knob's position.
    double target_speed() const;
    bool hidden() const;

  private:
    void top_speed();
    void tutorial_end();
};
