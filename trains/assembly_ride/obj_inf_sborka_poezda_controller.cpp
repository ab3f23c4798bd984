/*
 * Builds three drums, one for the locomotive and two for the wagons, then steers the screen with
 * numbered alarms and the stage counter baraban_id_tutorial. In the guided run alarm 8 moves the
 * stage from one drum demo to the next, on_step slides Play in, and alarms 5, 4 and 10 give hints
 * and finally press Play by themselves. In a free run the same hints repeat until the player
 * presses. Both ways end in play(), which fixes the choice and works out where each vehicle must
 * couple. Alarm 9 waits for the coupling and on_step leaves the room once the train is out of
 * view.
 */
#include "trains/assembly_ride/obj_inf_sborka_poezda_controller.h"

#include <string>

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/room_goto_ext.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/input/input.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_hand.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/assembly_record.h"
#include "trains/assembly_ride/assembly_view.h"
#include "trains/assembly_ride/obj_inf_sborka_poezda_baraban.h"
#include "trains/assembly_ride/obj_spr_in_baraban.h"
#include "trains/assembly_ride/obj_we_we_locom.h"
#include "trains/assembly_ride/play_button.h"
#include "trains/assembly_ride/psevdo_banner.h"
#include "trains/assembly_ride/train_choice.h"
#include "trains/assembly_ride/vehicle_catalogue.h"

namespace {
// Alarms count steps, so times are turned into whole steps with the fraction dropped: at a
// room_speed of 60, seconds(0.2) gives 12.
int seconds(double s) { return static_cast<int>(s * room_speed); }
constexpr int keypad_5 = 101;

// Callers check the result for null before using the drum.
obj_inf_sborka_poezda_baraban* drum(int id) { return instance_get_as<obj_inf_sborka_poezda_baraban>(id); }

template <class F> void each_vehicle(F&& f) {
    with<obj_spr_in_baraban>([&](obj_spr_in_baraban& v) { f(v); });
}
} // namespace

void obj_inf_sborka_poezda_controller::on_create() {
    mtObj::on_create();
    user_data& ud = assembly_record();
    if (ud.mg_first_run == 0) ud.mg_first_run = 1;
    if (ud.mg_new_content == 1) ud.mg_new_content = 0;
    ud.set_json();

    tutorial = assembly_guide_flag();
    x_pos = view_right() - 100;
    x = x_pos;
    y = 288;
    instance_create<psevdo_banner>(0, 0, -200);

    voicePlay("trains/games/inf_game/ph_loading_start_" + std::to_string(irandom_range(1, 3)));
    sprite_index = load_sprite("spr_play", "games/mg_passagers/spr_btn_game_play_0.png");
    load_smoke_pictures();
    if (auto* f = create_obj_spr("spr_bg_baraban", "games/mg_passagers/puzzle/bg_slots.png", 98, 1, 512, 288))
        fon = f->id;
    vag_list = *get_infin_sborka_pack("vag");
    loc_list = *get_infin_sborka_pack("loc");
    create_obj_spr("spr_bg", "games/trains/h1/building/decor/stage_1_bg_0.png", 99, 1, 512, 288);
    train_choice_reset();

    const bool guided = num_equal(tutorial, 1);
    // Pointers to the three fields let the loop store each new drum's id in b0, b1 and b2, in the
    // same order as line_x_pos: locomotive on the right, wagons to its left.
    int* ids[3] = {&b0, &b1, &b2};
    for (int i = 0; i < 3; ++i) {
        auto* b = instance_create<obj_inf_sborka_poezda_baraban>(line_x_pos[static_cast<size_t>(i)], 288);
        b->baraban_id = i;
        b->list = i == 0 ? loc_list : vag_list;
        b->hide_lower = guided;
        // The list and hide_lower are set before this event, so the drum's handler finds them
        // filled in.
        event_user(*b, 0);
        if (guided) b->mt_enable = false;
        *ids[i] = b->id;
    }
    // Play starts 300 to the right of its home x. At 20 a step in on_step it takes 15 steps to
    // arrive.
    if (guided) x = view_right() + 200;
    alarm[7] = seconds(1);
}

