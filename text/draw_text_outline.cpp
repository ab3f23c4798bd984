/*
 * Draws the text four times in the outline colour, shifted along the diagonals, then once in its
 * own colour, which must come last to lie on top.
 */
#include "text/draw_text_outline.h"

#include "engine/gfx/draw_state.h"
#include "engine/gfx/draw_text.h"

void draw_text_outline_t(double x, double y, const std::string& text, int colour, int outline_colour,
                         double scale, double angle) {
    std::string lines = text;
    for (char& c : lines)
        if (c == '#') c = '\n';
    draw_set_colour(outline_colour);
    constexpr int offsets[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // The shifts are not multiplied by scale, so the outline stays equally thin for large text.
    for (const auto& d : offsets)
        draw_text_transformed(x + d[0], y + d[1], lines, scale, scale, angle);
    draw_set_colour(colour);
    draw_text_transformed(x, y, lines, scale, scale, angle);
}
