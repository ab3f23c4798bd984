/*
 * Chains the idle hints through alarms: 4 starts the wait, 3 shows one column and re-arms itself,
 * and after the third column 5 points at Play, followed by 6, which presses it, or by a return to
 * 3. Alarm 7 is set when a released cell makes the first change, and a held cell keeps postponing
 * alarm 3.
 */
#include "trains/assembly_ride/obj_inf_sborka_helper.h"

#include "core/global.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/world.h"
#include "shell/obj_hand.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/obj_inf_sborka_controller.h"

namespace {
int idle_frames() { return static_cast<int>(global.afk_time_help * room_speed); }
constexpr const char* play_voice = "trains/games/inf_game/ph_light_tutor_play";
} // namespace

void obj_inf_sborka_helper::on_create() { visible = false; }

void obj_inf_sborka_helper::on_user(int n) {
    if (n == 0) alarm[4] = 15;
}

void obj_inf_sborka_helper::on_alarm(int n) {
    auto* ctrl = instance_find<obj_inf_sborka_controller>();
    if (!ctrl) return;
    switch (n) {
    case 4:
        alarm[3] = idle_frames();
        break;
    case 3: {
        const double cx = ctrl->line_x_pos[static_cast<size_t>(helper_voice_counter - 1)];
        helper_dnd(cx, 150, cx, 370);
        voicePlay("trains/games/inf_game/ph_choice_start_" + std::to_string(helper_voice_counter));
        // The counter runs 1, 2, 3; on reaching 4 it restarts at 1 and Play's turn comes.
        if (++helper_voice_counter >= 4) {
            helper_voice_counter = 1;
            alarm[5] = 4 * room_speed;
        } else {
            alarm[3] = idle_frames();
        }
        break;
    }
    case 5: {
        const auto& a = ctrl->anal_train_chose;
        helper_click(ctrl->x, ctrl->y);
        if (a[0] == 0 && a[1] == 0 && a[2] == 0) {
            alarm[6] = 20;
        } else {
            voicePlay(play_voice);
            alarm[3] = idle_frames();
        }
        break;
    }
    case 6:
        // Goes the way of a finger's press, so play() still refuses it while a cell is held.
        ctrl->on_mt_press(-1);
        break;
    case 7:
        voicePlay(play_voice);
        helper_click(ctrl->x, ctrl->y);
        alarm[3] = idle_frames();
        break;
    default:
        break;
    }
}
