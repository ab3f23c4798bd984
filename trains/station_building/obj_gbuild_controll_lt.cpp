/*
 * Guides a building stage in which the first tap is shown and made for the child, while later taps
 * are the child's own. Creation builds the layers with touch off and starts the voice through
 * alarm 10; user event 1 then leads through alarm 4 (the hand) to alarm 6 (touch on, first press).
 * From there a press runs next_action, layers answer with user event 3, and the master layer's
 * count decides whether the stage is over.
 */
#include "trains/station_building/obj_gbuild_controll_lt.h"

#include "core/global.h"
#include "core/next_game.h"
#include "core/obj_fireworks_anim.h"
#include "core/user_data.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_hand.h"
#include "shell/snd_play.h"
#include "trains/station_building/building_voices.h"
#include "trains/station_building/obj_gbuild_entity.h"
#include "trains/station_building/stage_tables.h"
#include "trains/station_building/station_record.h"

void obj_gbuild_controll_lt::on_create() {
    mtObj::on_create();
    cover_view();
    ensure_stage_row();
    curr_action = 1;
    curr_idle_play = false;
    build_layers<obj_gbuild_entity>();
    // The first tap is the controller's own.
    mt_enable = false;
    first_action_sound();
    alarm[10] = 1;
}

void obj_gbuild_controll_lt::on_alarm(int n) {
    switch (n) {
    case 10:
        voice_start_gm(14);
        break;
    case 4:
        helper_click_ms(512, 288);
        alarm[6] = seconds(1.5);
        break;
    case 6:
        mt_set_position(512, 288);
        mt_enable = true;
        on_mt_press(0);
        alarm[5] = seconds(global.lt_time_help);
        break;
    // While the master layer is busy the hint is only put off by a second; once idle, it shows the
    // hand, speaks and waits the full interval again.
    case 5:
        if (!master_idle()) {
            alarm[5] = seconds(1);
            break;
        }
        helper_click(512, 288);
        if (irandom(1) == 0)
            voicePlay("trains/help/ph_light_tutor_video_" + std::to_string(irandom_range(1, 2)));
        else
            voicePlay("trains/help/ph_continue_" + std::to_string(irandom_range(1, 4)));
        alarm[5] = seconds(global.lt_time_help);
        break;
    default:
        obj_gbuild_controll::on_alarm(n); // 2: the menu; 3: the end of the building
        break;
    }
}

void obj_gbuild_controll_lt::on_user(int n) {
    if (n == 1) {
        alarm[4] = seconds(0.1);
        return;
    }
    if (n != 3 || stage_done) return;
    obj_gbuild_entity* m = master();
    if (!m) return;
    // Whichever layer reports, the master's last finished action is what counts; stage_done then
    // drops the reports still to come from the others.
    if (m->curr_anim_stage < actions_count) {
        idle_sound_step();
        return;
    }
    stage_done = true;
    announce_next_stage();
    user_data& ud = user_data_get();
    if (ud.first_run_tutor.size() > 4 && ud.first_run_tutor[4] >= 0.5) ud.first_run_tutor[4] = 0;
    freeze_layers();
    ud.set_json();
    // Stages count from 0, so in a building of three, stage 2 is the last and goes to alarm 3
    // instead of next_game.
    if (record_stage() == building_stage_count(record_building()) - 1) {
        alarm[3] = 1;
        if (global.confeti_in_final) {
            instance_create<obj_fireworks_anim>(512, 288, -100);
            alarm[3] = seconds(2);
        }
        return;
    }
    next_game();
}

void obj_gbuild_controll_lt::on_mt_press(int dev) {
    next_action();
    helper_destroy();
}

std::optional<bool> lt_access() {
    if (room == room_id("rm_game_puzzle") || room == room_id("rm_gm_building") ||
        room == room_id("rm_game_stock"))
        return true;
    if (room == room_id("rm_game_fueling")) {
        for (int b : {0, 1, 2, 3, 4, 5, 6, 7, 16})
            if (ckstage(b, 0)) return true;
        return ckstage(5, 1);
    }
    return std::nullopt;
}
