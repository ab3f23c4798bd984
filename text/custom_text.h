#pragma once
// A text shown as its language wants it: a rendered text sprite for the languages the engine
// fonts cannot lay out well, the plain string drawn with an engine font for the others.
#include <optional>
#include <string>
#include <variant>

struct CustomText {
    double max_width = 0; // wrap width of the engine-font drawing
    int color = 16777215;
    int font = -1;                       // -1: the current font
    std::variant<std::string, int> text; // the string, or the text sprite it owns
};

// "hi", "ar", "fa", "es", "pl", "tr", "uk", "pt": the languages shown as text sprites.
bool text_lang_rendered(const std::string& lang);

// An empty optional takes the default; lang defaults to the current language.
CustomText customText_create(const std::string& text, std::optional<double> max_w = std::nullopt,
                             std::optional<double> size = std::nullopt,
                             std::optional<int> style = std::nullopt,
                             std::optional<int> colour = std::nullopt,
                             std::optional<std::string> lang = std::nullopt,
                             std::optional<int> font = std::nullopt);
// The string at (x, y + 3 scale), or the sprite at (x, y); a freed sprite draws nothing.
void customText_draw(const CustomText& rec, double x, double y, double scale = 1, double sep = -1,
                     double sprite_scale = 1, double alpha = 1);
// Frees the record's sprite, if it has one.
void customText_destroy(CustomText& rec);
