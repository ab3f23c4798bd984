/*
 * Builds two animation curves from points in code, each on its first call, and keeps the channel
 * id in a function static so later calls only sample it.
 */
#include "worlds/island/repair/repair_curves.h"

#include "engine/motion/animcurve.h"

namespace {
int channel(const char* name, std::initializer_list<std::pair<double, double>> pts) {
    const int c = animcurve_create(name);
    const int ch = animcurve_add_channel(c, "value", 1);
    for (auto [x, v] : pts)
        animcurve_channel_add_point(ch, x, v);
    return ch;
}
} // namespace

double repair_appear_curve(double t) {
    // After the peak it dips to -0.25 at phase 0.7 before settling at 0.
    static const int ch = channel("repair_appear", {{0, 0}, {0.35, 1}, {0.7, -0.25}, {1, 0}});
    return animcurve_channel_evaluate(ch, t);
}

double repair_bob_curve(double t) {
    static const int ch = channel("repair_bob", {{0, 0}, {0.25, 1}, {0.5, 0}, {0.75, -1}, {1, 0}});
    return animcurve_channel_evaluate(ch, t);
}
