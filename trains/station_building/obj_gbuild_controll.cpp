/*
 * Plays a building stage as a stack of layers that run numbered "action_N" animations together.
 * The first .json layer is the master: its animation names give the number of actions, and its
 * current animation decides whether a tap counts. A tap starts the next action with its sound.
 * User event 3 reports an action's end, which either starts the idle loop or ends the stage and
 * leaves the room. The record must name an existing stage before the layers are built.
 */
#include "trains/station_building/obj_gbuild_controll.h"

#include <cmath>

#include "core/global.h"
#include "core/next_game.h"
#include "core/obj_fireworks_anim.h"
#include "core/room_goto_ext.h"
#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/gfx/sprite.h"
#include "engine/io/debug.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_instance.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_hand.h"
#include "shell/obj_snd.h"
#include "shell/snd_play.h"
#include "trains/station_building/building_sounds.h"
#include "trains/station_building/building_voices.h"
#include "trains/station_building/obj_gbuild_entity.h"
#include "trains/station_building/stage_tables.h"
#include "trains/station_building/station_record.h"

// Rounds to whole steps: at a room_speed of 60, 3.5 seconds give 210.
int obj_gbuild_controll::seconds(double s) { return static_cast<int>(std::lround(s * room_speed)); }

// With its origin at 0,0 the mask stretches right and down from the view's corner. An offset
// belongs to the sprite and not to this instance, so spr_gear is left as it is.
void obj_gbuild_controll::cover_view() {
    depth = 10;
    x = global.view_x;
    y = global.view_y;
    int m = builtin_sprite("spr_mask_scr");
    if (m != spr_gear) sprite_set_offset(m, 0, 0);
    mask_index = m;
    image_xscale = global.game_width;
    image_yscale = global.game_height;
}

// Rewrites the record itself, so everything that reads the building and stage afterwards sees the
// same valid pair.
void obj_gbuild_controll::ensure_stage_row() {
    user_data& ud = user_data_get();
    const int b = record_building(), s = record_stage();
    if (building_stage_row(b, s)) return;
    show_debug_message("obj_gbuild_controll: no stage row for building " +
                       nlohmann::json(ud.curr_building).dump() + " stage " +
                       nlohmann::json(ud.curr_stage).dump() + "; building 1 stage 0 instead");
    ud.curr_building = 1;
    ud.curr_stage = 0;
}

// Needs a valid record and curr_action already set, as the first animation is named from it.
template <class Layer> void obj_gbuild_controll::build_layers() {
    const int b = record_building(), s = record_stage();
    idle_sound = get_snd_building();
    idle_sound_next = get_snd_building_ext(false, -1) != nlohmann::json(noone) ? get_snd_building(-1)
                                                                               : nlohmann::json(noone);
    // Without a row there are no layers and no master, and taps then do nothing.
    ar_sprites = get_building_stage(b, s).value_or(std::vector<std::string>{});
    master_entity = noone;
    actions_count = 0;
    for (size_t i = 0; i < ar_sprites.size(); ++i) {
        const std::string& file = ar_sprites[i];
        // Each later file lies one depth nearer the viewer: file 0 at 10, file 3 at 7.
        auto* layer = instance_create<Layer>(512, 288, 10 - static_cast<double>(i));
        layer->sprite_index = load_sprite(
            "spr_build_" + std::to_string(b) + "_stage_" + std::to_string(s) + "_" + std::to_string(i), file);
        // The length test comes first because size() - 5 would wrap around for a shorter name.
        const bool json_file = file.size() >= 5 && file.compare(file.size() - 5, 5, ".json") == 0;
        // Only the first skeleton is counted; later ones play along without changing
        // actions_count.
        if (json_file && master_entity == noone) {
            master_entity = layer->id;
            const auto data = sprite_skeleton_data(layer->sprite_index);
            const std::vector<std::string> names =
                data ? data->animation_names() : std::vector<std::string>{};
            // A scene with "idle_1", "action_1" and "action_2" gives 2.
            for (const std::string& a : names)
                if (a.find("action") != std::string::npos) ++actions_count;
            // A scene that could not be read has no animations to count: its sound row tells
            // how many actions the child plays through.
            if (names.empty()) actions_count = building_stage_actions(b, s);
        }
    }
    // Started only after the loop, so that every layer exists and they all begin together.
    start_on_layers("action_" + std::to_string(curr_action));
}
// The template's body is in this file, so both layer types are instantiated here for callers
// elsewhere to link.
template void obj_gbuild_controll::build_layers<obj_gbuild_entity>();
template void obj_gbuild_controll::build_layers<obj_gbuild_entity_int>();

void obj_gbuild_controll::start_on_layers(const std::string& anim) {
    with<obj_gbuild_entity>([&](obj_gbuild_entity& l) { l.start(anim); });
}

void obj_gbuild_controll::layers_speed(double speed) {
    with<obj_gbuild_entity>([&](obj_gbuild_entity& l) { l.image_speed = speed; });
}

