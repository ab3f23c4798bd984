#pragma once
// The text renderer the game's text sprites come from: a text, a size in pixels, a style and
// a wrap width in, white letters on a transparent picture out (the letters' shape in alpha).
//
// Style bits: 1 italic, 2 bold, 4 lines centred, 8 lines right-aligned, 16 underlined. Without
// 4 or 8, lines start at the left, or at the right for right-to-left scripts. So 6 is the
// ordinary centred bold text, 22 a link.
// A newline starts a line; with max_width above 0 lines are wrapped at spaces (and between
// CJK characters; a word wider than the width is cut between letters). Every line has the
// height of the face's line, so an empty text gives a 1-pixel-wide transparent line.
#include <cstdint>
#include <string>
#include <vector>

constexpr int text_style_italic = 1, text_style_bold = 2, text_style_centre = 4, text_style_right = 8,
              text_style_underline = 16;

struct TextImage {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba; // rows top first
};

TextImage text_render(const std::string& text, double size, int style, double max_width);

// The renderer holds one prepared text at a time.
bool text_prepare(const std::string& text, double size, int style, double max_width);
int text_prepared_width();
int text_prepared_height();
const TextImage& text_prepared_image();
// Writes the prepared text's pixels into the current target with (x, y) its top-left.
void text_draw_prepared(double x = 0, double y = 0);

// A one-frame sprite of the rendered text, origin (0, 0).
int sprite_from_text(const std::string& text, double size, int style, double max_width);

// Chooses the family of the texts that follow ("Roboto" maps to Noto Sans); an unknown
// name keeps the current family and answers false.
bool text_select_family(const std::string& name);
std::string text_family();
