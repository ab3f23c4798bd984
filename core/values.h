#pragma once
// Equality of the game's values, membership tests and the small array helpers.
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/io/json.h"

#include "engine/runtime/maths.h"

// Numbers are equal within the game's one tolerance; everything else by ordinary equality.
inline bool value_equal(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) return num_equal(a.get<double>(), b.get<double>());
    return a == b;
}
template <class A, class B> bool value_equal(const A& a, const B& b) {
    if constexpr (std::is_arithmetic_v<A> && std::is_arithmetic_v<B>)
        return num_equal(static_cast<double>(a), static_cast<double>(b));
    else if constexpr (std::is_same_v<A, nlohmann::json> || std::is_same_v<B, nlohmann::json>)
        return value_equal(nlohmann::json(a), nlohmann::json(b));
    else
        return a == b;
}

// True when the value equals one of the candidates (false with none).
template <class V, class... C> bool equals_to_oneof(const V& v, const C&... candidates) {
    return (value_equal(v, candidates) || ...);
}
template <class V, class... C> bool any_equals(const V& v, const C&... candidates) {
    return equals_to_oneof(v, candidates...);
}

// Index of the first equal element, or -1.
template <class T, class V> int array_find(const std::vector<T>& arr, const V& v) {
    for (size_t i = 0; i < arr.size(); ++i)
        if (value_equal(arr[i], v)) return static_cast<int>(i);
    return -1;
}

// With no values: the very same array. With values: a new array without them, in order, or no
// array when nothing remains. The given array is never changed.
template <class T> std::vector<T>& array_remVals(std::vector<T>& arr) { return arr; }
template <class T, class V0, class... V>
std::optional<std::vector<T>> array_remVals(const std::vector<T>& arr, const V0& v0, const V&... values) {
    std::vector<T> out;
    for (const T& e : arr)
        if (!equals_to_oneof(e, v0, values...)) out.push_back(e);
    if (out.empty()) return std::nullopt;
    return out;
}
