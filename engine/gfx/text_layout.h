#pragma once
// Line breaking and drawing of one text in one face.
#include <string>
#include <vector>

#include "engine/gfx/font_faces.h"
#include "engine/gfx/text_render.h"

namespace gfx_internal {
struct TextLayout {
    ChosenFont face;
    std::vector<std::string> lines;
    std::vector<int> widths;
    int w = 1, h = 1;
    int step = 0; // from one line's top to the next one's
};
enum class Align { natural, left, centre, right };

// sep: the line step in pixels; 0 or below takes the face's own.
TextLayout text_layout(const FontSpec& spec, const std::string& text, double max_width, double sep);
TextImage text_rasterise(const TextLayout& layout, Align align);
} // namespace gfx_internal
