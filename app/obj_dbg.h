#pragma once
// The desktop build's developer aids (Windows profile only): keys that unlock the sibling-app
// tiles, open the language dialog, name or restart the room and cycle the language; and two
// layout helpers, a draggable sprite that logs its position and a mask fill.
// The layout helpers are in core/layout_aids.h, where a game's room can reach them.
#include <string>
#include <vector>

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
