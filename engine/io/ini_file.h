#pragma once
// One INI file open at a time, as the game uses it: open, read or write keys, close (which writes
// the file atomically when something changed). A missing file opens empty.
#include <string>

// Opening while another file is open closes that one first.
bool ini_open(const std::string &path);
// Writes the file when it was changed; false when no file is open or the write failed.
bool ini_close();

std::string ini_read_string(const std::string &section, const std::string &key, const std::string &def);
// A value that is no number reads as the default.
double ini_read_real(const std::string &section, const std::string &key, double def);
void ini_write_string(const std::string &section, const std::string &key, const std::string &value);
void ini_write_real(const std::string &section, const std::string &key, double value);
bool ini_key_exists(const std::string &section, const std::string &key);
bool ini_section_exists(const std::string &section);
