/*
 * Ties skeleton data to sprite indices: a file is read into an existing sprite or a fresh template
 * copy, and the data is later looked up for drawing. Adding goes through replacing, and drawing
 * uses the same lookup that is offered to callers, so an empty skeleton stands in for missing data
 * in both.
 */
#include "engine/skeleton/skeleton_sprite.h"

#include "engine/gfx/sprite.h"
#include "engine/io/debug.h"
#include "engine/skeleton/skeleton_instance.h"
#include "engine/skeleton/skeleton_load.h"

bool sprite_replace_skeleton(int spr, const std::string& path) {
    if (!sprite_exists(spr)) {
        show_debug_message("sprite_replace_skeleton: sprite " + std::to_string(spr) + " does not exist");
        return false;
    }
    std::string error;
    // The read finishes before the sprite is touched, so a failure leaves its old skeleton in
    // place.
    std::shared_ptr<SkeletonData> data = skeleton_data_load(path, &error);
    if (!data) {
        show_debug_message("skeleton load failed: " + error);
        return false;
    }
    sprite_set_skeleton(spr, std::move(data));
    return true;
}

int sprite_add_skeleton(const std::string& path, bool* ok) {
    int spr = sprite_duplicate(spr_sprite_kind_spine_mesh);
    // A negative index from the duplication skips the read and is returned as it is.
    bool read = spr >= 0 && sprite_replace_skeleton(spr, path);
    if (ok) *ok = read;
    return spr;
}

std::shared_ptr<const SkeletonData> sprite_skeleton_data(int spr) {
    std::shared_ptr<const SkeletonData> d;
    if (sprite_exists(spr)) d = sprite_get_skeleton(spr);
    return d ? d : skeleton_data_empty();
}

void draw_skeleton(int spr, const std::string& anim, const std::string& skin, double frame, double x,
                   double y, double xscale, double yscale, double angle, int colour, double alpha) {
    if (!sprite_exists(spr)) {
        show_debug_message("draw_skeleton: sprite " + std::to_string(spr) + " does not exist");
        return;
    }
    if (!sprite_is_skeletal(spr)) return;
    skeleton_draw_pose(sprite_skeleton_data(spr), anim, frame, skin, {x, y, xscale, yscale, angle}, colour,
                       alpha);
}
