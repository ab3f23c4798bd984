#pragma once
// Load errors shown to the player without stopping the game: a line at the top of the screen for
// a few seconds (and the platform's own non-blocking message, which the debug log records).
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_load_notice : Instance {
    struct Line {
        std::string text;
        int frames_left;
    };
    std::vector<Line> lines;

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// Shows the text; the notice lives across rooms until its last line has run out.
void show_load_notice(const std::string& text);
inline constexpr int load_notice_seconds = 4;
