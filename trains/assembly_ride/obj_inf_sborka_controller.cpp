/*
 * Runs the column assembly screen from setup to departure. Creation fills the vehicle lists and
 * spawns the cells and the hint object; from then on the cells move themselves and read this
 * object's shared state, such as the Play flag, the column positions and the coupler line. Play
 * fixes the choice: the nearest cell of a column stays and the rest leave, while the button slides
 * out and the slot frame fades.
 */
#include "trains/assembly_ride/obj_inf_sborka_controller.h"

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "shell/obj_hand.h"
#include "shell/snd.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/assembly_record.h"
#include "trains/assembly_ride/assembly_view.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/number_plate.h"
#include "trains/assembly_ride/obj_inf_sborka_el.h"
#include "trains/assembly_ride/play_button.h"
#include "trains/assembly_ride/obj_inf_sborka_helper.h"
#include "trains/assembly_ride/straight_path.h"
#include "trains/assembly_ride/train_choice.h"
#include "trains/assembly_ride/vehicle_catalogue.h"

void obj_inf_sborka_controller::on_create() {
    mtObj::on_create();
    sound_session_open();
    x = view_right() - 100;
    y = obj_inf_sborka_el::line_y;

    helper = instance_create<obj_inf_sborka_helper>(0, 0)->id;
    voicePlay("trains/games/inf_game/ph_loading_start_" + std::to_string(irandom_range(1, 3)), false, 0,
              helper, 0);

    sprite_index = load_sprite("spr_play", "games/mg_passagers/spr_btn_game_play_0.png");
    load_smoke_pictures();

    train_choice_reset();
    anal_train_chose = {0, 0, 0};
    vag_list = *get_infin_sborka_pack("vag");
    loc_list = *get_infin_sborka_pack("loc");

    if (auto* f = create_obj_spr("spr_bg_baraban", "games/mg_passagers/puzzle/bg_slots.png", 98, 1, 512, 288))
        fon = f->id;
    create_obj_spr("spr_bg", "games/mg_passagers/stage_1_bg_0.png", 99, 1, 512, 288);

    // Three locomotives make too short a ring: each shows twice.
    if (loc_list.size() < 4) {
        // Copied first because a vector must not insert a range of its own elements.
        const auto copy = loc_list;
        loc_list.insert(loc_list.end(), copy.begin(), copy.end());
    }

    for (int c = 0; c < 3; ++c) {
        const auto& list = c == 0 ? loc_list : vag_list;
        for (size_t i = 0; i < list.size(); ++i) {
            // Cells stand 210 apart from y 78, so index 1 starts on the selection line: 78 + 210 =
            // 288.
            auto* e = instance_create<obj_inf_sborka_el>(line_x_pos[c], 78 + 210.0 * i, -10);
            e->line = c;
            e->ind = static_cast<int>(i);
            e->el_cnt = static_cast<int>(list.size());
            e->name_trans = list[i];
            e->sprite_index = vehicle_sprite(list[i]);
            car_play(*e, "racing", 0);
            if (c > 0) vagon_show_plate(*e, c, list[i]);
        }
    }
}

void obj_inf_sborka_controller::on_step() {
    if (!poof) return;
    auto* f = instance_get(fon);
    if (!f) return;
    // A fifth of the alpha goes each step (1, 0.8, 0.64), which nears zero without landing on it,
    // hence the num_equal test.
    f->image_alpha -= f->image_alpha * 0.2;
    if (num_equal(f->image_alpha, 0)) instance_destroy(f);
}

void obj_inf_sborka_controller::on_draw() {
    draw_pulsing_play(*this, napr_anm, pulse);
}

void obj_inf_sborka_controller::on_mt_press(int) { play(); }

void obj_inf_sborka_controller::play() {
    // A second press while the train leaves would start its leaving again.
    if (play_pressed) return;
    // While a cell is held its column has no settled choice, so the press is dropped, not queued.
    bool held = false;
    with<obj_inf_sborka_el>([&](obj_inf_sborka_el& e) { held = held || e.md; });
    if (held) return;

    // Clearing the flag everywhere first leaves it on just the cells picked below; the later loop
    // uses it to tell who stays from who leaves.
    with<obj_inf_sborka_el>([](obj_inf_sborka_el& e) { e.rovnat = false; });
    for (int c = 0; c < 3; ++c) {
        if (auto* e = sborka_nearest(c)) {
            e->rovnat = true;
            train_choice_set(c, e->name_trans);
        }
    }
    play_pressed = true;
    with<obj_inf_sborka_el>([](obj_inf_sborka_el& e) {
        e.mt_enable = false;
        if (e.rovnat) return;
        // Cells below the line leave downward, the others upward, 500 units from where they stand.
        e.leave(e.x, e.y + (e.y > obj_inf_sborka_el::line_y ? 500 : -500), 50, 50, 100);
    });
    // Needs the locomotive that the loop above has stored.
    img_blnd = vehicle_smoke_tint(train_choice(0));
    // Removing the hint object ends its alarm chain, so no hint appears over the departing train.
    if (Instance* h = instance_get(helper)) instance_destroy(h);
    helper = noone;
    instance_destroy_all<obj_hand>();
    poof = true;
    straight_path_start(*this, own_path, x + 700, y, 50, 50, 100);
    sndPlay("fx_button");
}

void obj_inf_sborka_controller::on_room_end() {
    ss_stop();
    assembly_record().set_json();
}

void obj_inf_sborka_controller::on_cleanup() { straight_path_free(own_path); }
