/*
 * Plays the vehicle's skeleton animations and reports their progress to the controller. A result
 * that needs several taps is split into parts: on_skeleton_update pauses it at each boundary until
 * the controller's next tap sets image_speed to 1 again. When a result is complete, result_end
 * asks for the next step or the finale check.
 */
#include "games/police_repair/obj_g13_tran.h"

#include <cmath>

#include "engine/io/json.h"

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_repair/obj_g13_control.h"
#include "shell/player_calls.h"

namespace {
obj_g13_control* control() { return instance_find<obj_g13_control>(); }
} // namespace

void obj_g13_tran::play(const std::string& anim, bool loop) {
    image_speed = 1;
    SkeletonInstance* sk = skeleton();
    if (!sk) return;
    sk->set_animation(anim);
    sk->set_loop(loop);
    image_index = 0;
}

std::string obj_g13_tran::animation() {
    SkeletonInstance* sk = skeleton();
    return sk ? sk->animation() : "";
}

bool obj_g13_tran::at_end() {
    SkeletonInstance* sk = skeleton();
    // A looping animation has no end. The small tolerance absorbs rounding when the frame is
    // compared with the duration in steps.
    return sk && !sk->loop() && sk->frame() >= sk->duration() * room_speed - 1e-6;
}

void obj_g13_tran::pause_here() {
    if (instance_exists(action_sound)) audio_pause(action_sound);
    image_speed = 0;
    if (auto* c = control()) {
        // The pause hands the turn back to the player: input opens and a reminder follows in 6
        // seconds.
        c->alarm[1] = 6 * room_speed;
        c->busy = false;
    }
}

void obj_g13_tran::result_end() {
    image_speed = 0;
    auto* c = control();
    if (!c) return;
    // Only the finale's number equals actions_count; lower ones go through an alarm that waits for
    // the voice.
    if (action == c->actions_count) {
        event_user(*c, 3);
        return;
    }
    if (c->repair_num == 11 && action >= 3 && action <= 5)
        c->alarm[5] = 1;
    else
        c->alarm[4] = 1;
}

void obj_g13_tran::on_animation_end(const std::string& anim) {
    auto* c = control();
    if (!c) return;
    // A three-tap result shorter than its pauses holds its last frame as the pause, so the taps
    // left still finish the step.
    if (anim == "action_" + std::to_string(action) && click_cur < click_cnt) {
        pause_here();
        return;
    }
    // Taken from the controller again, so that only the result of the step just completed moves
    // the chain on; the end of an idle matches nothing.
    action = c->action_num;
    if (anim == "action_" + std::to_string(action)) result_end();
}

void obj_g13_tran::on_skeleton_update() {
    // A paused result is skipped, otherwise each update would pause it again and keep pushing the
    // reminder back.
    if (image_speed == 0 || animation() != "action_" + std::to_string(action)) return;
    if (click_cur >= click_cnt) {
        // The last tap on a result held at its end: it ends now.
        if (at_end()) on_animation_end(animation());
        return;
    }
    // Boundaries split the frames evenly by taps: with img_cnt 90 and click_cnt 3, the first tap
    // runs to frame 30 and the second to 60.
    if (image_index >= double(img_cnt) / click_cnt * click_cur || at_end()) pause_here();
}

void obj_g13_tran::on_animation_event(const std::string& name, const nlohmann::json&) {
    const int i = repair_bg_event(name);
    if (i < 0) return;
    if (auto* c = control()) c->show_bg(i);
}

void obj_g13_tran::on_destroy() { delete_sprite(sprite_index); }

void obj_g13_tran::on_draw() {
    if (sprite_exists(sprite_index)) draw_self();
}
