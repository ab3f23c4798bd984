#pragma once
// The seeded value noise of the race track's heights.
#include <cstdint>

// Hash noise of a whole x >= 0, in (-1, 1]; 64-bit integer arithmetic reduced to 32 bits.
double noise(uint64_t x, uint64_t seed);
double qcurve(double t);
// One octave: lerp(lo, hi) by the faded noise between whole periods; hi is the value at +1.
double nx_noise(uint64_t index, uint64_t period, double at_plus, double at_minus, uint64_t seed);
// The track height at noise index g: three octaves of periods 15, 10 and 4.
double track_height(uint64_t g, uint64_t seed);
