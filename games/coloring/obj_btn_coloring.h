#pragma once
// The coloring game's button base: a click fires (user event 15) only when the finger is lifted
// less than 50 units from where it went down.
#include "core/mtObj.h"

struct obj_btn_coloring : mtObj {
    bool md = false;
    double press_x = 0, press_y = 0;
    double normal_scl = 1;

    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_step() override;
    void on_draw() override;
    void on_room_end() override;
    // The base's press: click sound, held, press point kept.
    void base_press();
};

// The pulse of the play and next buttons: two swells of 20 frames, then a wait.
struct PulseState {
    int pulse_cd = -1;
    bool pulse_up = true;
    int pulse_cnt = 0;
    double scl_change = 0;
    void stop() { pulse_cd = -1, scl_change = 0, pulse_up = true, pulse_cnt = 0; }
    void step();
};
