#pragma once
// What the hook brings up: fish of the lanes and trash on the bottom. Both share the pull plan
// (up to three pulls toward the rod, the last one out of the water) and hang at the rod until
// they are sorted.
#include <string>

#include "engine/runtime/instance.h"

struct Catch : Instance {
    int type = 1; // 1 fish, 0 trash
    bool gatcha = false, pull = false, select = false, wave_on = true;
    int pullCount = 0;
    double dst = 0, pull_pos = 0, pull_speed = 0;
    double sx = 0, sy = 0, dx = 0, dy = 0;
    bool basket = false, bucket = false, away = false;

    void start_pull();
    // Past the point of its flight where the hook lets go.
    virtual bool leaving() const = 0;

  protected:
    void after_first_pull();
    void pull_out_step(double ex, double ey, double yfactor);
    void pulled_out();
    void hang();
};

struct obj_fish : Catch {
    std::string col;
    bool speedUp = false;
    double bask_pos = 0, bask_speed = 0.021, away_pos = 0, away_speed = 0.035;
    int spupbub = 0;

    void on_step() override;
    bool leaving() const override;
};

struct obj_garbige : Catch {
    int shad = -1;
    double shad_y = 0, shad_a = 1;
    double smooth_pos = 0, smooth_speed = 0.022;

    obj_garbige() { type = 0; }
    void on_create() override { shad_y = y; }
    void on_step() override;
    void on_draw() override;
    bool leaving() const override { return bucket && smooth_pos > 0.5; }
};