// Sound entries may hold noone, a number, in place of a path; anything but a string is silently
// skipped.
void obj_gbuild_controll::play_sound(const nlohmann::json& path, bool loop) {
    if (path.is_string()) sndPlay(path.get<std::string>(), loop);
}

// The stop has to come before the new sound, or it would silence that too.
void obj_gbuild_controll::first_action_sound() {
    event_user_all<obj_snd>(0);
    play_sound(get_snd_building(1));
    with<obj_snd>([](obj_snd& s) {
        if (s.voice) instance_destroy(&s);
    });
}

obj_gbuild_entity* obj_gbuild_controll::master() { return instance_get_as<obj_gbuild_entity>(master_entity); }

std::string obj_gbuild_controll::master_animation() {
    obj_gbuild_entity* m = master();
    return m ? m->animation() : "";
}

// True only when the name begins with "idle_"; without a master the name is empty and the result
// is false.
bool obj_gbuild_controll::master_idle() { return master_animation().rfind("idle_", 0) == 0; }

// After the last stage there is no next row, so nothing is requested.
void obj_gbuild_controll::announce_next_stage() {
    for (const std::string& file :
         get_building_stage(record_building(), record_stage() + 1).value_or(std::vector<std::string>{}))
        sprite_prefetch(file);
}

// With three actions, a tap while resting after action 2 raises curr_action to 3 and requests the
// next stage's files as action 3 begins. A tap during an action changes nothing.
bool obj_gbuild_controll::next_action() {
    if (!master_idle()) return false;
    ++curr_action;
    // Decoded while the last action plays: announced earlier, it would wait too long untaken.
    if (curr_action >= actions_count) announce_next_stage();
    start_on_layers("action_" + std::to_string(curr_action));
    event_user_all<obj_snd>(1);
    play_sound(get_snd_building(curr_action));
    // Lets the idle loop start again when this action ends.
    curr_idle_play = false;
    return true;
}

void obj_gbuild_controll::freeze_layers() {
    with<obj_gbuild_entity>([](obj_gbuild_entity& l) { l.hold_near_end(); });
}

void obj_gbuild_controll::idle_sound_step() {
    // The swap comes before the start below, so with [loop, 2] the new loop is already the one
    // heard after action 2. Clearing the entry makes it happen once.
    if (idle_sound_next.is_array() && idle_sound_next.size() == 2 && idle_sound_next[1] == curr_action) {
        idle_sound = idle_sound_next[0];
        idle_sound_next = noone;
    }
    if (!curr_idle_play) {
        curr_idle_play = true;
        play_sound(idle_sound, true);
    }
}

// The plain stage player; the room's controller and the guided one replace every step.
void obj_gbuild_controll::on_create() {
    mtObj::on_create();
    cover_view();
    alarm[5] = seconds(global.afk_time_help);
    ensure_stage_row();
    curr_action = 1;
    curr_idle_play = false;
    build_layers<obj_gbuild_entity>();
    first_action_sound();
    // One step later, because first_action_sound has just removed the voice players.
    alarm[10] = 1;
}

void obj_gbuild_controll::on_alarm(int n) {
    switch (n) {
    case 10:
        voice_start_gm(4);
        break;
    case 5:
        // The hint shows only while a tap would be accepted; during an action it tries again a
        // second later.
        if (master_idle()) {
            helper_click(512, 288);
            alarm[5] = seconds(5 + global.afk_time_help);
        } else {
            alarm[5] = seconds(1);
        }
        break;
    case 2:
        room_goto_ext(room_id("rm_menu"), 1, true);
        break;
    case 3:
        // The end of a building's last stage: back to the menu.
        room_goto_ext(room_id("rm_menu"), 1, true);
        break;
    default:
        break;
    }
}

void obj_gbuild_controll::on_user(int n) {
    // stage_done keeps further reports from ending the stage twice.
    if (n != 3 || stage_done) return;
    obj_gbuild_entity* m = master();
    if (!m) return;
    alarm[5] = seconds(global.afk_time_help);
    // With three actions, a report at 2 goes on to the idle loop and one at 3 ends the stage.
    if (m->curr_anim_stage < actions_count) {
        idle_sound_step();
        return;
    }
    stage_done = true;
    announce_next_stage();
    user_data& ud = user_data_get();
    ud.set_json();
    // Stages count from 0, so with five of them stage 4 is the last.
    if (record_stage() == building_stage_count(record_building()) - 1) {
        if (global.confeti_in_final) {
            instance_create<obj_fireworks_anim>(512, 288, -100);
            alarm[3] = seconds(3.5);
        } else {
            alarm[3] = 1;
        }
        return;
    }
    next_game();
}

// The hint goes away even when the tap comes too early to start an action.
void obj_gbuild_controll::on_mt_press(int dev) {
    next_action();
    helper_destroy();
}
