/*
 * Stacks a stage's skeleton scenes on one another, starts the first voice and sound, and runs the
 * hint cycle. on_create makes one obj_stage_anim per name in anim_arr and gives the first of them
 * snd_control. Those scenes set and cancel alarm 0 here. When it fires, user event 14 follows at
 * once in the tutorial, or as the hint voice's callback otherwise, and puts up the tap icon. The
 * icon's tap comes back through tap_help_tap to the scenes.
 */
#include "worlds/dino/scene/obj_action_controll.h"

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/platform/platform.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_bg.h"
#include "shell/obj_fsnd.h"
#include "shell/snd.h"
#include "shell/snd_play.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/scene/obj_stage_anim.h"

std::string dino_sfx_folder() { return "games/dino/sfx/" + dino_name() + "/st" + get_dino_stage() + "/"; }
std::string dino_action_voice(int k) {
    return "dino/action/" + dino_name() + "/st" + get_dino_stage() + "_action_" + std::to_string(k);
}

void obj_action_controll::on_create() {
    anim_arr = get_dino_stage_anim(*this);
    if (auto* bg = instance_find<obj_bg>()) {
        bg->sprite_index = spr_bg;
        bg->image_xscale = bg->image_yscale = 1;
    }
    sound_session_open();
    active = tutor_flag("tutor_action") == 0;
    bol_exit = false;
    const std::string folder = "games/dino/action_lvl/" + dino_name() + "/";
    for (size_t i = 0; i < anim_arr.size(); ++i) {
        auto* s = instance_create<obj_stage_anim>(room_width / 2, room_height / 2, -2.0 - double(i));
        s->snd_control = i == 0;
        s->sprite_index = loadSprite(folder + anim_arr[i], "spr_bg" + std::to_string(i));
        SkeletonInstance* sk = s->skeleton();
        for (size_t k = 0; sk && k < slots_pngs.size(); ++k) {
            const std::string& pic = slots_pngs[k];
            const int spr = loadSprite(folder + pic + ".png", "spr_slot_" + std::to_string(k));
            sk->remove_attachment(pic + "_att");
            sk->add_sprite_attachment(pic + "_att", spr, 0, 0, 0, 2, 2, 0);
            sk->set_attachment(pic, pic + "_att");
        }
        // Counts the actions, given one idle fewer than actions. Seven animations, four actions
        // and three idles, give 7 / 2 + 1 = 4, so action_4 is the last.
        s->anim_kill = sk ? static_cast<int>(sk->data().animations.size()) / 2 + 1 : 0;
        if (!sk || sk->data().animations.empty() || !sk->set_animation("action_1")) {
            // A scene that cannot play would never end; its missed end must not count as watched.
            if (sk) sk->clear_track(0);
            room_goto_ext(room_id("rm_menu"), 0, true);
            return;
        }
        sk->set_loop(false);
    }
    fsnd_play(dino_action_voice(1));
    sndPlay(dino_sfx_folder() + "action_1");
    dino_send("1_enter");
    metric_click_cnt = 0;
    hint_shown = false;
}

void obj_action_controll::on_step() { dino_pause_release(); }

void obj_action_controll::on_alarm(int n) {
    if (n != 0) return;
    // Cleared before the voice starts, so that a scene advancing during the voice can set it again
    // and make the callback below return without an icon.
    global.help_destr = false;
    if (tutor_flag("tutor_action") == 0 && active)
        event_user(*this, 14);
    else
        fsnd_play("dino/helper/action/ph_help_continue_video", id, 14);
}

void obj_action_controll::on_user(int n) {
    if (n != 14 || global.help_destr) return;
    // Tutorial icons do not count as hints, so a first tap made from one is still reported as
    // "before_hint".
    if (!active) hint_shown = true;
    // Rearmed here, so the hint repeats until a press cancels the alarm.
    alarm[0] = dino_seconds(global.help_timer);
    auto* icon = instance_create<action_tap_help>(room_width / 2, room_height / 2, -400);
    icon->idd = 1;
    icon->mode = active ? 1 : 0;
}

void obj_action_controll::tap_help_tap(int) {
    // Must be cleared first, because the scenes ignore presses while it is set.
    active = false;
    with<obj_stage_anim>([](obj_stage_anim& s) { s.on_mt_global_press(-1); });
}

void obj_action_controll::on_room_end() {
    // A persistent room is not over when it is left, and bol_exit keeps the exit event from being
    // sent twice.
    if ((room_def(room) && room_def(room)->persistent) || bol_exit) return;
    bol_exit = true;
    dino_send("102_exit");
    ss_stop();
}
