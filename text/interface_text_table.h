#pragma once
// The interface texts built into the game: per key an English text and one text per language.
#include <array>

inline constexpr int interface_text_key_count = 15;
// The languages of the table, in the order of each row's texts.
inline constexpr std::array<const char*, 16> interface_text_langs = {
    "ru", "ar", "zh", "es", "pt", "fr", "de", "hi", "id", "it", "pl", "th", "tr", "vi", "fa", "uk"};

struct InterfaceTextRow {
    const char* key;
    const char* en;
    std::array<const char*, 16> texts; // in the order of interface_text_langs; "" is a real text
};

extern const std::array<InterfaceTextRow, interface_text_key_count> interface_text_rows;
