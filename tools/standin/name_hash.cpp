/*
 * Derives hashes, colours and tones from the bytes of a name alone. name_colour takes hue,
 * saturation and value from different parts of one hash and converts them to RGB.
 */
#include "tools/standin/name_hash.h"

#include <cmath>
#include <cstdio>

namespace standin {

uint64_t fnv1a64(const std::string& bytes, uint64_t seed) {
    uint64_t h = seed;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string hex64(uint64_t v) {
    // Sixteen digits and the closing zero byte.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

uint32_t name_colour(const std::string& name) {
    uint64_t h = fnv1a64(name);
    double hue = static_cast<double>(h % 360);
    // Saturation falls in 0.35 to 0.64 and value in 0.78 to 0.94.
    double s = 0.35 + static_cast<double>((h >> 16) % 30) / 100.0;
    double v = 0.78 + static_cast<double>((h >> 32) % 17) / 100.0;
    // The usual HSV steps: c is the strongest channel, x the middle one, and m is added to all
    // three. Hue 90 lands in case 1 with x = c / 2.
    double c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60.0, 2) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60)) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    // f + m is at most 0.94, so a channel stays at 240 or below and the shifted bytes cannot
    // overlap.
    auto byte = [&](double f) { return static_cast<uint32_t>(std::lround((f + m) * 255)); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

double name_tone_hz(const std::string& name) { return 220.0 + static_cast<double>(fnv1a64(name) % 441); }

} // namespace standin
