/*
 * Turns sprite frames into textured quads, either placed by origin with scale and rotation,
 * cropped, stretched, fitted to four corners or tiled. The plain forms fill in white and the draw
 * alpha and pass on to the extended ones. Apart from skeletal sprites sent to the hook, each draw
 * first looks up its frame, which marks the set as used and counts it, and then emits corners in
 * the order top-left, top-right, bottom-right, bottom-left to match the uv rectangle.
 */
#include "engine/gfx/sprite_draw.h"

#include <cmath>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/quad.h"
#include "engine/gfx/sprite_store.h"
#include "engine/io/debug.h"

using namespace gfx_internal;

namespace {
// While no hook is set, draw_sprite and draw_sprite_ext draw nothing for skeletal sprites.
SkeletalDrawHook skeletal_hook;
// Counts successful frame lookups, not quads: a tiled draw adds one however many copies it emits,
// and draws through the skeletal hook add none.
long long frames_drawn = 0;

// Null means there is nothing to draw, and only a missing sprite is reported. The pointer leads
// into the sprite's frame list, so use it at once and do not keep it.
const AtlasRegion* frame_of(int spr, double frame, const char* fn) {
    SpriteData* d = sprite_data(spr);
    if (!d) {
        show_debug_message(std::string(fn) + ": no sprite " + std::to_string(spr));
        return nullptr;
    }
    int i = frame_index(spr, frame);
    if (i < 0) return nullptr;
    sprite_frames_touch(*d->frames);
    // Checked after the touch, so a set still waiting for its pixels is skipped for this draw but
    // already counts as used.
    if (d->frames->pending) return nullptr;
    ++frames_drawn;
    return &d->frames->frames[size_t(i)];
}

// The uv rectangle of a part of a frame given in its pixels.
void part_uv(const AtlasRegion& r, double l, double t, double w, double h, float uv[4]) {
    // The uv span of one frame pixel. For a frame 64 wide with u from 0.25 to 0.5, a part at l =
    // 16 with w = 32 gets u from 0.3125 to 0.4375.
    float du = (r.uv[2] - r.uv[0]) / float(r.w), dv = (r.uv[3] - r.uv[1]) / float(r.h);
    uv[0] = r.uv[0] + float(l) * du;
    uv[1] = r.uv[1] + float(t) * dv;
    uv[2] = r.uv[0] + float(l + w) * du;
    uv[3] = r.uv[1] + float(t + h) * dv;
}
} // namespace

void sprite_set_skeletal_draw_hook(SkeletalDrawHook hook) { skeletal_hook = std::move(hook); }
long long sprite_draw_count() { return frames_drawn; }

void draw_sprite(int spr, double frame, double x, double y) {
    draw_sprite_ext(spr, frame, x, y, 1, 1, 0, 0xFFFFFF, draw_get_alpha());
}

void draw_sprite_ext(int spr, double frame, double x, double y, double xscale, double yscale, double angle,
                     int col, double alpha) {
    SpriteData* d = sprite_data(spr);
    if (d && d->skeletal) {
        if (skeletal_hook) skeletal_hook(spr, frame, x, y, xscale, yscale, angle, col, alpha);
        return;
    }
    const AtlasRegion* r = frame_of(spr, frame, "draw_sprite");
    if (!r) return;
    double rad = angle * 3.14159265358979323846 / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    // Exact quarter turns keep pixel art on the pixel grid.
    if (std::fmod(angle, 90.0) == 0) {
        // cos of 90 degrees comes out as a tiny non-zero number, which would push corners slightly
        // off whole pixels.
        cs = std::round(cs);
        sn = std::round(sn);
    }
    // Edges relative to the origin, which stays fixed at (x, y): width 32, origin 16 and xscale 2
    // give -32 to 32. A negative scale swaps the edges and mirrors the picture.
    double l = -d->xoff * xscale, t = -d->yoff * yscale;
    double rr = (d->w - d->xoff) * xscale, b = (d->h - d->yoff) * yscale;
    // Counterclockwise on screen with y down.
    auto at = [&](double px, double py) { return Pt{x + px * cs + py * sn, y - px * sn + py * cs}; };
    Pt c[4] = {at(l, t), at(rr, t), at(rr, b), at(l, b)};
    emit_quad(r->tex, c, r->uv, pack_colour(col, alpha));
}

