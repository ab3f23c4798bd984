/*
 * Tests masks pixel by pixel through one shared transform. placed() gathers an instance's
 * position, scale, rotation and origin, and hits() takes a room point back into the picture to
 * look up its pixel. The line and instance tests repeat that lookup over sample points, so they
 * inherit its rounding and its handling of flips.
 */
#include "engine/runtime/collision_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_mask.h"
#include "engine/runtime/instance.h"

namespace {
int mask_sprite(const Instance& i) { return i.mask_index >= 0 ? i.mask_index : i.sprite_index; }

struct Placed {
    int spr = -1;
    double frame = 0, x = 0, y = 0, xs = 1, ys = 1, c = 1, s = 0, xoff = 0, yoff = 0;
    int w = 0, h = 0;
    bool ok = false;
};

Placed placed(const Instance& i) {
    Placed p;
    p.spr = mask_sprite(i);
    // A zero scale would make hits() divide by zero; ok stays false and callers report no hit.
    if (!sprite_has_mask(p.spr) || i.image_xscale == 0 || i.image_yscale == 0) return p;
    const double a = i.image_angle * M_PI / 180;
    p.frame = i.image_index;
    p.x = i.x;
    p.y = i.y;
    p.xs = i.image_xscale;
    p.ys = i.image_yscale;
    p.c = std::cos(a);
    p.s = std::sin(a);
    p.xoff = sprite_get_xoffset(p.spr);
    p.yoff = sprite_get_yoffset(p.spr);
    p.w = sprite_get_width(p.spr);
    p.h = sprite_get_height(p.spr);
    p.ok = true;
    return p;
}

// Undo the rotation (counterclockwise on screen), then the scale, then the origin.
bool hits(const Placed& p, double px, double py) {
    const double dx = px - p.x, dy = py - p.y;
    // At 90 degrees and scale 1, a point 10 above the position (dx 0, dy -10) gives lx = 10 + xoff
    // and ly = yoff: the picture's right side points up.
    const double lx = (dx * p.c - dy * p.s) / p.xs + p.xoff;
    const double ly = (dx * p.s + dy * p.c) / p.ys + p.yoff;
    // Floor, not a bare cast, which would turn -0.5 into 0 and let a point just outside the
    // picture read its first column.
    return sprite_mask_pixel(p.spr, p.frame, int(std::floor(lx)), int(std::floor(ly)));
}

// The room box the placed frame covers.
void room_box(const Placed& p, double& l, double& t, double& r, double& b) {
    // Starts inside out so that the first corner replaces all four limits.
    l = t = 1e300;
    r = b = -1e300;
    const double cx[2] = {-p.xoff, p.w - p.xoff}, cy[2] = {-p.yoff, p.h - p.yoff};
    for (double u : cx)
        for (double v : cy) {
            const double sx = u * p.xs, sy = v * p.ys;
            // The exact inverse of the mapping in hits(); change both together. All four corners
            // count, since rotation or a negative scale can make any of them the extreme.
            const double rx = p.x + sx * p.c + sy * p.s, ry = p.y - sx * p.s + sy * p.c;
            l = std::min(l, rx);
            r = std::max(r, rx);
            t = std::min(t, ry);
            b = std::max(b, ry);
        }
}
} // namespace

bool collision_mask_point(const Instance& inst, double px, double py) {
    const Placed p = placed(inst);
    return p.ok && hits(p, px, py);
}

bool collision_mask_line(const Instance& inst, double x1, double y1, double x2, double y2) {
    const Placed p = placed(inst);
    if (!p.ok) return false;
    // A segment 3 long gets n = 6, hence 7 samples. The minimum of 1 keeps a zero-length segment
    // from dividing by zero below.
    const int n = std::max(1, int(std::ceil(std::hypot(x2 - x1, y2 - y1) * 2)));
    for (int k = 0; k <= n; ++k) {
        const double t = double(k) / n;
        if (hits(p, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)) return true;
    }
    return false;
}

bool collision_mask_instance(const Instance& a, const Instance& b) {
    const Placed pa = placed(a), pb = placed(b);
    if (!pa.ok || !pb.ok) return false;
    double l1, t1, r1, b1, l2, t2, r2, b2;
    room_box(pa, l1, t1, r1, b1);
    room_box(pb, l2, t2, r2, b2);
    const double l = std::max(l1, l2), t = std::max(t1, t2), r = std::min(r1, r2), bt = std::min(b1, b2);
    if (r <= l || bt <= t) return false;
    // Samples sit at pixel centres: an overlap from 2 to 4 is tested at 2.5 and 3.5.
    for (double y = std::floor(t) + 0.5; y < bt; y += 1)
        for (double x = std::floor(l) + 0.5; x < r; x += 1)
            if (hits(pa, x, y) && hits(pb, x, y)) return true;
    return false;
}
