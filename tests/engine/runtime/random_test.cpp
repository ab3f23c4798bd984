/*
 * Checks that randomize leaves the sequence repeatable for a given seed in fixed mode, and
 * replaces the seed when that mode is off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/random.h"

namespace {
std::vector<int> draws_after_randomize(uint64_t seed) {
    random_set_seed(seed);
    randomize();
    std::vector<int> v;
    for (int i = 0; i < 8; ++i)
        v.push_back(irandom(1000));
    return v;
}
} // namespace

TEST(Random, RandomizeKeepsAFixedSeedFixedAndFollowsTheClockOtherwise) {
    random_set_fixed(true);
    const auto a = draws_after_randomize(42), b = draws_after_randomize(42);
    EXPECT_EQ(a, b) << "a replay draws the same after the puzzles re-seed";
    EXPECT_NE(a, draws_after_randomize(43));
    random_set_fixed(false);
    random_set_seed(42);
    randomize();
    EXPECT_NE(random_get_seed(), 42u);
    // The mode outlives the test, so it is switched back on at the end.
    random_set_fixed(true);
}
