#pragma once
// The desktop build's developer aids (Windows profile only): keys that unlock the sibling-app
// tiles, open the language dialog, name or restart the room and cycle the language; and two
// layout helpers, a draggable sprite that logs its position and a mask fill.
#include <string>
#include <vector>

#include "core/mtObj.h"
#include "engine/runtime/instance.h"

// Made once at start-up and kept for the whole run.
struct obj_dbg : Instance {
    std::vector<std::string> langs = {"en", "hi", "ar", "de", "es", "fa", "fr",
                                      "it", "pl", "pt", "ru", "tr", "uk"};
    int cur_lang_ind = -1; // where the current language stood at creation; -1 not in the list

    void on_create() override;
    void on_step() override;
    void on_draw() override {}

    // One step through langs (-1 back, +1 on): the current language, the dialog texts again, the
    // room restarted. The settings are not saved.
    void cycle_language(int dir);
};

// The object type names of the instances whose mask, tested by its pixels, holds the room point,
// nearest first.
std::vector<std::string> dbg_objects_at(double px, double py);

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
