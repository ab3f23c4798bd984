#pragma once
// Quads and triangles into the batch, for the drawing functions.
#include <cstdint>

#include "engine/gfx/renderer.h"

namespace gfx_internal {
struct Pt {
    double x, y;
};
// Corners top-left, top-right, bottom-right, bottom-left; uv as left, top, right, bottom.
void emit_quad(int tex, const Pt c[4], const float uv[4], uint32_t col);
void emit_quad_colours(int tex, const Pt c[4], const float uv[4], const uint32_t col[4]);
void emit_triangle(Pt a, Pt b, Pt c, uint32_t ca, uint32_t cb, uint32_t cc);
uint32_t draw_colour_packed(); // draw colour with draw alpha
} // namespace gfx_internal
