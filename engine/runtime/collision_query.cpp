#include "engine/runtime/collision_query.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/sprite.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/collision_mask.h"

namespace {
bool empty(const BBox& b) { return b.right <= b.left || b.bottom <= b.top; }
bool is_precise(const Instance& i) {
    const int spr = i.mask_index >= 0 ? i.mask_index : i.sprite_index;
    return sprite_exists(spr) && !sprite_is_skeletal(spr) && sprite_mask_kind(spr) == SpriteMask::precise;
}
} // namespace

bool instance_holds_point(const Instance& inst, double px, double py) {
    return instance_point_hit(inst, px, py, false);
}

bool instances_meet(const Instance& a, const Instance& b) {
    const BBox ba = a.bbox(), bb = b.bbox();
    if (empty(ba) || empty(bb)) return false;
    const double l = std::max(ba.left, bb.left), t = std::max(ba.top, bb.top);
    const double r = std::min(ba.right, bb.right), bt = std::min(ba.bottom, bb.bottom);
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
    const double nx = std::clamp(cx, b.left, b.right), ny = std::clamp(cy, b.top, b.bottom);
    if (std::hypot(nx - cx, ny - cy) > r) return false;
    if (!is_precise(inst)) return true;
    const double l = std::max(b.left, cx - r), t = std::max(b.top, cy - r);
    const double rt = std::min(b.right, cx + r), bt = std::min(b.bottom, cy + r);
    for (double y = std::floor(t) + 0.5; y < bt; y += 1)
        for (double x = std::floor(l) + 0.5; x < rt; x += 1)
            if (std::hypot(x - cx, y - cy) <= r && collision_mask_point(inst, x, y)) return true;
    return false;
}
