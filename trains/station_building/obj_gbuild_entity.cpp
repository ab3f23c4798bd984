/*
 * Plays one layer of a stage and turns the end of each action animation into a resting idle plus a
 * report to the controller. The controller starts an animation by name; when it ends, the number
 * in that name becomes curr_anim_stage, which the controller reads to see how far the stage has
 * come. The room's variant first checks for the controller's stop animation and reports that
 * without resting.
 */
#include "trains/station_building/obj_gbuild_entity.h"

#include <algorithm>
#include <cctype>

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/io/debug.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "trains/station_building/obj_gbuild_controll.h"
#include "trains/station_building/station_record.h"

// Walks back from the end over the digits: "action_10" stops at the underscore and gives 10,
// "idle_" gives none. More than six digits also give none, so stoi cannot overflow.
std::optional<int> action_number(const std::string& anim) {
    size_t i = anim.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(anim[i - 1])))
        --i;
    if (i == anim.size() || anim.size() - i > 6) return std::nullopt;
    return std::stoi(anim.substr(i));
}

void obj_gbuild_entity::on_create() {
    curr_anim_stage = 0;
    alarm[0] = 1;
}

void obj_gbuild_entity::on_alarm(int n) {
    if (n != 0 || !ckstage(4, 0)) return;
    // The orient express's first stage has no background file: its skeleton carries the picture.
    SkeletonInstance* s = skeleton();
    if (!s) return;
    int bg = load_sprite("kostul", "h4/building/decor/bg.png");
    s->add_sprite_attachment("fon1", bg, 0, 0, 0, 2, 2, 0);
    s->set_attachment("fon", "fon1");
}

bool obj_gbuild_entity::is_skeletal() { return skeleton() != nullptr; }

std::string obj_gbuild_entity::animation() {
    SkeletonInstance* s = skeleton();
    if (!s) return "";
    std::string now = s->animation();
    return now.empty() && sprite_is_placeholder(sprite_index) ? asked_ : now;
}

void obj_gbuild_entity::start(const std::string& anim) {
    // Remembered even without a skeleton, because animation() may have to answer with it.
    asked_ = anim;
    if (SkeletonInstance* s = skeleton()) s->set_animation(anim);
}

// Frames count from 0, so ten frames hold on 8; with one frame or none the result is kept at 0.
void obj_gbuild_entity::hold_near_end() {
    image_speed = 0;
    if (SkeletonInstance* s = skeleton()) {
        s->set_frame(std::max(0, s->frame_count() - 2));
        image_index = s->frame();
    } else {
        image_index = std::max(0, image_number() - 2);
    }
}

bool obj_gbuild_entity::rest_after_action(const std::string& anim) {
    if (anim.find("action_") == std::string::npos) return false;
    std::optional<int> n = action_number(anim);
    if (!n) {
        show_debug_message("obj_gbuild_entity: no action number in " + anim);
        return false;
    }
    // Number and idle are set before the report, since the controller reads curr_anim_stage while
    // handling it.
    curr_anim_stage = *n;
    start("idle_" + std::to_string(*n));
    event_user_all<obj_gbuild_controll>(3);
    return true;
}

void obj_gbuild_entity::on_animation_end(const std::string& anim) { rest_after_action(animation()); }

void obj_gbuild_entity_int::on_animation_end(const std::string& anim) {
    const std::string now = animation();
    auto* ctrl = instance_find<obj_gbuild_controll>();
    if (ctrl && !ctrl->action_stop_name.empty() && now == ctrl->action_stop_name) {
        // The stop animation: the layer stays on it while the pause is set up.
        event_user_all<obj_gbuild_controll>(3);
        return;
    }
    rest_after_action(now);
}
