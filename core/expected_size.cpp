#include "core/expected_size.h"

#include <map>
#include <tuple>

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/instance.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_instance.h"

namespace {
// One box per size and origin, kept for the run: copies of spr_gear, laid around its origin as the
// real picture lies around its own.
std::map<std::tuple<int, int, int, int>, int> boxes;

int sized_box(int w, int h, int rx, int ry) {
    const auto key = std::make_tuple(w, h, rx, ry);
    if (auto it = boxes.find(key); it != boxes.end() && sprite_exists(it->second)) return it->second;
    const int spr = sprite_duplicate(spr_gear);
    const int ox = static_cast<int>(sprite_get_xoffset(spr)), oy = static_cast<int>(sprite_get_yoffset(spr));
    sprite_collision_mask(spr, SpriteMask::manual_box, ox - rx, oy - ry, ox + (w - rx), oy + (h - ry));
    boxes[key] = spr;
    return spr;
}

bool is_sized_box(int spr) {
    for (const auto& [size, box] : boxes)
        if (box == spr) return true;
    return false;
}
} // namespace

void expect_sprite_size(Instance& inst, int w, int h, int ox, int oy) {
    // No picture at all is what some loaders give for a file that could not be read.
    if (sprite_is_placeholder(inst.sprite_index) || !sprite_exists(inst.sprite_index))
        inst.mask_index = sized_box(w, h, ox < 0 ? w / 2 : ox, oy < 0 ? h / 2 : oy);
    else if (inst.mask_index >= 0 && is_sized_box(inst.mask_index))
        inst.mask_index = -1;
}

void stand_in_if_unreadable(Instance& part) {
    SkeletonInstance* s = part.skeleton();
    if (s && s->data().animations.empty()) part.sprite_index = skeleton_fake;
}
