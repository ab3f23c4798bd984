#pragma once
// The ghost drone under the finger: records the route every 10 px and tests each point.
#include "core/mtObj.h"

struct obj_phantom_drone : mtObj {
    int parent = noone;
    int color = 0;
    double _dist = 10;
    double pre_x = 0, pre_y = 0;
    int last_box_id = noone;
    double sprite_radius = 44;

    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override; // the finger that pressed it lifts, anywhere

    // Resume the parked route from the ghost's place towards its own touch point.
    void resume();

  private:
    // False when the frame's work ends (a failure or the completed route).
    bool check_point(double px, double py);
    void fail();
};

// Shows or hides the office arrow.
void mail_arrow_show(bool on);

struct obj_g13_draw_path : Instance {
    void on_draw() override;
};
