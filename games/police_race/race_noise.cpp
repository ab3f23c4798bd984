/*
 * Turns a seed and an index into repeatable track heights: noise hashes whole numbers, nx_noise
 * blends between neighbouring ones, and track_height adds three such layers.
 */
#include "games/police_race/race_noise.h"

namespace {
constexpr uint64_t m32 = 0xFFFFFFFFull;
constexpr uint64_t m31 = 0x7FFFFFFFull;
double mix(double a, double b, double t) { return a + (b - a) * t; }
} // namespace

double noise(uint64_t x, uint64_t seed) {
    // Unsigned wrap is exact here: every reduction is by a power of two below 2^64.
    uint64_t n = (x + ((x * seed) & m32)) & m32;
    n = ((n << 13) ^ n) & m32;
    uint64_t t = (n * n) & m32;
    t = (t * 15731) & m32;
    t = (t + 789221) & m32;
    uint64_t u = (n * t + 1376312589) & m31;
    // u runs from 0 to 2^31 - 1 and is divided by 2^30, so 0 gives exactly 1 and -1 is never
    // reached.
    return 1.0 - static_cast<double>(u) / 1073741824.0;
}

double qcurve(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double nx_noise(uint64_t index, uint64_t period, double at_plus, double at_minus, uint64_t seed) {
    // Index 22 with period 15 lies 7/15 of the way from hash point 1 to 2; period must not be 0.
    uint64_t c = index / period;
    double f = static_cast<double>(index % period) / static_cast<double>(period);
    double v = mix(noise(c, seed), noise(c + 1, seed), qcurve(f));
    return mix(at_minus, at_plus, (v + 1) / 2);
}

double track_height(uint64_t g, uint64_t seed) {
    // The sum stays between 5 and 575.
    return nx_noise(g, 15, 130, 450, seed) + nx_noise(g, 10, -100, 100, seed) + nx_noise(g, 4, -25, 25, seed);
}
