#pragma once
// List helpers. Lists are ordered, index 0 first, and owned by whoever made them.
#include <optional>
#include <vector>

#include "engine/io/debug.h"

// A new list in reverse order; the given list is emptied (moved front first onto the new list's
// front) but still exists. No list for no argument.
template <class T> std::optional<std::vector<T>> ds_list_reverse(std::vector<T>* list = nullptr) {
    if (!list) {
        show_debug_message("ds_list_reverse() empty argument!");
        return std::nullopt;
    }
    std::vector<T> out;
    out.reserve(list->size());
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        out.push_back(std::move(*it));
    list->clear();
    return out;
}

// Removes and returns the last element; nothing for an empty list.
template <class T> std::optional<T> ds_list_pop(std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    T v = std::move(list.back());
    list.pop_back();
    return v;
}
