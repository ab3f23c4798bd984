#pragma once
// Texts as sprites: one frame, white letters on a transparent picture (the letters' shape in
// alpha), origin at the centre of the box around the letters. The caller owns the sprite and
// tints it when drawing.
#include <optional>
#include <string>

// Without a size there is nothing to render: -1.
int _text_to_sprite(const std::string& text);
// A negative max_width is taken as 0 (no wrapping). An empty text gives a 1 x 1 transparent sprite.
int _text_to_sprite(const std::string& text, double size, int style = 0, double max_width = 0);

// The text rendered at size, then 2 smaller at a time until it fits max_w by max_h; the rejected
// sprites are freed. Without max_w the text is rendered once, unfitted. The size stops going down
// at qel_resize_min_size, and the sprite of that size is kept even if it does not fit.
int qel_resize(double size, const std::string& text, int style, std::optional<double> max_w = std::nullopt,
               double max_h = 1000);
inline constexpr double qel_resize_min_size = 8;

// Moves a text sprite's origin: 0 left (top), 1 centre, 2 right (bottom) of the whole picture.
void text_sprite_align(int spr, int halign, int valign);
