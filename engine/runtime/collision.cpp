/*
 * Tests a point in steps of rising cost: the box, the mask's kind, then the pixels.
 */
#include "engine/runtime/collision.h"

#include "engine/gfx/sprite.h"
#include "engine/runtime/collision_mask.h"
#include "engine/runtime/instance.h"

bool instance_point_hit(const Instance& inst, double px, double py, bool precise) {
    const BBox b = inst.bbox();
    if (b.right <= b.left || b.bottom <= b.top) return false;
    // A box from 0 to 10 holds 0 but not 10, so boxes side by side never share a point.
    if (px < b.left || px >= b.right || py < b.top || py >= b.bottom) return false;
    const int mask = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
    if (sprite_mask_kind(mask) == SpriteMask::manual_box) return true;
    // The sprite's own kind can turn the pixel test on, whatever the caller passed.
    if (sprite_mask_kind(mask) == SpriteMask::precise) precise = true;
    if (!precise || !sprite_exists(mask) || sprite_is_skeletal(mask)) return true;
    return collision_mask_point(inst, px, py);
}
