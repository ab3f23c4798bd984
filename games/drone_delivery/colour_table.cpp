/*
 * Looks up delivery colours by index and adjusts their brightness. get_colored picks a row of a
 * fixed table, with exceptions for a few indices, and display_colour brightens that result.
 * Brightness changes go through with_value, which scales by the largest channel.
 */
#include "games/drone_delivery/colour_table.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "engine/runtime/maths.h"

const std::vector<DeliveryColour>& cols() {
    // The row position is the colour index. get_colored refers to rows 5, 11 and 12 by number, so
    // moving rows changes what an index means.
    static const std::vector<DeliveryColour> table = {
        {"purple", "en_gc_purple", make_colour_rgb(178, 55, 189)},
        {"orange", "en_gc_orange", make_colour_rgb(255, 151, 4)},
        {"black", "en_gc_black", make_colour_rgb(20, 21, 20)},
        {"blue", "en_gc_blue", make_colour_rgb(65, 76, 236)},
        {"brown", "en_gc_brown", make_colour_rgb(140, 63, 4)},
        {"gray", "en_gc_grey", make_colour_rgb(164, 164, 164)},
        {"green", "en_gc_green", make_colour_rgb(148, 205, 0)},
        {"pink", "en_gc_pink", make_colour_rgb(255, 92, 131)},
        {"red", "en_gc_red", make_colour_rgb(255, 32, 3)},
        {"white", "en_gc_white", make_colour_rgb(255, 255, 255)},
        {"yellow", "en_gc_yellow", make_colour_rgb(255, 200, 4)},
        {"lightblue", "en_gc_lightblue", make_colour_rgb(126, 192, 235)},
        {"turquoise", "en_gc_turquoise", make_colour_rgb(146, 231, 237)},
    };
    return table;
}

namespace {
// Value (the largest channel) moved to v, hue and saturation kept: every channel scales alike.
int with_value(int c, double v) {
    v = std::clamp(v, 0.0, 255.0);
    const int r = colour_get_red(c), g = colour_get_green(c), b = colour_get_blue(c);
    const int top = std::max({r, g, b});
    // Black has no hue to keep and would divide by zero below, so it becomes a gray of value v.
    if (top == 0) return make_colour_rgb(int(std::lround(v)), int(std::lround(v)), int(std::lround(v)));
    const double k = v / top;
    auto ch = [k](int x) { return int(std::lround(std::min(255.0, x * k))); };
    return make_colour_rgb(ch(r), ch(g), ch(b));
}
int value_of(int c) { return std::max({colour_get_red(c), colour_get_green(c), colour_get_blue(c)}); }
} // namespace

int get_colored(int index) {
    const auto& t = cols();
    if (index < 0 || index >= int(t.size())) return c_white;
    // Gray's value drops from 164 to 114; display_colour then lifts that to 139.
    if (index == 5) return with_value(t[5].colour, value_of(t[5].colour) - 50);
    if (index == 11 || index == 12) {
        const bool turquoise = global.current_mod == "en" || global.current_mod == "fr";
        return t[turquoise ? 12 : 11].colour;
    }
    return t[size_t(index)].colour;
}

int display_colour(int index) {
    const int c = get_colored(index);
    // Orange already has 255 as its largest channel, so the requested 280 is held at 255 and the
    // colour stays as it is.
    return with_value(c, value_of(c) + 25);
}
