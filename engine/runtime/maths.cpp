/*
 * Blends two colours channel by channel, rounding each: black to white at 0.5 gives 128 in every
 * channel.
 */
#include "engine/runtime/maths.h"

int merge_colour(int a, int b, double amount) {
    auto mix = [&](int ca, int cb) { return static_cast<int>(std::lround(ca + (cb - ca) * amount)); };
    return make_colour_rgb(mix(colour_get_red(a), colour_get_red(b)), mix(colour_get_green(a), colour_get_green(b)),
                           mix(colour_get_blue(a), colour_get_blue(b)));
}
