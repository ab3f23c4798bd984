/*
 * Holds the draw colour and alpha, clears the target, and turns corner points into batched
 * triangles. The setters only change two file-level values; draw_colour_packed reads them when
 * called, so a change reaches later vertices and not those already batched. The emit functions
 * take their colours as arguments and leave that state alone.
 */
#include "engine/gfx/draw_state.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/quad.h"
#include "engine/gfx/texture_store.h"

namespace {
int colour = 0xFFFFFF;
double alpha = 1;
} // namespace

void draw_set_colour(int col) { colour = col & 0xFFFFFF; }
int draw_get_colour() { return colour; }
void draw_set_alpha(double a) { alpha = std::clamp(a, 0.0, 1.0); }
double draw_get_alpha() { return alpha; }

void draw_clear(int col) { draw_clear_alpha(col, 1); }

void draw_clear_alpha(int col, double a) {
    using namespace gfx_internal;
    // Batched geometry goes out before the clear; flushed afterwards, it would be drawn over the
    // cleared target.
    batch_flush();
    renderer_bind_target();
    bool m[4];
    // glClear obeys the colour mask, so the mask is opened fully and then restored.
    renderer_colour_mask(m);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Red sits in the low byte: 0x0000FF clears to red, 0xFF0000 to blue.
    glClearColor((col & 255) / 255.0f, ((col >> 8) & 255) / 255.0f, ((col >> 16) & 255) / 255.0f,
                 float(std::clamp(a, 0.0, 1.0)));
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(m[0], m[1], m[2], m[3]);
}

namespace gfx_internal {
uint32_t draw_colour_packed() { return pack_colour(colour, alpha); }

void emit_quad_colours(int tex, const Pt c[4], const float uv[4], const uint32_t col[4]) {
    Vertex v[4] = {
        {float(c[0].x), float(c[0].y), uv[0], uv[1], col[0]},
        {float(c[1].x), float(c[1].y), uv[2], uv[1], col[1]},
        {float(c[2].x), float(c[2].y), uv[2], uv[3], col[2]},
        {float(c[3].x), float(c[3].y), uv[0], uv[3], col[3]},
    };
    // Both triangles share the diagonal from corner 0 to corner 2, so corners must run in order
    // around the quad.
    Vertex tri[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
    batch_add(tex, Prim::triangles, tri, 6);
}

void emit_quad(int tex, const Pt c[4], const float uv[4], uint32_t col) {
    const uint32_t cols[4] = {col, col, col, col};
    emit_quad_colours(tex, c, uv, cols);
}

void emit_triangle(Pt a, Pt b, Pt c, uint32_t ca, uint32_t cb, uint32_t cc) {
    Vertex v[3] = {
        {float(a.x), float(a.y), 0, 0, ca},
        {float(b.x), float(b.y), 0, 0, cb},
        {float(c.x), float(c.y), 0, 0, cc},
    };
    batch_add(white_texture(), Prim::triangles, v, 3);
}
} // namespace gfx_internal