void obj_inf_sborka_poezda_controller::on_step() {
    if (global.os_type == OS::Windows && keyboard_check_pressed(keypad_5))
        each_vehicle([](obj_spr_in_baraban& v) { v.image_speed = 1; });

    // Each step removes a fifth of the remaining alpha (1, 0.8, 0.64 and so on). Such a decay only
    // creeps towards zero, so the end is tested with num_equal and not by waiting for an exact 0.
    if (poof) {
        if (Instance* f = instance_get(fon)) {
            f->image_alpha -= f->image_alpha * 0.2;
            if (num_equal(f->image_alpha, 0)) instance_destroy(f);
        }
    }

    // Arriving at x_pos sets alarm 5 again, so the first hint comes six seconds after Play is in
    // place and not ten seconds after stage 4 began.
    if (baraban_id_tutorial == 4) {
        x -= 20;
        if (x <= x_pos) {
            x = x_pos;
            baraban_id_tutorial = 5;
            alarm[5] = seconds(6);
        }
    }

    // The train counts as gone when the left connector of every vehicle has reached the right edge
    // of the view. A vehicle whose connector can't be read holds the exit back, and the any flag
    // keeps an empty screen from passing as a departed train.
    if (baraban_id_tutorial == 6 && !left_for_ride) {
        bool all_out = true, any = false;
        each_vehicle([&](obj_spr_in_baraban& v) {
            double cb;
            any = true;
            if (!v.get_left_connector_x(cb) || cb < view_right()) all_out = false;
        });
        if (any && all_out) {
            // Set before the event so that later steps can't ask for the room change again.
            left_for_ride = true;
            event_user(*this, 2);
        }
    }
}

void obj_inf_sborka_poezda_controller::on_alarm(int n) {
    const bool guided = num_equal(tutorial, 1);
    switch (n) {
    case 7:
        if (guided)
            voicePlay("trains/games/inf_game/ph_light_tutor_auto_choice_loc", false, 0, id, 1);
        else
            alarm[5] = seconds(6);
        break;
    // One step of the guided sequence per firing. While a drum is held the alarm only re-arms
    // itself, so the stage doesn't change under the player's finger.
    case 8: {
        bool held = false;
        with<obj_inf_sborka_poezda_baraban>([&](obj_inf_sborka_poezda_baraban& b) { held = held || b.md; });
        if (held) {
            alarm[8] = seconds(0.2);
            break;
        }
        if (baraban_id_tutorial == 1) {
            if (auto* b = drum(b1)) b->start_tutorial_baraban();
            voicePlay("trains/games/inf_game/ph_light_tutor_auto_choice_wag");
            baraban_id_tutorial = 2;
        } else if (baraban_id_tutorial == 2) {
            if (auto* b = drum(b2)) b->start_tutorial_baraban();
            baraban_id_tutorial = 3;
        } else if (baraban_id_tutorial == 3) {
            baraban_id_tutorial = 4;
            alarm[5] = seconds(10);
        }
        break;
    }
    // irandom includes its upper bound, so this picks index 0, 1 or 2. The counter starts at 0 and
    // is clamped for the file name, so the first round plays phrases 1, 1, 2, 3 and later rounds
    // 1, 2, 3. After the third phrase alarm 4 points at Play instead.
    case 5: {
        const int pick[3] = {b0, b1, b2};
        if (auto* b = drum(pick[irandom(2)])) helper_dnd(b->x, 96, b->x, 356);
        voicePlay("trains/games/inf_game/ph_choice_start_" +
                  std::to_string(std::clamp(helper_for_barabans_counter, 1, 3)));
        if (++helper_for_barabans_counter >= 4) {
            helper_for_barabans_counter = 1;
            alarm[4] = seconds(4);
        } else {
            alarm[5] = seconds(6);
        }
        break;
    }
    case 4:
        helper_click(x, y);
        // In the guided run the click is shown and play() follows 20 steps later. Otherwise the
        // hints start over.
        if (guided) {
            alarm[10] = 20;
        } else {
            voicePlay("trains/games/inf_game/ph_light_tutor_play");
            alarm[5] = seconds(6);
        }
        break;
    case 10:
        play();
        break;
    // Polls until each vehicle stands exactly on its move_x. The exact comparison relies on the
    // vehicles being set onto their targets at the end of the move. Only then is the whole train,
    // with any overlay, switched from coupling to driving right, and stage 6 lets on_step watch
    // for the exit.
    case 9: {
        bool arrived = true;
        each_vehicle([&](obj_spr_in_baraban& v) { arrived = arrived && v.x == v.move_x; });
        if (!arrived) {
            alarm[9] = seconds(0.2);
            break;
        }
        each_vehicle([](obj_spr_in_baraban& v) {
            v.move_x_enabled = false;
            v.move_right = true;
            v.image_speed = 1;
            if (Instance* ov = instance_get(v.obj_we_we)) ov->image_speed = 1;
        });
        baraban_id_tutorial = 6;
        sndPlay("games/mg_passagers/sound/railway_noise", true);
        break;
    }
    default:
        break;
    }
}

