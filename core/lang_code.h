#pragma once
// Language codes as the game keeps them: "XX" (none chosen yet), "en", or a language pack's folder
// name. A code read from a saved file names a folder, so it is checked before use.
#include <string>

// "XX", or two or three lower-case letters with an optional region ("pt-br", "zh_TW").
bool lang_code_valid(const std::string& code);
