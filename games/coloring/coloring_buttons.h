#pragma once
// The coloring room's buttons: colours, progress bar, play, clean and next.
#include "games/coloring/obj_btn_coloring.h"

struct obj_g15_color_btn : obj_btn_coloring {
    int ind = 0, col = 0;
    bool selected = false;
    int sel_spr = -1, fill_spr = -1;
    void on_user(int n) override;
    void on_draw() override;
};

struct obj_g15_progress : Instance {
    double need_progress = 0, cur_progress = 0;
    int spr_frame = -1, spr_progress = -1;
    double spr_w = 0, spr_h = 0;
    void start(); // takes the value at once
    void on_step() override;
    void on_draw() override;
    void on_room_end() override;
};

struct obj_g15_play_btn : obj_btn_coloring, PulseState {
    bool active = false;
    void on_mt_press(int dev) override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
};

struct obj_g15_clean_btn : obj_btn_coloring {
    bool active = false;
    int tap_cnt = 0;
    void on_mt_press(int dev) override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
};

struct obj_g15_next_btn : obj_btn_coloring, PulseState {
    bool active = false, shown = false;
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_destroy() override;
    void show(bool on);
};

// Draws the button's sprite at its scale, grey through the desaturating shader when inactive.
void coloring_draw_button(Instance& b, bool active);
