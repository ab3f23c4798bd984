/*
 * Bridges an instance and its optional skeleton. Bone lookups pass the instance's live position,
 * scale and angle, so the results follow it as it moves and shrinks, and the lookup and animation
 * calls cope with an instance that has no skeleton. The cut-out pair must bracket the drawing,
 * since the shader stays set until the end call resets it.
 */
#include "trains/assembly_ride/car_skeleton.h"

#include "engine/gfx/shader.h"
#include "engine/runtime/room.h"
#include "engine/skeleton/skeleton_instance.h"

// On failure x and y stay as the caller had them, so test the result before using them.
bool bone_world(Instance& inst, const std::string& bone, double& x, double& y) {
    SkeletonInstance* s = inst.skeleton();
    if (!s) return false;
    BoneState b;
    if (!s->bone_room(bone, {inst.x, inst.y, inst.image_xscale, inst.image_yscale, inst.image_angle}, b))
        return false;
    x = b.world_x;
    y = b.world_y;
    return true;
}

bool bone_world_x(Instance& inst, const std::string& bone, double& x) {
    double y;
    return bone_world(inst, bone, x, y);
}

bool car_play(Instance& inst, const std::string& anim, double speed) {
    SkeletonInstance* s = inst.skeleton();
    if (!s || !s->set_animation(anim)) return false;
    inst.image_speed = speed;
    inst.image_index = 0;
    return true;
}

std::string car_animation(Instance& inst) {
    SkeletonInstance* s = inst.skeleton();
    return s ? s->animation() : "";
}

void begin_column_cutout() {
    shader_set(shd_rectCutOutSmooth);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOutSmooth, "v_rect"), -1000.f, 90.f, 2000.f,
                         static_cast<float>(room_height - 90));
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOutSmooth, "f_border"), 80.f);
}

void end_column_cutout() { shader_reset(); }
