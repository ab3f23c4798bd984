/*
 * Keeps a short list of text lines, each with its own countdown in frames, and draws them stacked
 * from the top left. One persistent instance holds them all: the first notice creates it, later
 * ones append to it, and it destroys itself when the list runs empty.
 */
#include "core/obj_load_notice.h"

#include "engine/gfx/draw_state.h"
#include "engine/gfx/draw_text.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/world.h"

namespace {
constexpr size_t max_lines = 4; // older ones give way
}

void obj_load_notice::on_create() {
    persistent = true;
    depth = -100000;
}

void obj_load_notice::on_step() {
    for (Line& l : lines)
        --l.frames_left;
    std::erase_if(lines, [](const Line& l) { return l.frames_left <= 0; });
    if (lines.empty()) instance_destroy(this);
}

void obj_load_notice::on_draw_gui() {
    int col = draw_get_colour();
    double alpha = draw_get_alpha();
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
    draw_set_alpha(1);
    double y = 8;
    for (const Line& l : lines) {
        // The black copy one pixel right and down acts as a shadow, keeping the line readable over
        // bright art.
        draw_set_colour(0);
        draw_text(9, y + 1, l.text);
        draw_set_colour(0x4040FF);
        draw_text(8, y, l.text);
        y += string_height(l.text) + 4;
    }
    draw_set_colour(col);
    draw_set_alpha(alpha);
}

void show_load_notice(const std::string& text) {
    platform().device().message(text);
    auto* n = instance_find<obj_load_notice>();
    if (!n) n = instance_create<obj_load_notice>(0, 0);
    n->lines.push_back({text, load_notice_seconds * room_speed});
    // Lines arrive one at a time, so dropping one is enough: a fifth line pushes out the first.
    if (n->lines.size() > max_lines) n->lines.erase(n->lines.begin());
}
