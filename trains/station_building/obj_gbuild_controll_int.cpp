/*
 * Adds task pauses to the stage player. When the master ends the animation named in
 * action_stop_name, the layers are held and hidden and a lever or piece scene is built. User event
 * 4 ends the task: the scene is removed, the layers resume with action_next_interactive, and a
 * second pause may be armed. The disable flag blocks taps and idle hints in between. User events 1
 * and 2 chain the opening voices and then start the task's hint.
 */
#include "trains/station_building/obj_gbuild_controll_int.h"

#include "core/global.h"
#include "core/next_game.h"
#include "core/sprite_loading.h"
#include "engine/runtime/world.h"
#include "shell/callback_target.h"
#include "shell/obj_hand.h"
#include "shell/snd_play.h"
#include "trains/station_building/building_voices.h"
#include "trains/station_building/interactive_pauses.h"
#include "trains/station_building/obj_anim_interactive.h"
#include "trains/station_building/obj_anim_interactive_richag.h"
#include "trains/station_building/obj_gbuild_entity.h"
#include "trains/station_building/obj_puzzle_el_gbuild.h"
#include "trains/station_building/obj_richag.h"
#include "trains/station_building/station_record.h"

obj_gbuild_controll_int* gbuild_controller() { return instance_find<obj_gbuild_controll_int>(); }

void obj_gbuild_controll_int::on_create() {
    mtObj::on_create();
    cover_view();
    disable = false;
    alarm[5] = seconds(global.afk_time_help);
    second_voice_start_end = false;
    // Cleared before get_data_interactive, which leaves the fields untouched for a stage without a
    // pause.
    action_stop_name.clear();
    action_next_interactive.clear();
    intr_light_tutor_richag = intr_light_tutor_puzle = false;
    ensure_stage_row();
    get_data_interactive(*this, record_building(), record_stage());
    curr_action = 1;
    curr_idle_play = false;
    build_layers<obj_gbuild_entity_int>();
    announce_pause(); // after the layers: a pause may show a file they have just taken
    get_data_interactive_second(*this, record_building(), record_stage());
    first_action_sound();
    alarm[10] = 1;
}

void obj_gbuild_controll_int::on_alarm(int n) {
    if (n == 10) {
        voicePlay("trains/lets_build/" + get_name_voice_buildstart(), false, 0,
                  object_type<obj_gbuild_controll_int>(), 1);
        return;
    }
    if (n == 5) {
        // The alarm is not set again here, so no tap hint appears over a task.
        if (disable) return; // the next action end arms it again
        obj_gbuild_controll::on_alarm(5);
    }
}

void obj_gbuild_controll_int::on_user(int n) {
    switch (n) {
    case 1:
        voicePlay("trains/help/ph_help_plant", false, 0, object_type<obj_gbuild_controll_int>(), 2);
        break;
    case 2:
        // The hint follows a second after the help voice; when both flags are set, the lever's
        // wins.
        second_voice_start_end = true;
        if (intr_light_tutor_richag)
            with<obj_richag>([](obj_richag& r) { r.alarm[2] = seconds(1); });
        else if (intr_light_tutor_puzle)
            with<obj_puzzle_el_gbuild>([](obj_puzzle_el_gbuild& p) { p.alarm[2] = seconds(1); });
        break;
    case 3:
        layer_reported();
        break;
    case 4:
        pause_end();
        break;
    default:
        break;
    }
}

void obj_gbuild_controll_int::layer_reported() {
    if (stage_done) return;
    const std::string anim = master_animation();
    // The pause is checked before the action count, so a stop on the last action opens the task
    // instead of ending the stage. Both names must be non-empty, since an empty text is found in
    // any string.
    if (!disable && !anim.empty() && !action_stop_name.empty() &&
        action_stop_name.find(anim) != std::string::npos) {
        pause_start();
        return;
    }
    // Reports that arrive during a pause neither start the idle loop nor end the stage.
    if (disable) return;
    obj_gbuild_entity* m = master();
    if (!m) return;
    alarm[5] = seconds(global.afk_time_help);
    if (m->curr_anim_stage >= actions_count) {
        stage_end();
        return;
    }
    idle_sound_step();
}

void obj_gbuild_controll_int::announce_pause() {
    // Decoded while the action before the pause plays.
    for (const std::string& file : interactive_pause_files(*this, record_building(), record_stage()))
        sprite_prefetch(file);
}

// The call in the middle is a toggle, so it must run exactly once here and once in pause_end.
void obj_gbuild_controll_int::pause_start() {
    freeze_layers();
    able_obj_gbuild_controll_int(*this);
    start_interactive_rolic(*this, record_building(), record_stage());
}

void obj_gbuild_controll_int::pause_end() {
    // A repeated event 4 would otherwise flip the toggle back and pause the stage again.
    if (!disable) return; // no pause to end
    instance_destroy_all<obj_anim_interactive>();
    instance_destroy_all<obj_puzzle_el_gbuild>();
    instance_destroy_all<obj_anim_interactive_richag>();
    able_obj_gbuild_controll_int(*this);
    start_on_layers(action_next_interactive);
    layers_speed(1.2);
    // Copied because after_interactive_rolic may replace the name; a difference afterwards means
    // another pause is coming and its files are needed.
    const std::string stop = action_stop_name;
    after_interactive_rolic(*this, record_building(), record_stage());
    if (action_stop_name != stop) announce_pause();          // a second pause is armed
    // Asks again even if next_action already did: an untaken result lasts three seconds, and a
    // task can take longer.
    if (curr_action >= actions_count) announce_next_stage(); // the last action plays
    intr_light_tutor_richag = intr_light_tutor_puzle = false;
}

// The flag is set first, so later layer reports are ignored. The layers stay held on their
// near-final frame while the room changes.
void obj_gbuild_controll_int::stage_end() {
    stage_done = true;
    announce_next_stage();
    freeze_layers();
    next_game_now();
}

void obj_gbuild_controll_int::on_mt_press(int dev) {
    // During a pause the touch belongs to the lever or the pieces, and the hint is left alone too.
    if (disable) return;
    next_action();
    helper_destroy();
}
