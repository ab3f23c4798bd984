#pragma once
// Random draws that avoid given values, from the game's shared random source.
#include <optional>
#include <vector>

// An integer of 0..n (both ends) that is none of the excluded values.
int irandom_ex_(int n, const std::vector<int>& excluded, int count);
template <class... V> int irandom_ex(int n, V... excluded) {
    std::vector<int> ex{static_cast<int>(excluded)...};
    return irandom_ex_(n, ex, static_cast<int>(ex.size()));
}

// count distinct integers of lo..hi (both ends), element i drawn before element i + 1; no array
// for a count of 0 or less, or when the range holds fewer values than asked for.
std::optional<std::vector<int>> irandom_arr(int lo, int hi, int count);
