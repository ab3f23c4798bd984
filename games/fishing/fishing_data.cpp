/*
 * Supplies the tables that the catches and the control read: colours with their skeleton numbers,
 * motion curves, and the mapping from a room x to a wave point. The curves are sampled once, on
 * the first call of fish_curves, and are then used through channel numbers passed to curve_at.
 */
#include "games/fishing/fishing_data.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/animcurve.h"
#include "engine/runtime/maths.h"

// The skeleton numbers run from 0 to 25, two per colour, and index the 26 fish sprites the control
// loads; a new colour needs both.
const std::vector<FishColour>& fish_colour_table() {
    static const std::vector<FishColour> t = {
        {"black", 2499357, {0, 12}},       {"blue", 14569520, {1, 13}},   {"brown", 2449850, {2, 14}},
        {"turquoise", 13091146, {3, 15}},  {"gray", 9737365, {4, 16}},    {"green", 1021012, {5, 17}},
        {"orange", 1935350, {6, 18}},      {"pink", 8939254, {7, 19}},    {"red", 1844457, {8, 20}},
        {"purple", 11868550, {9, 21}},     {"white", 15724524, {10, 22}}, {"yellow", 3666173, {11, 23}},
        {"lightblue", 15515726, {24, 25}},
    };
    return t;
}

// Points into the static table, so the result stays valid; an unknown name gives null, which
// callers must handle.
const FishColour* fish_colour(const std::string& name) {
    for (const auto& c : fish_colour_table())
        if (c.name == name) return &c;
    return nullptr;
}

// Each name must be in the table and also ends a task voice's file name. Turquoise and lightblue
// are never in play together.
std::vector<std::string> fish_colors_for(const std::string& lang) {
    std::vector<std::string> v = {"black", "blue", "brown",  "gray",  "green", "orange",
                                  "pink",  "red",  "purple", "white", "yellow"};
    v.push_back(lang == "fr" || lang == "en" ? "turquoise" : "lightblue");
    return v;
}

namespace {
// A channel sampled from a function at 33 points, read linearly: the values never leave the
// function's range, which the swing's bounce rule relies on.
int sampled(int curve, const char* name, double (*f)(double)) {
    const int ch = animcurve_add_channel(curve, name, 0);
    // Both ends are included, and dividing by 32 is exact, so the curves are sampled at precisely
    // 0 and 1.
    for (int i = 0; i <= 32; ++i)
        animcurve_channel_add_point(ch, i / 32.0, f(i / 32.0));
    return ch;
}
// Slow at both ends: 0.25 gives 0.156, 0.5 gives 0.5.
double ease(double p) { return p * p * (3 - 2 * p); }
double arc(double p) { return std::sin(pi * p); }
} // namespace

const FishCurves& fish_curves() {
    static const FishCurves c = [] {
        FishCurves k{};
        k.swing = sampled(animcurve_create("swing"), "x", [](double p) { return std::sin(2 * pi * p); });
        const int pull = animcurve_create("pull");
        k.pull_x = sampled(pull, "x", ease);
        // The root makes the rise lead the sideways move: at 0.25, y is at 0.395 while x is at
        // 0.156.
        k.pull_y = sampled(pull, "y", [](double p) { return std::sqrt(ease(p)); });
        k.smooth = sampled(animcurve_create("smooth"), "x", ease);
        k.bucket_arc = sampled(animcurve_create("bucket_arc"), "x", arc);
        const int basket = animcurve_create("basket");
        k.basket_x = sampled(basket, "x", ease);
        k.basket_y = sampled(basket, "y", arc);
        const int thr = animcurve_create("throw");
        k.throw_x = sampled(thr, "x", [](double p) { return p; });
        // Up a little off the rod, then down into the water: y ends at -1 (500 px).
        k.throw_y = sampled(thr, "y", [](double p) { return 0.6 * std::sin(pi * p) - p * p; });
        // Starts at 0 and dies out to 0 at 1, so a ripple neither appears nor ends with a jump.
        k.splash = sampled(animcurve_create("splash"), "curve1",
                           [](double p) { return std::sin(2 * pi * p) * (1 - p); });
        return k;
    }();
    return c;
}

double curve_at(int channel, double pos) { return animcurve_channel_evaluate(channel, pos); }

int wave_index(double x) {
    const double i = std::floor((x + 208) / 8);
    // Clamped before the cast, so an x far outside still gives a valid index. For x = 450, 658 / 8
    // = 82.25 gives point 82, at x 448.
    return static_cast<int>(std::clamp(i, 0.0, double(wave_points - 1)));
}
