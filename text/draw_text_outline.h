#pragma once
// Engine-font text with a one-pixel outline; a "#" in the text breaks the line.
#include <string>

// Leaves the draw colour at colour.
void draw_text_outline_t(double x, double y, const std::string& text, int colour, int outline_colour,
                         double scale, double angle);