void obj_inf_sborka_poezda_controller::on_user(int n) {
    if (n == 1) {
        if (auto* b = drum(b0)) b->start_tutorial_baraban();
    } else if (n == 2) {
        // The guide is marked done and the record written before the room is left, so the next
        // visit is decided by the saved flag.
        assembly_guide_done();
        assembly_record().set_json();
        room_goto_ext(room_id("rm_wagons_mech"), 1, false);
    }
}

void obj_inf_sborka_poezda_controller::on_mt_press(int) { play(); }

// Reached from a press and from alarm 10. The drums are frozen first, then each drum's current
// vehicle is kept and recorded while its other elements are destroyed, which leaves only the train
// for each_vehicle to see.
void obj_inf_sborka_poezda_controller::play() {
    // The train leaves once.
    if (played) return;
    played = true;
    visible = false;
    poof = true;

    obj_spr_in_baraban* chosen[3] = {nullptr, nullptr, nullptr};
    const int ids[3] = {b0, b1, b2};
    for (int i = 0; i < 3; ++i) {
        auto* b = drum(ids[i]);
        if (!b) continue;
        b->mt_enable = false;
        b->auto_align = false;
        b->md = false;
        chosen[i] = b->current();
        if (chosen[i]) train_choice_set(i, b->list[static_cast<size_t>(b->id_element)]);
        for (int e = 0; e < static_cast<int>(b->elements.size()); ++e)
            if (auto* v = b->element(e); v && v != chosen[i]) instance_destroy(v);
    }
    if (chosen[0]) chosen[0]->alarm[2] = seconds(1);

    double loc_b, w1_b, w1_f, w2_f;
    // Coupling needs all three vehicles and these four connector positions. If one is absent the
    // event is logged and the player goes to the main menu, or to rm_menu when no main menu room
    // is set.
    if (!chosen[0] || !chosen[1] || !chosen[2] || !chosen[0]->get_left_connector_x(loc_b) ||
        !chosen[1]->get_left_connector_x(w1_b) || !chosen[1]->get_right_connector_x(w1_f) ||
        !chosen[2]->get_right_connector_x(w2_f)) {
        platform().analytics().event("obj_inf_sborka_poezda_controller_leftpres_//1 ___s1=" +
                                     (chosen[1] ? std::to_string(chosen[1]->id) : std::string("not_set")));
        room_goto_ext(global.rm_main_menu != no_room ? global.rm_main_menu : room_id("rm_menu"), 1, true);
        return;
    }
    // The wagon is shifted so that its right connector meets the locomotive's left one. With loc_b
    // 500, w1_f 470 and x 400 the target is 430.
    chosen[1]->move_x = std::trunc(chosen[1]->x + (loc_b - w1_f));
    // Where wagon 1's left connector will be after the move, taking x as the midpoint of its
    // connectors. With w1_b 330 and w1_f 470 the half length is 70, so 430 gives 360, and wagon 2
    // is lined up against that.
    const double w1_back = chosen[1]->move_x - (w1_f - w1_b) / 2;
    chosen[2]->move_x = std::trunc(chosen[2]->x + (w1_back - w2_f));
    // The locomotive stays put, but it needs a move_x equal to its x or alarm 9 would wait for it.
    chosen[0]->move_x = chosen[0]->x;
    alarm[9] = seconds(0.3);
}

void obj_inf_sborka_poezda_controller::on_draw() {
    draw_pulsing_play(*this, napr_anm, pulse);
}
