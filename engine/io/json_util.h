#pragma once
// JSON through nlohmann-json without exceptions reaching the game.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Deeper documents are refused by every reader of outside JSON: a value nested that deep is no
// save, setting or answer of ours, and copying or printing one would exhaust the stack.
inline constexpr int json_depth_limit = 256;

// Whether the text nests arrays and objects at most `limit` deep (brackets inside strings do not
// count). Scans without recursion, so any text can be checked.
bool json_depth_within(std::string_view text, int limit = json_depth_limit);
// The parsed value, or null with ok false for text that is no JSON or nests too deep.
nlohmann::json json_parse_safe(const std::string &text, bool &ok);
// One line of JSON; bad UTF-8 in texts is replaced rather than thrown.
std::string json_dump_safe(const nlohmann::json &j);
