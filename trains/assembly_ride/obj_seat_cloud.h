#pragma once
// The exit cloud over a seated passenger (obj_vagons_oblachko): a speech cloud with the station's
// logo; a tap lets the passenger under it out.
#include "core/mtObj.h"

struct obj_vagons_oblachko : mtObj {
    int cl_pos = 0;  // its seat
    bool md = false; // tapped: fading
    double size = 0; // grows to 0.4
    int st_spr = -1; // the logo
    bool growing = false;

    void on_create() override;
    void on_alarm(int n) override; // 0 logo, 1 start growing
    void on_step() override;
    void on_draw() override;
    void on_mt_press(int dev) override;

    void tap();
};
