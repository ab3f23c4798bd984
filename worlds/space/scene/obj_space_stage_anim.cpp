/*
 * Plays one skeleton scene as a chain of numbered steps: action_0, idle_0, action_1, idle_1 and so
 * on, until the action numbered anim_kill ends. cnn is the current step; a press in the idle pose
 * raises it and starts the next action, and the end of that action starts the idle pose of the
 * same number. Voices and effects come from the global queues, the controller's alarms are set and
 * cleared from here, and the end of the last action hands over to the controller.
 */
#include "worlds/space/scene/obj_space_stage_anim.h"

#include <cmath>

#include "core/global.h"
#include "core/skeleton_slots.h"
#include "engine/audio/audio_plays.h"
#include "engine/audio/audio_sounds.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_fsnd.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/scene/obj_space_action_controll.h"
#include "worlds/space/scene/space_action_tap_help.h"

namespace {
bool on_back_button(double px, double py) {
    bool hit = false;
    with<obj_btnBack>([&](obj_btnBack& b) {
        const BBox box = b.bbox();
        hit |= px >= box.left && px <= box.right && py >= box.top && py <= box.bottom;
    });
    return hit;
}

std::string next_sfx(bool control) { return control ? space_pop_sfx() : ""; }
} // namespace

void obj_space_stage_anim::on_create() {
    mtObj::on_create();
    mt_global = true;
}

std::string obj_space_stage_anim::animation() {
    SkeletonInstance* sk = skeleton();
    return sk ? sk->animation() : "";
}

void obj_space_stage_anim::on_mt_global_press(int) {
    auto* c = instance_find<obj_space_action_controll>();
    if (!c) return;
    if (global.info_action && space_voice_playing(c->action_snd)) return;
    if (on_back_button(mt_mouse_x, mt_mouse_y)) return;
    // Presses during an action fail this test. With cnn at 1, a press in idle_1 raises it to 2 and
    // plays action_2.
    if (cnn != anim_kill && animation() == "idle_" + std::to_string(cnn)) {
        alarm[3] = 20;
        ++cnn;
        if (global.action_sound && !global.action_sound->empty()) {
            const std::string v = global.action_sound->front();
            global.action_sound->pop_front();
            c->action_snd = fsnd_play(v);
        }
        if (snd_control && global.queue_sfx && !global.queue_sfx->empty()) {
            if (snd_idle >= 0) audio_stop_sound(snd_idle);
            space_play_sfx(space_pop_sfx());
        }
        c->alarm[0] = -1;
        global.help_destr = true;
        play_or_end(*this, "action_" + std::to_string(cnn), false);
    }
    // A mode 1 icon calls this method again from its on_destroy; after an accepted press the scene
    // has already left the idle pose, so one press does not advance it twice.
    instance_destroy_all<space_action_tap_help>();
}

void obj_space_stage_anim::on_alarm(int n) {
    if (n == 3) {
        skeleton_attachment_set_ext(*this, {1, double(space_stage())},
                                    {{"bg_lab", "games/space/background/bg_lab.png"}});
    } else if (n == 11) {
        on_animation_end("action_" + std::to_string(cnn));
    }
}

void obj_space_stage_anim::on_animation_end(const std::string& anim) {
    auto* c = instance_find<obj_space_action_controll>();
    if (!c || anim != "action_" + std::to_string(cnn)) return;
    if (cnn == anim_kill) {
        auto* v = instance_get_as<obj_fsnd>(c->action_snd);
        if (space_voice_playing(c->action_snd) && !c->shorter_anm) {
            c->shorter_anm = true;
            SkeletonInstance* sk = skeleton();
            image_speed = 0;
            const double d = sk ? sk->duration() : 0;
            if (sk) sk->set_frame(sk->frame_count());
            const double l = audio_sound_length(v->sound);
            // The voice is taken to have started with the action: a 6 s voice over a 4 s action
            // holds the last frame for 2.5 s. Alarm 11 then repeats the end, and shorter_anm lets
            // it through.
            alarm[11] = std::max(1, space_seconds(std::abs(l - d + 0.5)));
            return;
        }
        c->alarm[0] = -1;
        c->alarm[1] = 1;
        // Taken while snd_control can still be read, before the instance is destroyed.
        const std::string left = next_sfx(snd_control);
        instance_destroy(this);
        space_play_sfx(left);
        return;
    }
    c->alarm[0] = space_seconds(global.help_timer);
    play_or_end(*this, "idle_" + std::to_string(cnn), true);
    if (snd_control && global.queue_sfx && !global.queue_sfx->empty())
        snd_idle = space_play_sfx(space_pop_sfx());
}
