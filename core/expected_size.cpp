#include "core/expected_size.h"

#include <map>
#include <utility>

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/instance.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_instance.h"

namespace {
// One box per size, kept for the run: copies of spr_gear, centred on the same origin.
std::map<std::pair<int, int>, int> boxes;

int sized_box(int w, int h) {
    if (auto it = boxes.find({w, h}); it != boxes.end() && sprite_exists(it->second)) return it->second;
    const int spr = sprite_duplicate(spr_gear);
    const int ox = static_cast<int>(sprite_get_xoffset(spr)), oy = static_cast<int>(sprite_get_yoffset(spr));
    sprite_collision_mask(spr, SpriteMask::manual_box, ox - w / 2, oy - h / 2, ox + (w - w / 2),
                          oy + (h - h / 2));
    boxes[{w, h}] = spr;
    return spr;
}

bool is_sized_box(int spr) {
    for (const auto& [size, box] : boxes)
        if (box == spr) return true;
    return false;
}
} // namespace

void expect_sprite_size(Instance& inst, int w, int h) {
    // No picture at all is what some loaders give for a file that could not be read.
    if (sprite_is_placeholder(inst.sprite_index) || !sprite_exists(inst.sprite_index))
        inst.mask_index = sized_box(w, h);
    else if (inst.mask_index >= 0 && is_sized_box(inst.mask_index))
        inst.mask_index = -1;
}

void stand_in_if_unreadable(Instance& part) {
    SkeletonInstance* s = part.skeleton();
    if (s && s->data().animations.empty()) part.sprite_index = skeleton_fake;
}
