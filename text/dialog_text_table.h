#pragma once
// The dialog texts built into the game: per key one value per language column.
#include <array>

inline constexpr int dialog_text_key_count = 29;
inline constexpr int dialog_text_lang_count = 19;
// The columns, in the order a language code is matched against them.
inline constexpr std::array<const char*, dialog_text_lang_count> dialog_text_langs = {
    "ru", "en", "ar", "de", "es", "fa", "fr", "hi", "id", "it",
    "nl", "pl", "pt", "ro", "th", "tr", "uk", "vi", "zh"};
inline constexpr int dialog_text_english = 1; // also the column of every code without its own

struct DialogTextRow {
    const char* key;
    std::array<const char*, dialog_text_lang_count> values;
};

extern const std::array<DialogTextRow, dialog_text_key_count> dialog_text_rows;
