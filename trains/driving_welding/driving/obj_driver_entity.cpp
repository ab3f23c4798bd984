/*
 * Plays the scene's animations and tells how far they are, from the skeleton when it can play them
 * and otherwise from a clock of fixed lengths. play() chooses between the two, and the queries and
 * hold_last_frame follow whichever runs. Ends reach the controller by two routes, on_animation_end
 * for the skeleton and on_skeleton_update for the clock; the first stays silent while the clock
 * runs.
 */
#include "trains/driving_welding/driving/obj_driver_entity.h"

#include <map>

#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "trains/driving_welding/driving/obj_driver_controller.h"

namespace {
// The lengths of the scene's animations, in seconds.
const std::map<std::string, double>& scene_seconds() {
    static const std::map<std::string, double> t = {
        {"action_railway", 2.0}, {"action_depo", 5.0},     {"turn_left", 1.0},      {"turn_right", 1.0},
        {"turn_left_open", 1.5}, {"turn_right_open", 1.5}, {"turn_left_back", 1.5}, {"turn_right_back", 1.5},
    };
    return t;
}
} // namespace

void obj_driver_entity::on_step() {
    if (!is_main_anim) return;
    auto* c = instance_find<obj_driver_controller>();
    // A fractional rate can step over an exact frame number, hence the >=; need_stop keeps the
    // call from repeating.
    if (c && !c->need_stop && animation() == "action_depo" && frame() >= driver_stop_frame) c->reach_stop();
}

void obj_driver_entity::on_animation_end(const std::string& anim) {
    // An unreadable skeleton reports what it cannot play at once; the clock tells the real end.
    if (!is_main_anim || unread_.running()) return;
    if (auto* c = instance_find<obj_driver_controller>()) c->scene_animation_ended(*this, anim);
}

void obj_driver_entity::on_skeleton_update() {
    if (!unread_.advance(image_speed)) return;
    if (auto* c = instance_find<obj_driver_controller>()) c->scene_animation_ended(*this, unread_.name);
}

bool obj_driver_entity::play(const std::string& anim, bool loop) {
    // Stopped first, or a clock left from the last animation would go on answering in place of the
    // skeleton.
    unread_.stop();
    SkeletonInstance* s = skeleton();
    if (s && s->set_animation(anim)) {
        s->set_loop(loop);
        return true;
    }
    auto known = scene_seconds().find(anim);
    // The cab and unlisted names fail here; action_depo gets a clock of 5 s.
    if (!is_main_anim || known == scene_seconds().end()) return false;
    unread_.start(anim, known->second, loop);
    return true;
}

std::string obj_driver_entity::animation() {
    if (unread_.running()) return unread_.name;
    SkeletonInstance* s = skeleton();
    return s ? s->animation() : "";
}

double obj_driver_entity::frame() {
    if (unread_.running()) return unread_.frame;
    SkeletonInstance* s = skeleton();
    return s ? s->frame() : image_index;
}

int obj_driver_entity::frame_count() {
    if (unread_.running()) return unread_.frame_count();
    SkeletonInstance* s = skeleton();
    return s ? s->frame_count() : image_number();
}

void obj_driver_entity::hold_last_frame() {
    // This holds only while nothing else sets the rate: a movable entity gets a new one from
    // follow_speed.
    image_speed = 0;
    if (unread_.running())
        unread_.set_frame(unread_.length);
    else if (SkeletonInstance* s = skeleton())
        s->set_frame(s->frame_count());
}
