#pragma once
// The record behind a motion handle (path, grid, curve, channel), or nullptr with the debug line
// "<fn>: <what> <handle> does not exist".
#include <map>
#include <string>

#include "engine/io/debug.h"

namespace motion_internal {
template <class T> T* handle_find(std::map<int, T>& table, int handle, const char* fn, const char* what) {
    auto it = table.find(handle);
    if (it != table.end()) return &it->second;
    show_debug_message(std::string(fn) + ": " + what + " " + std::to_string(handle) + " does not exist");
    return nullptr;
}
} // namespace motion_internal
