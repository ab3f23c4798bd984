#pragma once
// The hook: rests, swings from the rod tip, is cast, sinks and bounces, hooks what its point
// touches, is reeled back and holds the catch until the child sorts it with a second tap.
#include "core/mtObj.h"

struct obj_hook : mtObj {
    int state = 5; // 5 rest, 0 swing, 1 cast, 2 under water, 3 reel back, 4 holding
    double distan = 50, curv_pos = 0, curve_speed = 0, evol = 0;
    double xstep = 0, ystep = 0;
    double sx = 0, sy = 0, dx = 0, dy = 0; // reel-back start and displacement
    double pout_pos = 0, pout_speed = 0.015;
    double lx = 0, ly = 0, poplx = 0, poply = 0;
    bool u_w = false;
    int fish = noone;
    bool draw_hook = true, lpress = false;
    double arr_alph = 0;
    int spr_float = -1, spr_wire_0 = -1, spr_wire = -1, spr_arrow = -1;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_mt_global_press(int dev) override;
    void on_mt_global_release(int dev) override;

  private:
    void tip(double& tx, double& ty) const;
    void point_up(double tx, double ty); // the up axis at the rod tip
    void under_water(double tx, double ty);
    bool catch_test(double tx, double ty);
    void start_reel(double ex, double ey);
    void place_float(double tx, double ty);
    void sort();
};

obj_hook* fish_hook();
