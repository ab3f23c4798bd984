#pragma once
// A task bubble over the barge: it pops in, becomes touchable at the hub's first hint tick, and
// on a tap (user event 15) pops and opens its repair window (user event 13).
#include <string>

#include "core/mtObj.h"

struct obj_buble_to_do : mtObj {
    std::string mg_name; // "welding", "cleaning" or "vint"
    bool appearing = false, popping = false, inited = false;
    double appear_t = 0, pop_t = 0;
    int snd_attent = -4;

    void on_create() override;
    void on_alarm(int n) override; // 0 load the picture, 1 appear
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
    void on_mt_press(int dev) override;
};

// Whether a repair window of any kind exists.
bool repair_window_exists();
