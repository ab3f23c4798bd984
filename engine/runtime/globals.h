#pragma once
// Values kept under a computed name (the sprite loaders' by-name store).
#include <string>

#include <nlohmann/json_fwd.hpp>

bool variable_global_exists(const std::string& name);
nlohmann::json variable_global_get(const std::string& name); // null when absent
void variable_global_set(const std::string& name, nlohmann::json value);
void variable_global_clear_all();
