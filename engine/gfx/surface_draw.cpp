/*
 * Draws a surface's texture as a single quad: whole and transformed, cut to a rectangle, or
 * stretched to a size. The plain forms hand over to their ext forms, which first get the surface
 * from drawable and draw nothing when it returns null. They then work out four corners and a UV
 * rectangle (left, top, right, bottom) and pass both to emit_quad with the packed colour.
 */
#include "engine/gfx/surface_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/quad.h"
#include "engine/gfx/surface_store.h"
#include "engine/io/debug.h"

using namespace gfx_internal;

namespace {
SurfaceData* drawable(int s, const char* fn) {
    SurfaceData* d = surface_data(s);
    if (!d) {
        show_debug_message(std::string(fn) + ": no surface " + std::to_string(s));
        return nullptr;
    }
    // A surface cannot be read while it is being drawn into.
    if (target_is(s)) {
        show_debug_message(std::string(fn) + ": surface " + std::to_string(s) + " is the target");
        return nullptr;
    }
    return d;
}
} // namespace

void draw_surface(int s, double x, double y) {
    draw_surface_ext(s, x, y, 1, 1, 0, 0xFFFFFF, draw_get_alpha());
}

void draw_surface_ext(int s, double x, double y, double xs, double ys, double angle, int col, double alpha) {
    SurfaceData* d = drawable(s, "draw_surface");
    if (!d) return;
    double rad = angle * 3.14159265358979323846 / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    // At quarter turns cos and sin leave tiny residues instead of exact zeros, so rounding to -1,
    // 0 or 1 keeps the edges straight.
    if (std::fmod(angle, 90.0) == 0) {
        cs = std::round(cs);
        sn = std::round(sn);
    }
    // Scales about the top-left corner, then rotates. With y growing downwards a positive angle
    // turns anticlockwise: at 90 degrees the point (10, 0) lands at (x, y - 10).
    auto at = [&](double px, double py) {
        px *= xs;
        py *= ys;
        return Pt{x + px * cs + py * sn, y - px * sn + py * cs};
    };
    Pt c[4] = {at(0, 0), at(d->w, 0), at(d->w, d->h), at(0, d->h)};
    const float uv[4] = {0, 0, 1, 1};
    emit_quad(d->tex, c, uv, pack_colour(col, alpha));
}

void draw_surface_part(int s, double left, double top, double w, double h, double x, double y) {
    draw_surface_part_ext(s, left, top, w, h, x, y, 1, 1, 0xFFFFFF, draw_get_alpha());
}

void draw_surface_part_ext(int s, double left, double top, double w, double h, double x, double y, double xs,
                           double ys, int col, double alpha) {
    SurfaceData* d = drawable(s, "draw_surface_part");
    if (!d) return;
    double l = std::max(0.0, left), t = std::max(0.0, top);
    double r = std::min(double(d->w), left + w), b = std::min(double(d->h), top + h);
    if (r <= l || b <= t) return;
    // Cutting the source at an edge must move the destination too, or the rest would slide. With
    // left = -4 and xs = 2, l is 0 and x moves by 8.
    x += (l - left) * xs;
    y += (t - top) * ys;
    const float uv[4] = {float(l / d->w), float(t / d->h), float(r / d->w), float(b / d->h)};
    double x2 = x + (r - l) * xs, y2 = y + (b - t) * ys;
    Pt c[4] = {{x, y}, {x2, y}, {x2, y2}, {x, y2}};
    emit_quad(d->tex, c, uv, pack_colour(col, alpha));
}

void draw_surface_stretched(int s, double x, double y, double w, double h) {
    draw_surface_stretched_ext(s, x, y, w, h, 0xFFFFFF, draw_get_alpha());
}

void draw_surface_stretched_ext(int s, double x, double y, double w, double h, int col, double alpha) {
    SurfaceData* d = drawable(s, "draw_surface_stretched");
    if (!d) return;
    const float uv[4] = {0, 0, 1, 1};
    Pt c[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    emit_quad(d->tex, c, uv, pack_colour(col, alpha));
}
