/*
 * Keeps JSON values in one map that lives until the program ends, with store() as the only way to
 * it.
 */
#include "engine/runtime/globals.h"

#include <unordered_map>

#include "engine/io/json.h"

namespace {
std::unordered_map<std::string, nlohmann::json>& store() {
    static std::unordered_map<std::string, nlohmann::json> s;
    return s;
}
} // namespace

bool variable_global_exists(const std::string& name) { return store().count(name) > 0; }
nlohmann::json variable_global_get(const std::string& name) {
    // Looks up with find because operator[] would add a null entry, and variable_global_exists
    // would then report it.
    auto it = store().find(name);
    return it == store().end() ? nlohmann::json() : it->second;
}
void variable_global_set(const std::string& name, nlohmann::json value) { store()[name] = std::move(value); }
void variable_global_clear_all() { store().clear(); }
