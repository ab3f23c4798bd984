/*
 * Fits the 1024 x 575 layout to the window by widening or heightening the camera, not by
 * stretching the picture. fit_for works out camera and port, and apply stores them in view 0 and
 * in the globals that fitToScreen and align_ui read, so a setup call must come before those two.
 * The banner size is taken in only when setup_view_for runs, so a changed banner needs another
 * call.
 */
#include "core/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "core/dlog.h"
#include "core/global.h"
#include "engine/io/debug.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/room_state.h"
#include "engine/runtime/world.h"

namespace {
// The camera is in room units, the port in window pixels.
struct Fit {
    double cam_x, cam_y, cam_w, cam_h, port_w, port_h;
};

void set_constants() {
    global.ref_width = 1024;
    global.ref_height = 575;
    global.max_width = 1440;
    global.max_height = 800;
}

Fit fit_for(double w, double h) {
    const double ref_w = global.ref_width, ref_h = global.ref_height;
    // The aspect is held between 1024 / 800 = 1.28 and 1440 / 575, about 2.504. Beyond that the
    // port no longer fills the window: 1000 x 1000 gets a port of 1000 x 781.25.
    double r = std::clamp(w / h, ref_w / global.max_height, global.max_width / ref_h);
    // 2000 x 1000 has aspect 2, above 1.781, so the height stays 575, the width becomes 1150 and
    // the camera starts at x = -63.
    if (r > ref_w / ref_h) return {(ref_w - ref_h * r) / 2, 0, ref_h * r, ref_h, h * r, h};
    return {0, (ref_h - ref_w / r) / 2, ref_w, ref_w / r, w, w / r};
}

// The drawing surface follows the port's size, which the engine reads from view 0.
void apply(const Fit& f) {
    View& v = view0();
    v.x = f.cam_x;
    v.y = f.cam_y;
    v.w = f.cam_w;
    v.h = f.cam_h;
    // The view takes whole pixels, while display_w and display_h below keep the fraction.
    v.port_w = static_cast<int>(std::lround(f.port_w));
    v.port_h = static_cast<int>(std::lround(f.port_h));
    global.game_width = f.cam_w;
    global.game_height = f.cam_h;
    global.view_x = f.cam_x;
    global.view_y = f.cam_y;
    global.display_w = f.port_w;
    global.display_h = f.port_h;
}

bool room_is_persistent(int r) {
    auto& entries = rooms().entries;
    // The bounds test keeps an id that is not registered from indexing past the list.
    return r >= 0 && r < static_cast<int>(entries.size()) && entries[r].persistent;
}
} // namespace

std::optional<std::array<double, 2>>& screen_fit_banner() {
    static std::optional<std::array<double, 2>> banner;
    return banner;
}

void setup_view_start_for(double w, double h) {
    set_constants();
    // The negated test also catches NaN.
    if (!(w >= 1 && h >= 1)) {
        // An empty window would give no aspect at all; fit the layout itself.
        show_debug_message("setup_view_start: empty window " + value_to_text(w) + " x " + value_to_text(h) +
                           ", fitted as 1024 x 575");
        w = global.ref_width;
        h = global.ref_height;
    }
    apply(fit_for(w, h));
    global.view_x_2 = global.view_x + global.game_width;
    global.view_y_2 = global.view_y + global.game_height;
}

void setup_view_start() { setup_view_start_for(window_get_width(), window_get_height()); }

int setup_view_for(double w, double h) {
    set_constants();
    // A portrait size is read as landscape, so 575 x 1024 fits like 1024 x 575. An empty window
    // returns 0 and leaves the last fit in place.
    if (w < h) std::swap(w, h);
    if (!(w >= 1 && h >= 1)) return 0;
    apply(fit_for(w, h));
    global.view_x2 = global.view_x + global.game_width;
    global.view_y2 = global.view_y + global.game_height;
    global.banner_w = 0;
    global.banner_h = 0;
    if (const auto& banner = screen_fit_banner()) {
        // Turns banner pixels into room units and adds a margin of 5: 320 pixels on a 2000 wide
        // display showing 1150 units give 184 + 5 = 189.
        global.banner_w = (*banner)[0] * global.game_width / global.display_w + 5;
        global.banner_h = (*banner)[1] * global.game_height / global.display_h + 5;
    }
    return 1;
}

int setup_view() { return setup_view_for(window_get_width(), window_get_height()); }

void fitToScreen() {
    const double w = global.display_w, h = global.display_h;
    const double R = room_width, S = room_height;
    const double k = w / h;
    View& v = view0();
    show_debug_message("kk = " + value_to_text(k));
    if (k > 1.78) {
        show_debug_message("kk > max_k");
        double nw = S * w / h;
        // The view start is rounded down, while deltaW keeps the fraction. Below, a start of -96.5
        // likewise gives v.y = -97 and deltaH = -96.5.
        v.x = std::floor((R - nw) / 2);
        v.y = 0;
        v.w = nw;
        v.h = S;
        global.deltaW = (R - nw) / 2;
        global.deltaH = 0;
        global.game_w = nw;
        global.game_h = S;
        show_debug_message("nw=" + value_to_text(nw) + " room_width=" + value_to_text(R) +
                           " xv=" + value_to_text(v.x));
    } else {
        show_debug_message("kk <= max_k");
        double nh = R * h / w;
        v.x = 0;
        v.y = std::floor((S - nh) / 2);
        v.w = R;
        v.h = nh;
        global.deltaW = 0;
        global.deltaH = (S - nh) / 2;
        global.game_w = R;
        global.game_h = nh;
        show_debug_message("nh=" + value_to_text(nh) + " room_height=" + value_to_text(S) +
                           " yv=" + value_to_text(v.y));
    }
    v.port_x = 0;
    v.port_y = 0;
    v.port_w = static_cast<int>(std::lround(w));
    v.port_h = static_cast<int>(std::lround(h));
}

void align_ui(Instance& self, int type) {
    if (type != 0 || room_is_persistent(room)) return;
    const double cx = global.game_width / 2 + global.view_x, cy = global.game_height / 2 + global.view_y;
    // Keeps the distance to the nearer edge. With view_x = -63 and a width of 1150 the centre is
    // 512, so x = 1000 moves to 1063 and x = 20 to -43. Each call shifts again, so align an
    // instance only once.
    self.x = self.x > cx ? self.x - global.view_x : self.x + global.view_x;
    self.y = self.y > cy ? self.y - global.view_y : self.y + global.view_y;
}
