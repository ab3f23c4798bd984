/*
 * Reads a text or number member of a JSON answer, giving a fallback when the answer is no object,
 * the key is absent or the kind differs.
 */
#pragma once
// Reading the members of an async answer without trusting their kinds.
#include <string>

#include "engine/io/json.h"

inline std::string async_text(const nlohmann::json& map, const char* key) {
    if (!map.is_object()) return "";
    auto it = map.find(key);
    return it != map.end() && it->is_string() ? it->get<std::string>() : "";
}

inline double async_number(const nlohmann::json& map, const char* key, double def = 0) {
    if (!map.is_object()) return def;
    auto it = map.find(key);
    if (it == map.end()) return def;
    if (it->is_number()) return it->get<double>();
    // Booleans count as 1 or 0; numeric text gives def.
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    return def;
}
