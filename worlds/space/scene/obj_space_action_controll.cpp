/*
 * Runs a tap-through scene from its first voice to the handover to the next stage. on_create fills
 * the voice and effect queues in global, builds one obj_space_stage_anim for each listed skeleton
 * file and keeps the first one's id in scene. From then on the scene drives the controller: it
 * sets alarm 0 when an idle pose starts, clears it on an accepted press and sets alarm 1 at the
 * end. global.help_destr links the two, since an accepted press sets it and so cancels the icon of
 * a hint voice that is still speaking.
 */
#include "worlds/space/scene/obj_space_action_controll.h"

#include <cmath>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_bg.h"
#include "shell/obj_fsnd.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/scene/obj_space_stage_anim.h"
#include "worlds/space/scene/space_action_tap_help.h"

namespace {
std::string hint_voice() {
    return irandom(1) == 0 ? "space/ph_help_continue_video" : "space/ph_light_tutor_video_1";
}
} // namespace

int space_seconds(double s) { return static_cast<int>(std::lround(s * room_speed)); }

bool space_voice_playing(int player) {
    auto* v = instance_get_as<obj_fsnd>(player);
    return v && !v->destroyed() && v->sound >= 0 && audio_is_playing(v->sound);
}

int space_play_sfx(const std::string& name) { return name.empty() ? noone : snd(sound_asset(name)); }

// The file number is not the stage number: stage 2 plays stage_3.json and stage 17 plays
// stage_6.json.
std::vector<std::string> get_space_stage_anim() {
    switch (space_stage()) {
    case 2:
        if (auto* bg = instance_find<obj_bg>()) {
            bg->sprite_index =
                loadSprite("games/space/background/animation_bg/bg_space_0.json", "spr_bg_space");
            bg->image_xscale = bg->image_yscale = 1;
        }
        return {"stage_3.json"};
    case 7:
        return {"stage_4.json"};
    case 13:
        return {"stage_5.json"};
    case 17:
        return {"stage_6.json"};
    default:
        return {};
    }
}

// Clears the queue first, so that voices still in the global queue are not spoken here. Stages 2
// and 7 get three lines and set info_action, which makes the scene ignore presses while a line
// plays.
void get_space_action_sound() {
    if (!global.action_sound) global.action_sound.emplace();
    auto& q = *global.action_sound;
    q.clear();
    const std::string moon = "space/hmoon_" + get_space_stage();
    const int stage = space_stage();
    global.info_action = stage == 2 || stage == 7;
    if (global.info_action)
        q = {moon + "_info_1", moon + "_info_2", moon + "_info_3"};
    else if (stage == 13 || stage == 17)
        q = {moon};
}

void obj_space_action_controll::on_create() {
    global.info_action = false;
    if (!global.action_sound) global.action_sound.emplace();
    anim_arr = get_space_stage_anim();
    get_space_action_sound();
    action_snd = noone;
    shorter_anm = false;
    sound_session_open();
    get_space_queue_sfx();
    active = tutor_flag("tutor_action") == 0;
    bool broken = false; // no list: not a scene stage, the back button leaves
    for (size_t i = 0; i < anim_arr.size(); ++i) {
        auto* s = instance_create<obj_space_stage_anim>(room_width / 2, room_height / 2, -1.0 - double(i));
        s->snd_control = i == 0;
        s->sprite_index = loadSprite("games/space/moon/" + anim_arr[i], "spr_anm_moon" + std::to_string(i));
        SkeletonInstance* sk = s->skeleton();
        // Half the animation count, rounded down, is the number of the last action: action_0 to
        // action_4 with idle_0 to idle_3 are 9 animations and give 4.
        s->anim_kill = sk ? static_cast<int>(sk->data().animations.size()) / 2 : 0;
        if (!sk || s->anim_kill == 0 || !sk->set_animation("action_0")) {
            if (sk) sk->clear_track(0); // its missed end must not count as watched
            broken = true;
        } else {
            sk->set_loop(false);
        }
        if (i == 0) scene = s->id;
    }
    if (broken) {
        // A scene that cannot play would never end.
        room_goto_ext(room_id("rm_menu"), 0, true);
        return;
    }
    if (!global.action_sound->empty()) {
        // Copied before the pop, because front() returns a reference into the queue.
        const std::string v = global.action_sound->front();
        global.action_sound->pop_front();
        action_snd = active ? fsnd_play(v, id, 14) : fsnd_play(v);
    }
    space_play_sfx(space_pop_sfx());
}

void obj_space_action_controll::on_alarm(int n) {
    if (n == 1) {
        event_user(*this, 1);
        return;
    }
    if (n != 0) return;
    // A hint must not talk over the stage's voice, so it waits another full help_timer.
    if (space_voice_playing(action_snd)) {
        alarm[0] = space_seconds(global.help_timer);
        return;
    }
    // Cleared before the voice starts, so that a press made from here on stops event 14 from
    // showing the icon.
    global.help_destr = false;
    if (tutor_flag("tutor_action") == 0) {
        if (active)
            event_user(*this, 14);
        else
            fsnd_play(hint_voice(), id, 14);
        global.setting.set_number("tutor_action", 1);
        save_map(global.setting, setting_file);
    } else {
        fsnd_play(hint_voice(), id, 14);
    }
}

void obj_space_action_controll::on_user(int n) {
    if (n == 1) {
        next_space_game();
        return;
    }
    if (n != 14 || global.help_destr) return;
    alarm[0] = space_seconds(global.help_timer);
    auto* s = instance_get_as<obj_space_stage_anim>(scene);
    // During the last action there is nothing left to tap for, so no icon appears.
    if (!s || s->cnn == s->anim_kill) return;
    auto* icon = instance_create<space_action_tap_help>(room_width / 2, room_height / 2, -400);
    icon->idd = 1;
    icon->mode = active ? 1 : 0;
}

void obj_space_action_controll::on_room_end() {
    if (!room_def(room) || !room_def(room)->persistent) ss_stop();
}
