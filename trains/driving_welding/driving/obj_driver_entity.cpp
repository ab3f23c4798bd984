#include "trains/driving_welding/driving/obj_driver_entity.h"

#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "trains/driving_welding/driving/obj_driver_controller.h"

void obj_driver_entity::on_step() {
    if (!is_main_anim) return;
    auto* c = instance_find<obj_driver_controller>();
    if (c && !c->need_stop && animation() == "action_depo" && frame() >= driver_stop_frame) c->reach_stop();
}

void obj_driver_entity::on_animation_end(const std::string& anim) {
    if (!is_main_anim) return;
    if (auto* c = instance_find<obj_driver_controller>()) c->scene_animation_ended(*this, anim);
}

bool obj_driver_entity::play(const std::string& anim, bool loop) {
    SkeletonInstance* s = skeleton();
    if (!s || !s->set_animation(anim)) return false;
    s->set_loop(loop);
    return true;
}

std::string obj_driver_entity::animation() {
    SkeletonInstance* s = skeleton();
    return s ? s->animation() : "";
}

double obj_driver_entity::frame() {
    SkeletonInstance* s = skeleton();
    return s ? s->frame() : image_index;
}

int obj_driver_entity::frame_count() {
    SkeletonInstance* s = skeleton();
    return s ? s->frame_count() : image_number();
}

void obj_driver_entity::hold_last_frame() {
    image_speed = 0;
    if (SkeletonInstance* s = skeleton()) s->set_frame(s->frame_count());
}
