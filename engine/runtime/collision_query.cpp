/*
 * Answers shape queries in two stages. Each first settles the question on bounding boxes, and goes
 * on to pixels only if that passes and a precise mask is involved. The pixel stage is confined to
 * the region the box stage left over, which bounds its cost. An empty box meets nothing.
 */
#include "engine/runtime/collision_query.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/sprite.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/collision_mask.h"

namespace {
bool empty(const BBox& b) { return b.right <= b.left || b.bottom <= b.top; }
// Skeletal sprites are left out and so stay with their box.
bool is_precise(const Instance& i) {
    const int spr = i.mask_index >= 0 ? i.mask_index : i.sprite_index;
    return sprite_exists(spr) && !sprite_is_skeletal(spr) && sprite_mask_kind(spr) == SpriteMask::precise;
}
} // namespace

bool instance_holds_point(const Instance& inst, double px, double py) {
    // Passing false doesn't rule pixels out: instance_point_hit still uses them for a precise
    // mask.
    return instance_point_hit(inst, px, py, false);
}

bool instances_meet(const Instance& a, const Instance& b) {
    const BBox ba = a.bbox(), bb = b.bbox();
    if (empty(ba) || empty(bb)) return false;
    const double l = std::max(ba.left, bb.left), t = std::max(ba.top, bb.top);
    const double r = std::min(ba.right, bb.right), bt = std::min(ba.bottom, bb.bottom);
    // Boxes that only touch don't meet: a right edge at 10 against a left edge at 10 leaves no
    // width.
    if (r <= l || bt <= t) return false;
    const bool pa = is_precise(a), pb = is_precise(b);
    if (!pa && !pb) return true;
    if (pa && pb) return collision_mask_instance(a, b);
    // One mask of pixels against a box: some opaque pixel inside the shared box.
    const Instance& p = pa ? a : b;
    for (double y = std::floor(t) + 0.5; y < bt; y += 1)
        for (double x = std::floor(l) + 0.5; x < r; x += 1)
            if (collision_mask_point(p, x, y)) return true;
    return false;
}

bool instance_meets_circle(const Instance& inst, double cx, double cy, double r) {
    const BBox b = inst.bbox();
    if (empty(b) || r < 0) return false;
    // The box point nearest to the centre decides. For a box from 0 to 10 both ways and a circle
    // at (13, 5) with radius 3, it is (10, 5) at distance 3, which still meets.
    const double nx = std::clamp(cx, b.left, b.right), ny = std::clamp(cy, b.top, b.bottom);
    if (std::hypot(nx - cx, ny - cy) > r) return false;
    if (!is_precise(inst)) return true;
    // Scan only where the circle's bounding square overlaps the box.
    const double l = std::max(b.left, cx - r), t = std::max(b.top, cy - r);
    const double rt = std::min(b.right, cx + r), bt = std::min(b.bottom, cy + r);
    for (double y = std::floor(t) + 0.5; y < bt; y += 1)
        for (double x = std::floor(l) + 0.5; x < rt; x += 1)
            if (std::hypot(x - cx, y - cy) <= r && collision_mask_point(inst, x, y)) return true;
    return false;
}

bool instance_meets_line(const Instance& inst, double x1, double y1, double x2, double y2) {
    const BBox b = inst.bbox();
    if (empty(b)) return false;
    // Clip the segment to the box (Liang-Barsky); what is left is the part to test by pixels.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this side: it is either wholly outside or not limited by
        // it, and dividing by zero is avoided.
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        // For a box from 0 to 10 and a segment from (-5, 5) to (15, 5), the left side gives -5 /
        // -20 = 0.25 and the right 15 / 20 = 0.75, so the middle half remains. A negative p enters
        // the box and raises t0; a positive one leaves it and lowers t1.
        const double r = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        // Leaving before entering means a miss; equality passes, so touching a corner counts.
        if (t0 > t1) return false;
    }
    if (!is_precise(inst)) return true;
    return collision_mask_line(inst, x1 + dx * t0, y1 + dy * t0, x1 + dx * t1, y1 + dy * t1);
}
