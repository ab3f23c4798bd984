/*
 * One shared 64-bit Mersenne Twister feeds every draw through unit, which gives 53-bit fractions
 * from 0 up to but not including 1. Each draw advances it, so the order of calls matters.
 */
#include "engine/runtime/random.h"

#include <chrono>
#include <random>

namespace {
struct Rng {
    uint64_t seed = 1;
    bool fixed = true;
    std::mt19937_64 gen{1};
};
Rng& rng() {
    static Rng r;
    return r;
}
// Own conversion so the draws are the same on every standard library.
double unit() { return static_cast<double>(rng().gen() >> 11) * (1.0 / 9007199254740992.0); }
} // namespace

void random_set_seed(uint64_t seed) {
    rng().seed = seed;
    rng().gen.seed(seed);
}
uint64_t random_get_seed() { return rng().seed; }
void random_set_fixed(bool fixed) { rng().fixed = fixed; }
void randomize() {
    if (rng().fixed) {
        // The next seed comes from the current sequence, so it is repeatable.
        random_set_seed(rng().gen());
        return;
    }
    random_set_seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}
double random(double x) { return unit() * x; }
double random_range(double a, double b) { return a + unit() * (b - a); }
int irandom(int n) {
    if (n < 0) return -irandom(-n);
    // For n = 5, a fraction of 0.99 gives 5.94, cut to 5.
    return static_cast<int>(unit() * (n + 1));
}
int irandom_range(int a, int b) {
    if (b < a) std::swap(a, b);
    return a + irandom(b - a);
}
