#pragma once
// A tool or part that the child drags onto the vehicle in a drag step. Dropped near its drop
// point it glides there and completes the step; elsewhere it glides back with the "wrong" sound.
// While held it stays inside the view and below the banner at the top centre.
#include <string>

#include "core/mtObj.h"

struct obj_g13_item : mtObj {
    double tar_x = 0, tar_y = 0;
    int numb = -1;
    bool active = false;
    bool md = false, busy = false, hit = false, small = false;
    double a = 1;
    bool blink_up = false;
    std::string draw_add; // "" none, "police4_paint", "police6_plus", "police6_minus"
    int temp_spr = noone;
    int pth = -1;
    double mdx = 0, mdy = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the banner keep-out rectangle, room units
    double bw = 0, bh = 0;                 // the banner's size in display pixels

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_path_end() override;
    void on_destroy() override;

    // The drop radius that lands it.
    double drop_radius() const;

  private:
    void draw_wire();
    void glide(double from_factor, double tx, double ty, double to_factor);
};
