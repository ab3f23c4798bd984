/*
 * Runs the assembly in stages counted by puzzle_etap. Each stage fills the left panel with pairs
 * of a tile and a hidden vehicle, and user event 0 moves on to the next stage, clearing unused
 * pairs first. The flag lock_md ties the parts together: it starts set, is released by alarm 0 and
 * by a vehicle that has stopped rolling, and decides whether the blueprint fades in at a live
 * position or fades out at the last one.
 */
#include "trains/assembly_ride/obj_infin_ctrl.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/sprite_loading.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/input/input.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/praise.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/number_plate.h"
#include "trains/assembly_ride/obj_inf_trans.h"
#include "trains/assembly_ride/obj_pzl_inf_el.h"
#include "trains/assembly_ride/psevdo_banner.h"
#include "trains/assembly_ride/train_choice.h"
#include "trains/assembly_ride/vehicle_catalogue.h"

namespace {
constexpr int key_shift = 16;

// An opaque white square, four bytes a pixel, with its origin in the centre.
int white_square(int side) {
    std::vector<uint8_t> px(static_cast<size_t>(side) * side * 4, 255);
    return sprite_create_from_rgba(px.data(), side, side, side / 2.0, side / 2.0);
}

// The origin at the middle of the right edge, so the outline ends where the train begins.
int blueprint(const std::string& name, const std::string& file) {
    int spr = load_sprite(name, file);
    if (sprite_exists(spr)) sprite_set_offset(spr, sprite_get_width(spr), sprite_get_height(spr) / 2.0);
    return spr;
}

// The developers' seated passengers, for looking at the seats on the desktop build.
void seat_passengers(Instance& wagon) {
    SkeletonInstance* s = wagon.skeleton();
    if (!s) return;
    const int spr = load_sprite("spr_ch0_1_sit", "games/mg_passagers/ch0_1_sit.png");
    for (const char* slot : {"chel_0", "chel_1"}) {
        const std::string name = std::string("sit_") + slot;
        s->add_sprite_attachment(name, spr, 0, 0, 0, 1, 1, 0);
        s->set_attachment(slot, name);
    }
}
} // namespace

void obj_infin_ctrl::on_create() {
    instance_create<psevdo_banner>(0, 0);
    train_choice_reset(4);
    baner_add_pos = global.ad >= 0.5 ? 100 : 0;
    // The same x as blueprint_x gives for the locomotive stage.
    last_draw_pos = room_width - 120;

    create_obj_spr("sborka_bg", "puzzle/rm2_1_puzzle_bg.png", 100, 1, 512, 288);
    global.mask_spr = white_square(150);
    global.load_res.push_back(global.mask_spr);
    global.spr_chert_loc = blueprint("spr_chert_loc", "games/mg_passagers/puzzle/spr_pzl_loc.png");
    global.spr_chert_vag = blueprint("spr_chert_vag", "games/mg_passagers/puzzle/spr_pzl_vag.png");
    global.spr_chert = global.spr_chert_loc;

    poezd_list = *get_infin_sborka_pack("loc");
    pasagir_list = *get_infin_sborka_pack("vag");
    for (const auto& n : poezd_list)
        vehicle_sprite(n);
    make_tiles(poezd_list, 0);
    alarm[0] = 1;
}

// A plate of 0 means locomotives, which get no number plate; 1 and 2 are the wagon's number. Tiles
// stand 150 apart: with a banner shift of 100 and the view at 0, the third one is at y 350 + 150 =
// 500.
void obj_infin_ctrl::make_tiles(const std::vector<std::string>& list, int plate) {
    // The last index, so -1 for an empty list.
    elements_cnt = static_cast<int>(list.size()) - 1;
    const bool seats = plate > 0 && global.os_type == OS::Windows && keyboard_check(key_shift);
    for (size_t i = 0; i < list.size(); ++i) {
        const double tx = global.view_x + 100, ty = global.view_y + 100 + baner_add_pos + 150.0 * i;
        auto* t = instance_create<obj_pzl_inf_el>(tx, ty, 90);
        t->ind = static_cast<int>(i);
        t->name_transport = list[i];
        t->stop_y_top = ty;
        t->back_x = tx;
        t->back_y = ty;
        auto* v = instance_create<obj_inf_trans>(tx, ty, 90);
        v->name_transport = list[i];
        v->sprite_index = vehicle_sprite(list[i]);
        car_play(*v, "racing", 0);
        // Kept invisible at a third of its size. The vehicle measures itself in this state and
        // allows for the scale, and the tile refers to it through trr.
        v->image_alpha = 0;
        v->image_xscale = v->image_yscale = 1.0 / 3;
        if (plate > 0) vagon_show_plate(*v, plate, list[i]);
        if (seats) seat_passengers(*v);
        t->trr = v->id;
    }
}

