#pragma once
// The speed lever: dragged along its slot, it sets the controller's lever_percent. From the
// stop point on the game holds it and pulls it back by itself until the depot animation ends.
#include "core/mtObj.h"

struct obj_driver_lever : mtObj {
    bool md = false; // held
    double grab_offset = 0;
    double start_x = 713, end_x = 963;
    bool need_stop = false;
    bool travel_finished = false;
    bool first_click = false;

    void on_create() override;
    void on_step() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;

    // The stop point: let go of a held lever and take it out of the child's hands.
    void stop();
};
