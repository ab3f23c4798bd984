#pragma once
// Two layout helpers for the desktop developer: a draggable sprite that logs its position and a
// mask fill.
#include <string>

#include "core/mtObj.h"

// A sprite placed for layout work: drag it or nudge it with the arrow keys; every move ends with
// its position in the debug log.
struct obj_mt_spr_in_room : mtObj {
    bool md = false;      // being dragged
    std::string spr_name; // the global its sprite is kept in

    void on_create() override;
    void on_step() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_key_press(int key) override;
    void on_user(int n) override; // 0: the position line
};

// Without a file nothing is made: -1. Otherwise the instance's id, at that depth (0 unless given),
// with the sprite load_sprite keeps under the name.
int create_obj_mt_spr(const std::string& name);
int create_obj_mt_spr(const std::string& name, const std::string& file, double depth = 0, int frames = 1,
                      double x = 512, double y = 288);

// Fills the instance's box at alpha 0.4; leaves the draw alpha at 1 and the colour white.
void draw_mask(const Instance& inst, int colour = 32768);
