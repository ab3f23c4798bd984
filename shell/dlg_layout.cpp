/*
 * Lets a developer drag dialog widgets and record their places. A press stores the grab, the step
 * moves and snaps the widget and sets the guides, and the draw shows them, all through the
 * widget's own DlgLayoutFields. Presses are recorded with the mode off too, but the step then
 * ignores them.
 */
#include "shell/dlg_layout.h"

#include <cmath>

#include "engine/io/json.h"

#include "core/global.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/io/json_util.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/dlg_widgets.h"
#include "shell/obj_dlg.h"

namespace {
const char* const layout_file = "dlg_layout.json";

template <class F> void each_widget(F f) {
    with<obj_dlg_btn>([&](obj_dlg_btn& w) { f(static_cast<Instance&>(w)); });
    with<obj_dlg_text>([&](obj_dlg_text& w) { f(static_cast<Instance&>(w)); });
    with<obj_dlg_pic>([&](obj_dlg_pic& w) { f(static_cast<Instance&>(w)); });
}

// The nearest line within reach, or the value itself (and no guide).
double snap(double v, const std::vector<double>& lines, double& guide) {
    guide = -1;
    double best = dlg_layout_snap;
    for (double l : lines)
        if (std::fabs(v - l) <= best) {
            best = std::fabs(v - l);
            guide = l;
        }
    return guide >= 0 ? guide : v;
}
} // namespace

void dlg_layout_press(mtObj& w, DlgLayoutFields& f) {
    f.md = true;
    // Keeps the widget from jumping to the pointer: a widget at 400 grabbed at 390 stores 10, and
    // moving the pointer to 420 puts it at 430.
    f.md_x = w.x - w.mt_mouse_x;
    f.md_y = w.y - w.mt_mouse_y;
}

void dlg_layout_step(mtObj& w, DlgLayoutFields& f) {
    if (!f.dev_mode || !f.md) {
        f.guide_x = f.guide_y = -1;
        return;
    }
    std::vector<double> xs{room_width / 2.0}, ys;
    each_widget([&](Instance& o) {
        // Its own position must not count, or small moves would snap back to where it stands.
        if (o.id == w.id) return;
        xs.push_back(o.x);
        ys.push_back(o.y);
    });
    w.x = snap(w.mt_mouse_x + f.md_x, xs, f.guide_x);
    w.y = snap(w.mt_mouse_y + f.md_y, ys, f.guide_y);
}

void dlg_layout_key(mtObj& w, DlgLayoutFields& f, int key, const std::string& table) {
    if (global.os_type != OS::Windows) return;
    if (key == vk_tab) {
        f.dev_mode = !f.dev_mode;
        // Ends the grab with the mode, so turning it on again does not resume an old drag.
        if (!f.dev_mode) f.md = false;
        return;
    }
    if (key != vk_home || !f.dev_mode || f.ind < 0) return;
    const auto* d = instance_find<obj_dlg>();
    const double cx = d ? d->x : room_width / 2.0, cy = d ? d->y : room_height / 2.0;
    std::string text;
    bool ok = false;
    nlohmann::json all = file_text_read_all(layout_file, text) ? json_parse_safe(text, ok) : nlohmann::json();
    // An absent or unreadable file starts as an empty object; otherwise the other tables and
    // indexes are kept and written back.
    if (!all.is_object()) all = nlohmann::json::object();
    if (!all[table].is_object()) all[table] = nlohmann::json::object();
    const double dx = std::round(w.x - cx), dy = std::round(w.y - cy);
    // Stored as whole units from the centre: a widget at 632.4 in a dialog at 512 gives 120.
    all[table][std::to_string(f.ind)] = {dx, dy};
    file_text_write_all(layout_file, all.dump(1) + "\n");
    show_debug_message(table + "[\"" + std::to_string(f.ind) + "\"] = [" + std::to_string(int(dx)) + ", " +
                       std::to_string(int(dy)) + "]");
}

void dlg_layout_draw(const DlgLayoutFields& f) {
    if (!f.dev_mode || !f.md) return;
    const int colour = draw_get_colour();
    draw_set_colour(0xFFFF00); // cyan
    if (f.guide_x >= 0) draw_line(f.guide_x, 0, f.guide_x, room_height);
    if (f.guide_y >= 0) draw_line(0, f.guide_y, room_width, f.guide_y);
    draw_set_colour(colour);
}
