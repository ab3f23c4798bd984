#include "engine/runtime/collision.h"

#include <cmath>

#include "engine/gfx/sprite.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/maths.h"

bool instance_point_hit(const Instance& inst, double px, double py, bool precise) {
    const BBox b = inst.bbox();
    if (b.right <= b.left || b.bottom <= b.top) return false;
    if (px < b.left || px >= b.right || py < b.top || py >= b.bottom) return false;
    const int mask = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
    if (!precise || !sprite_exists(mask) || sprite_is_skeletal(mask)) return true;
    if (inst.image_xscale == 0 || inst.image_yscale == 0) return false;
    // Back from the room into the frame: undo the rotation, then the scale.
    const double c = dcos(inst.image_angle), s = dsin(inst.image_angle);
    const double dx = px - inst.x, dy = py - inst.y;
    const double lx = (dx * c - dy * s) / inst.image_xscale, ly = (dx * s + dy * c) / inst.image_yscale;
    const int fx = static_cast<int>(std::floor(lx + sprite_get_xoffset(mask)));
    const int fy = static_cast<int>(std::floor(ly + sprite_get_yoffset(mask)));
    return sprite_pixel_opaque(mask, inst.image_index, fx, fy);
}
