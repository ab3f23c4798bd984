/*
 * Plays a scene as numbered steps, with cnn holding the current one. In the scene with
 * snd_control, the end of action_N starts the looping idle_N and arms the controller's hint alarm;
 * a press during that idle raises cnn and plays the next action. When the action numbered
 * anim_kill ends, the stage is recorded as watched and the next game starts.
 */
#include "worlds/dino/scene/obj_stage_anim.h"

#include "core/global.h"
#include "core/saved_maps.h"
#include "core/skeleton_slots.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_fsnd.h"
#include "shell/snd_play.h"
#include "shell/sound_streams.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/scene/obj_action_controll.h"

namespace {
// The player is looked up again after its event, so one that is already gone is not destroyed a
// second time. Resetting the handle to noone makes a repeated call harmless.
void stop_loop(int& player) {
    if (Instance* p = instance_get(player)) event_user(*p, 0);
    if (instance_exists(player)) instance_destroy(player);
    player = noone;
}
} // namespace

void obj_stage_anim::on_create() {
    mtObj::on_create();
    mt_global = true;
}

std::string obj_stage_anim::animation() {
    SkeletonInstance* sk = skeleton();
    return sk ? sk->animation() : "";
}

// dev -1 is the tap icon's own tap, never taken for a press on the back button.
void obj_stage_anim::on_mt_global_press(int dev) {
    auto* c = instance_find<obj_action_controll>();
    if (!c) return;
    if (dev >= 0 && !instance_exists<action_tap_help>() && on_back_button(mt_mouse_x, mt_mouse_y)) return;
    // During the tutorial just the icon's tap gets through, since tap_help_tap clears active
    // before calling here.
    if (c->active) return;
    // Cancelled even if the press then does nothing; the end of a running action that is not the
    // last arms it again.
    c->alarm[0] = -1;
    if (cnn == anim_kill) return;
    // Presses during an action are dropped, not queued.
    if (animation() != "idle_" + std::to_string(cnn)) return;
    if (snd_control) {
        // Taps count from 1 while actions are one ahead: the first tap sends "4_tap_action_1" and
        // starts action_2.
        if (++c->metric_click_cnt == 1)
            dino_send("2_first_tap", c->hint_shown ? "after_hint" : "before_hint");
        dino_send("4_tap_action_" + std::to_string(c->metric_click_cnt));
    }
    ++cnn;
    // Stops a hint voice still playing from bringing up an icon when it ends.
    global.help_destr = true;
    play_or_end(*this, "action_" + std::to_string(cnn), false);
    if (snd_control) {
        stop_loop(snd_idle);
        sndPlay(dino_sfx_folder() + "action_" + std::to_string(cnn));
        // Only a voice of the current language; an English one is not put in its place.
        if (sound_file_exists(global.current_mod + "/" + dino_action_voice(cnn) + ".ogg"))
            fsnd_play(dino_action_voice(cnn));
    }
    instance_destroy_all<action_tap_help>();
}

void obj_stage_anim::on_animation_end(const std::string& anim) {
    auto* c = instance_find<obj_action_controll>();
    if (!snd_control || !c || anim != "action_" + std::to_string(cnn)) return;
    if (cnn == anim_kill) {
        // Freezes all the scenes on their final frame, so the picture holds while the game
        // changes.
        with<obj_stage_anim>([](obj_stage_anim& s) {
            if (SkeletonInstance* sk = s.skeleton()) {
                sk->set_rate(0);
                sk->set_frame(sk->frame_count());
            }
        });
        dino_send("103_exit_success");
        with<obj_btnBack>([](obj_btnBack& b) { b.mt_enable = false; });
        c->alarm[0] = -1;
        global.help_destr = true;
        global.setting.set_number("tutor_action", 1);
        save_map(global.setting, setting_file);
        next_dino_game();
        instance_destroy(this);
        return;
    }
    // The first tutorial hint comes after 10 steps, later ones after the full help time.
    c->alarm[0] = c->active ? 10 : dino_seconds(global.help_timer);
    play_or_end(*this, "idle_" + std::to_string(cnn), true);
    stop_loop(snd_idle);
    snd_idle = sndPlay(dino_sfx_folder() + "idle_" + std::to_string(cnn), true);
}
