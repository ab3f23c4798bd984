/*
 * Draws random integers by rejection: a value that is not allowed is thrown away and drawn again.
 * Both functions first check that enough values exist, since the redrawing would otherwise never
 * end.
 */
#include "core/random_ex.h"

#include <algorithm>
#include <cstdlib>

#include "engine/io/debug.h"
#include "engine/runtime/random.h"

int irandom_ex_(int n, const std::vector<int>& excluded, int count) {
    if (count > static_cast<int>(excluded.size())) {
        show_debug_message("irandom_ex_: count " + std::to_string(count) + " beyond the array's " +
                           std::to_string(excluded.size()) + " values");
        count = static_cast<int>(excluded.size());
    }
    // Only the first count values are excluded; a negative count excludes nothing.
    auto first = excluded.begin(), last = excluded.begin() + std::max(count, 0);
    auto is_excluded = [&](int v) { return std::find(first, last, v) != last; };
    // Redrawing only ends when some value is left, so check that first.
    bool any_left = false;
    // Also covers a negative n, scanning n..0. With n = 2 and 0 and 2 excluded, the scan stops at
    // 1.
    for (int v = std::min(0, n); v <= std::max(0, n) && !any_left; ++v)
        any_left = !is_excluded(v);
    if (!any_left) {
        // Here the result is one of the excluded values, so a caller cannot rely on the exclusion
        // when the whole range is excluded.
        int v = irandom(n);
        show_debug_message("irandom_ex: every value of 0.." + std::to_string(n) + " is excluded, giving " +
                           std::to_string(v));
        return v;
    }
    int v = irandom(n);
    while (is_excluded(v))
        v = irandom(n);
    return v;
}

std::optional<std::vector<int>> irandom_arr(int lo, int hi, int count) {
    if (count <= 0) return std::nullopt;
    // Widened before subtracting so that far apart bounds do not overflow. Reversed bounds count
    // alike: 5..1 holds 5 values.
    long long values = std::llabs(static_cast<long long>(hi) - lo) + 1;
    if (count > values) {
        show_debug_message("irandom_arr: " + std::to_string(count) + " distinct values asked of " +
                           std::to_string(lo) + ".." + std::to_string(hi));
        return std::nullopt;
    }
    std::vector<int> out;
    out.reserve(count);
    while (static_cast<int>(out.size()) < count) {
        int v = irandom_range(lo, hi);
        while (std::find(out.begin(), out.end(), v) != out.end())
            v = irandom_range(lo, hi);
        out.push_back(v);
    }
    return out;
}
