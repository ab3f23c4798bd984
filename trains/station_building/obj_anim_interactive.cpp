/*
 * Starts the pictures and skeleton animations of pause scenes and edits their slots and bones
 * while they play.
 */
#include "trains/station_building/obj_anim_interactive.h"

#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"

void obj_anim_interactive::show(int sprite, const std::string& anim) {
    sprite_index = sprite;
    image_speed = 1;
    if (SkeletonInstance* s = skeleton(); s && !anim.empty()) s->set_animation(anim);
}

// Lever-driven scenes derive from Instance directly, so this loop does not reach them.
void anim_interactive_slot(const std::string& slot, bool shown) {
    with<obj_anim_interactive>([&](obj_anim_interactive& a) {
        if (SkeletonInstance* s = a.skeleton()) s->set_slot_colour(slot, 0xFFFFFF, shown ? 1 : 0);
    });
}

// Reads the bone's state first, so all but the two scales is written back as it was.
bool instance_bone_scale(Instance& inst, const std::string& bone, double xscale, double yscale) {
    SkeletonInstance* s = inst.skeleton();
    BoneState st;
    if (!s || !s->bone_state(bone, st)) return false;
    st.xscale = xscale;
    st.yscale = yscale;
    return s->set_bone_state(bone, st);
}
