#pragma once
// A part: it waits in its bar cell, follows the finger, snaps onto the nearest outline when that
// is its own and near, flies there, and otherwise glides back. A hint hand may carry it.
#include "shell/hand_carried.h"
#include "shell/obj_drag.h"

struct obj_map_puzle_part : obj_drag, hand_carried {
    static constexpr double snap_distance = 120, grow_distance = 130, ease = 0.3;

    int ind = 0;
    int pos = 0; // its bar cell, 0 at the top
    double bar_scale = 1;
    double tar_depth = -1;
    bool started_drug = false;
    int place_path = -1;
    int mask_spr = -1; // the touch square while it rests in the bar
    int controller = noone;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_path_end() override;
    void on_destroy() override;

  private:
    bool snap_test();
    void move_in_bar();
};