void draw_sprite_part(int spr, double frame, double left, double top, double w, double h, double x,
                      double y) {
    draw_sprite_part_ext(spr, frame, left, top, w, h, x, y, 1, 1, 0xFFFFFF, draw_get_alpha());
}

void draw_sprite_part_ext(int spr, double frame, double left, double top, double w, double h, double x,
                          double y, double xscale, double yscale, int col, double alpha) {
    const AtlasRegion* r = frame_of(spr, frame, "draw_sprite_part");
    if (!r) return;
    // Keep the part inside the frame; what is cut off on the left or top shifts the picture.
    double l = std::max(0.0, left), t = std::max(0.0, top);
    // With left = -4, w = 20 and xscale 2 on a frame at least 16 wide, columns 0 to 16 remain and
    // x moves right by 8, so the visible pixels land where the uncut part would put them.
    double rgt = std::min(double(r->w), left + w), bot = std::min(double(r->h), top + h);
    // Also rejects parts of zero or negative size.
    if (rgt <= l || bot <= t) return;
    x += (l - left) * xscale;
    y += (t - top) * yscale;
    float uv[4];
    part_uv(*r, l, t, rgt - l, bot - t, uv);
    double x2 = x + (rgt - l) * xscale, y2 = y + (bot - t) * yscale;
    Pt c[4] = {{x, y}, {x2, y}, {x2, y2}, {x, y2}};
    emit_quad(r->tex, c, uv, pack_colour(col, alpha));
}

void draw_sprite_stretched(int spr, double frame, double x, double y, double w, double h) {
    draw_sprite_stretched_ext(spr, frame, x, y, w, h, 0xFFFFFF, draw_get_alpha());
}

void draw_sprite_stretched_ext(int spr, double frame, double x, double y, double w, double h, int col,
                               double alpha) {
    const AtlasRegion* r = frame_of(spr, frame, "draw_sprite_stretched");
    if (!r) return;
    Pt c[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    emit_quad(r->tex, c, r->uv, pack_colour(col, alpha));
}

void draw_sprite_pos(int spr, double frame, double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4, double alpha) {
    const AtlasRegion* r = frame_of(spr, frame, "draw_sprite_pos");
    if (!r) return;
    Pt c[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    emit_quad(r->tex, c, r->uv, pack_colour(0xFFFFFF, alpha));
}

void draw_sprite_tiled(int spr, double frame, double x, double y) {
    const AtlasRegion* r = frame_of(spr, frame, "draw_sprite_tiled");
    if (!r) return;
    SpriteData* d = sprite_data(spr);
    double vx, vy, vw, vh;
    renderer_view(vx, vy, vw, vh);
    double w = d->w, h = d->h;
    double ox = x - d->xoff, oy = y - d->yoff;
    // Steps back by whole tiles to the last column starting at or before the view's left edge:
    // with ox = 10, w = 32 and vx = 0 it starts at -22. Copies stay aligned with the one whose
    // origin is at (x, y).
    double sx = ox + std::floor((vx - ox) / w) * w;
    double sy = oy + std::floor((vy - oy) / h) * h;
    uint32_t col = pack_colour(0xFFFFFF, draw_get_alpha());
    // The loops stop at the far edges of the view, so the last row and column may reach past them.
    for (double ty = sy; ty < vy + vh; ty += h)
        for (double tx = sx; tx < vx + vw; tx += w) {
            Pt c[4] = {{tx, ty}, {tx + w, ty}, {tx + w, ty + h}, {tx, ty + h}};
            emit_quad(r->tex, c, r->uv, col);
        }
}
