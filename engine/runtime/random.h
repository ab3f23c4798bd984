#pragma once
// One seedable generator for the whole game; start-up seeds it from the clock, tests fix it.
#include <cstdint>
#include <initializer_list>
#include <vector>

void random_set_seed(uint64_t seed);
uint64_t random_get_seed();
// Seeds from the clock; while the seed is fixed, from the generator itself, so a run with a fixed
// seed draws the same after every call.
void randomize();
void random_set_fixed(bool fixed);
double random(double x);                 // [0, x)
double random_range(double a, double b); // [a, b)
int irandom(int n);                      // 0..n, both ends
int irandom_range(int a, int b);         // a..b, both ends
template <class T> T choose(std::initializer_list<T> items) {
    auto it = items.begin();
    return it[irandom(static_cast<int>(items.size()) - 1)];
}
template <class T> void array_shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) {
        int j = irandom(i);
        std::swap(v[i], v[j]);
    }
}
