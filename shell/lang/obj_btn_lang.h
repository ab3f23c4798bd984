#pragma once
// One language on the language screen: its name in its own language on a small button, a check
// mark for the current one, a download mark for a pack still to fetch, greyed out offline, and a
// pulsing halo for the suggested language on the first start.
#include <string>

#include "shell/obj_btn.h"

struct obj_btn_lang : obj_btn {
    std::string locale;
    bool online = false;
    bool download = true; // the pack is not ready
    bool sel = false;
    bool blink = false;
    int hl_color = 12632256;
    double hl_alpha = 0; // halo phase, 0..2
    int text = -1;       // the name sprite, owned

    void on_create() override;
    void on_mt_press(int dev) override;
    void on_user(int n) override; // 15: the pick
    void on_draw() override;
    void on_destroy() override;
};
