#pragma once
// The ship of the cabin stage is never drawn: it moves the world instead. Its speed grows the
// current target, its turns shift the sea and the targets sideways, and it keeps the cabin
// swaying and humming. It makes the cabin and its instruments.
#include "engine/runtime/instance.h"

struct obj_g5_ship : Instance {
    static constexpr double full_speed = 0.00105;
    bool rotate = false;
    double rotate_speed = 19;      // R
    double ship_rotate_speed = 19; // the turn counter, R down to -R
    int rotate_direction = -1;     // 1 left (the world moves right), -1 right
    double line_speed = 0.85 * full_speed;
    bool move_is = true;
    int cabine = noone, wheel = noone, beep = noone, lever = noone;
    bool ramp_down = false, ramp_up = false;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override; // 0 turn shift, 1 ramp-up, 2 computer, 3 radio, 4 ramp-down
    void on_destroy() override;
    void on_draw() override {}

    void turn(int dir);
    void stop(Instance* target);
    void start();
    void move(Instance* t);
    void target_move_out(Instance* t);
    double get_rotate_width() const;
    void wave(double k);

  private:
    int sway_dir = -1, sway_count = 0, wave_count = 0;
};