// Vehicles on their path or already placed belong to the train and survive. Only those still
// waiting in the panel go with the tiles.
void obj_infin_ctrl::clear_list() {
    instance_destroy_all<obj_pzl_inf_el>();
    with<obj_inf_trans>([](obj_inf_trans& v) {
        if (!v.path && !v.placed) instance_destroy(&v);
    });
}

// Both lists go through vehicle_sprite before the tiles are unlocked, so the wagon stages ask for
// names already requested here.
void obj_infin_ctrl::on_alarm(int n) {
    if (n != 0) return;
    for (const auto* list : {&poezd_list, &pasagir_list})
        for (const auto& name : *list)
            vehicle_sprite(name);
    lock_md = false;
    voicePlay("trains/lets/ph_lets_assemble_all_1_" + std::to_string(irandom_range(1, 3)));
}

void obj_infin_ctrl::on_user(int n) {
    if (n != 0) return;
    // Raised before the tests, so the new value is both the stage and the plate number: 1 and 2
    // lay out the wagons, 3 empties the panel.
    ++puzzle_etap;
    global.spr_chert = global.spr_chert_vag;
    if (puzzle_etap == 1 || puzzle_etap == 2) {
        clear_list();
        make_tiles(pasagir_list, puzzle_etap);
    } else if (puzzle_etap == 3) {
        clear_list();
        voice_inspiration();
    }
}

void obj_infin_ctrl::on_step() {
    // The panel slides out by 7 a step and is clamped at -500, reached on the 72nd step.
    if (puzzle_etap >= 3 && sdvig_panel > -500) sdvig_panel = std::max(-500.0, sdvig_panel - 7);
    if (!lock_md)
        alpha_bumaga = std::min(1.0, alpha_bumaga + 0.1);
    else
        alpha_bumaga = std::max(0.0, alpha_bumaga - 0.1);
}

// The next vehicle joins at the rear of the train, so the outline stands at the coupler of the
// leftmost placed vehicle. One still on its path isn't counted. With no tiles left there is
// nothing to place and the result is false.
bool obj_infin_ctrl::blueprint_x(double& out) {
    if (puzzle_etap == 0) {
        out = room_width - 120;
        return true;
    }
    if (!instance_exists<obj_pzl_inf_el>()) return false;
    obj_inf_trans* leftmost = nullptr;
    for (int id : placed_ins)
        if (auto* v = instance_get_as<obj_inf_trans>(id); v && v->placed && (!leftmost || v->x < leftmost->x))
            leftmost = v;
    return leftmost && bone_world_x(*leftmost, "coup_b", out);
}

void obj_infin_ctrl::on_draw() {
    // Alpha and colour are shared drawing state, so they are put back after the panel.
    const double old_alpha = draw_get_alpha();
    const int old_colour = draw_get_colour();
    draw_set_colour(0);
    draw_set_alpha(0.5);
    const double left = global.view_x + sdvig_panel;
    draw_rectangle(left, global.view_y, left + 200, global.game_height, false);
    draw_set_alpha(old_alpha);
    draw_set_colour(old_colour);

    // While unlocked the outline follows the train, and its place and picture are remembered.
    // While locked the remembered pair is drawn instead, so the outline fades out where it stood
    // even though the stage may have changed spr_chert and the train has moved.
    if (!lock_md) {
        double bx;
        if (blueprint_x(bx)) {
            draw_sprite_ext(global.spr_chert, 0, bx, 288, 1, 1, 0, 0xFFFFFF, alpha_bumaga);
            last_draw_pos = bx;
            last_spr_to_draw = global.spr_chert;
        }
    } else if (last_spr_to_draw >= 0) {
        draw_sprite_ext(last_spr_to_draw, 0, last_draw_pos, 288, 1, 1, 0, 0xFFFFFF, alpha_bumaga);
    }
}
