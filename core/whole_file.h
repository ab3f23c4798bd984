#pragma once
// Whole-file text in the save area, for the games' own save files ("healplatf.sav").
#include <string>

#include <nlohmann/json_fwd.hpp>

// The file's first line without its line break; the default when the file does not exist.
std::string read_file(const std::string& path, const std::string& def = "");
// The file becomes a single blank.
void write_file(const std::string& path);
// The file becomes the value as text (texts as they are, whole numbers without a fraction), with
// no line break added.
void write_file(const std::string& path, const nlohmann::json& value);
