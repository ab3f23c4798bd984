#pragma once
// JSON through nlohmann-json without exceptions reaching the game.
#include <string>

#include <nlohmann/json_fwd.hpp>

// The parsed value, or null with ok false for text that is no JSON.
nlohmann::json json_parse_safe(const std::string &text, bool &ok);
// One line of JSON; bad UTF-8 in texts is replaced rather than thrown.
std::string json_dump_safe(const nlohmann::json &j);
