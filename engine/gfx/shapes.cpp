/*
 * Turns rectangles, circles, lines and triangles into coloured quads and triangles handed to the
 * quad layer. Quads sample the white texture, so their vertex colours decide what shows. Both
 * rectangle calls build four corner colours and meet in one helper that sorts the coordinates and
 * picks fill or outline. The colour and alpha come from the shared draw state at the moment of
 * each call.
 */
#include "engine/gfx/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/quad.h"
#include "engine/gfx/texture_store.h"

using namespace gfx_internal;

namespace {
// A rectangle of zero size: all corners of a quad sample the same point of the white texture.
const float no_uv[4] = {0, 0, 0, 0};

void fill_rect(double x1, double y1, double x2, double y2, const uint32_t cols[4]) {
    Pt c[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    emit_quad_colours(white_texture(), c, no_uv, cols);
}

// cols runs top-left, top-right, bottom-right, bottom-left for the sorted rectangle. Sorting here
// moves only the coordinates, so a caller with differing colours must reorder them first.
void rect(double x1, double y1, double x2, double y2, const uint32_t cols[4], bool outline) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (!outline) {
        fill_rect(x1, y1, x2, y2, cols);
        return;
    }
    // Four bands one unit wide along the inside of the edges.
    double w = std::min(1.0, x2 - x1), h = std::min(1.0, y2 - y1);
    // Each band keeps its edge's two corner colours constant across its thickness, so the gradient
    // runs only along the edge.
    const uint32_t top[4] = {cols[0], cols[1], cols[1], cols[0]};
    const uint32_t bottom[4] = {cols[3], cols[2], cols[2], cols[3]};
    const uint32_t left[4] = {cols[0], cols[0], cols[3], cols[3]};
    const uint32_t right[4] = {cols[1], cols[1], cols[2], cols[2]};
    fill_rect(x1, y1, x2, y1 + h, top);
    // The side bands fit between top and bottom, so translucent corners are not blended twice. For
    // (0, 0, 4, 4) the top covers y 0 to 1, the sides 1 to 3 and the bottom 3 to 4. At height 2
    // the sides vanish, and at height 1 only the top is drawn.
    if (y2 - h > y1 + h) {
        fill_rect(x1, y1 + h, x1 + w, y2 - h, left);
        fill_rect(x2 - w, y1 + h, x2, y2 - h, right);
    }
    if (y2 - h > y1) fill_rect(x1, y2 - h, x2, y2, bottom);
}
} // namespace

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    uint32_t c = draw_colour_packed();
    const uint32_t cols[4] = {c, c, c, c};
    rect(x1, y1, x2, y2, cols, outline);
}

void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
                           bool outline) {
    double a = draw_get_alpha();
    uint32_t cols[4] = {pack_colour(c1, a), pack_colour(c2, a), pack_colour(c3, a), pack_colour(c4, a)};
    // Swapped corners keep their colours on the corners they were given for.
    if (x1 > x2) {
        // With x1 = 10 and x2 = 0, c1 was given for x = 10, which becomes the right side once
        // sorted, so it moves to the top-right slot.
        std::swap(cols[0], cols[1]);
        std::swap(cols[2], cols[3]);
    }
    if (y1 > y2) {
        std::swap(cols[0], cols[3]);
        std::swap(cols[1], cols[2]);
    }
    rect(x1, y1, x2, y2, cols, outline);
}

void draw_circle(double x, double y, double r, bool outline) {
    r = std::fabs(r);
    // Segments grow with the radius within limits: radius 20 gives 15, raised to 24; radius 100
    // gives 75; radius 200 gives 150, cut to 128.
    int n = std::clamp(int(std::ceil(r * 0.75)), 24, 128);
    uint32_t c = draw_colour_packed();
    const double step = 2 * 3.14159265358979323846 / n;
    for (int i = 0; i < n; ++i) {
        double a0 = i * step, a1 = (i + 1) * step;
        Pt p0{x + r * std::cos(a0), y + r * std::sin(a0)}, p1{x + r * std::cos(a1), y + r * std::sin(a1)};
        if (!outline) {
            emit_triangle({x, y}, p0, p1, c, c, c);
        } else {
            // The inner radius stops at zero, so a circle of radius 1 or less comes out filled
            // even as an outline.
            double ri = std::max(0.0, r - 1);
            Pt q0{x + ri * std::cos(a0), y + ri * std::sin(a0)},
                q1{x + ri * std::cos(a1), y + ri * std::sin(a1)};
            emit_triangle(p0, p1, q1, c, c, c);
            emit_triangle(p0, q1, q0, c, c, c);
        }
    }
}

void draw_line(double x1, double y1, double x2, double y2) { draw_line_width(x1, y1, x2, y2, 1); }

void draw_line_width(double x1, double y1, double x2, double y2, double w) {
    double dx = x2 - x1, dy = y2 - y1;
    double len = std::hypot(dx, dy);
    // A line without length has no direction, and the division below would be by zero.
    if (len == 0) return;
    // Half the width along the normal, so the line is centred on its path: (0, 0) to (10, 0) with
    // width 2 covers y -1 to 1. The ends are not extended.
    double nx = -dy / len * w / 2, ny = dx / len * w / 2;
    Pt c[4] = {{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}};
    emit_quad(white_texture(), c, no_uv, draw_colour_packed());
}

void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
    uint32_t c = draw_colour_packed();
    if (!outline) {
        emit_triangle({x1, y1}, {x2, y2}, {x3, y3}, c, c, c);
        return;
    }
    draw_line(x1, y1, x2, y2);
    draw_line(x2, y2, x3, y3);
    draw_line(x3, y3, x1, y1);
}
