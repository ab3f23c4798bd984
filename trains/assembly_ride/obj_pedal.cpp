/*
 * Turns the knob's place on the bar into the ride's wanted speed on every step, unless stop_run
 * holds it back. The same step then moves the locomotive and its wind according to the speed
 * actually reached, and watches for the train leaving the first station to close the tutorial. The
 * end step slides the whole pedal in or out of view, and drawing uses the height found there.
 */
#include "trains/assembly_ride/obj_pedal.h"

#include <algorithm>
#include <cmath>

#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/io/debug.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "trains/assembly_ride/obj_horn_handle.h"
#include "trains/assembly_ride/obj_train_car.h"
#include "trains/assembly_ride/ride_controller.h"
#include "trains/assembly_ride/ride_hints.h"
#include "trains/assembly_ride/ride_hints_hands.h"
#include "trains/assembly_ride/ride_world.h"

namespace {
constexpr const char* finish_voice = "trains/games/inf_game/ph_light_tutor_drive_finish";
constexpr const char* move_voice = "trains/games/inf_game/ph_light_tutor_move";
} // namespace

double obj_pedal::left() const { return ride_view_right() - 360; }
double obj_pedal::right() const { return ride_view_right() - 160; }

// The knob travels 200, but the scale is 35 over 260: an offset of 130 gives 17.5, and from about
// 186 on the result is capped at 25.
double obj_pedal::target_speed() const { return clamp((x - left()) / 260 * 35, 0, max_spd); }

void obj_pedal::on_create() {
    mtObj::on_create();
    sprite_index = load_sprite("spr_pedal_1", "games/mg_passagers/gas_pedal_1.png");
    spr_base = load_sprite("spr_pedal", "games/mg_passagers/gas_pedal.png");
    spr_bar = load_sprite("spr_speed_bar", "games/mg_passagers/spr_speed_bar.png");
    // Starts below the screen; on_end_step eases it up.
    dr_y_pedal = ride_view_bottom() + 200;
    y = dr_y_pedal;
    obj_vagons_controller* c = ride_ctrl();
    if (c) c->max_speed = max_spd;
    // In the tutorial the knob is first let go by the gas hint.
    mt_enable = !(c && c->tutorial == 1);
}

void obj_pedal::on_alarm(int n) {
    if (n == 3 && !spawned) {
        spawned = true;
        if (auto* h = ride_hints()) h->alarm[1] = ride_frames(5);
    }
    if (n == 5) {
        // Asks again after each wait until the earlier voice has finished, so the two do not
        // overlap.
        if (ride_voice_playing(move_voice))
            alarm[5] = ride_frames(1);
        else
            ride_voice(finish_voice);
    }
}

void obj_pedal::on_step() {
    obj_vagons_controller* c = ride_ctrl();
    if (!c) return;
    if (md) {
        const double nx = clamp(mt_mouse_x, left(), right());
        // Remembers any movement during the hold, even if the knob ends where it began.
        moved_in_hold = moved_in_hold || nx != x;
        x = nx;
    }
    if (!stop_run) c->need_speed = target_speed();
    top_speed();
    tutorial_end();
}

void obj_pedal::top_speed() {
    obj_vagons_controller* c = ride_ctrl();
    obj_vagon* loco = ride_loco();
    // Nothing here applies until the locomotive has come in as far as x 700.
    if (!c || !loco || loco->x < 700) return;
    Instance* wind = instance_get(loco->wind_anim);
    // speed_up comes from the previous step, as it is renewed at the end of this method.
    if (speed_up && std::round(c->speed_move) >= 4) {
        // Covers a twentieth of the way to 750 per step: from 700 the first move is 2.5.
        loco->x += 0.05 * (750 - loco->x);
        if (wind) wind->image_alpha += 0.1 * (c->speed_move / c->max_speed - wind->image_alpha);
    } else {
        // Falls back by a fifth of the speed, 2 per step at speed 10, and not past 700. A standing
        // train leaves the locomotive where it is.
        loco->x = std::max(700.0, loco->x - c->speed_move / 5);
        if (wind) wind->image_alpha += 0.3 * (0 - wind->image_alpha);
    }
    speed_up = c->speed_move >= c->max_speed - 1;
}

void obj_pedal::tutorial_end() {
    obj_vagons_controller* c = ride_ctrl();
    user_data& ud = user_data_get();
    // The size is tested before the entry is read. c needs no test because on_step returns without
    // a controller.
    if (c->count_finished_stations != 0 || ud.pass_tutor.size() < 2 || ud.pass_tutor[1] != 1) return;
    Instance* next = instance_get(c->end_obj_progress);
    if (!next || next->x >= c->anal_dist) return;
    // The train rolls away from the first station: the ride tutorial is over.
    ud.pass_tutor[1] = 0;
    alarm[5] = ride_frames(4);
    if (auto* h = ride_hints()) h->alarm[2] = ride_frames(11);
}

bool obj_pedal::hidden() const {
    auto* h = ride_hints();
    return !mt_enable && h && h->uskorili && !instance_exists<obj_helper_speed_up_inf>();
}

void obj_pedal::on_end_step() {
    // Eased here rather than while drawing, so that touches find the knob headless too.
    const double b = ride_view_bottom();
    // A tenth of the remaining way per step: rising from b + 200 to b - 70 starts with a move of
    // 27.
    dr_y_pedal += 0.1 * ((hidden() ? b + 230 : b - 70) - dr_y_pedal);
    y = dr_y_pedal;
}

void obj_pedal::on_draw() {
    const double base_x = ride_view_right() - 260;
    draw_sprite(spr_base, 0, base_x, dr_y_pedal);
    if (sprite_exists(spr_bar)) {
        const double bw = sprite_get_width(spr_bar), bh = sprite_get_height(spr_bar);
        const double left_edge = base_x - bw / 2;
        // The bar is uncovered from its left edge up to the knob's x, and the knob is drawn last,
        // on top.
        const double shown = clamp(x - left_edge, 0, bw);
        if (shown > 0) draw_sprite_part(spr_bar, 0, 0, 0, shown, bh, left_edge, dr_y_pedal - bh / 2);
    }
    draw_self();
}

void obj_pedal::on_mt_press(int) {
    obj_we_we_tros* h = ride_handle();
    // The horn handle has priority: while it is held or its helper is active, the pedal does not
    // take the finger.
    if (h && (h->md || h->helper_active)) return;
    md = true;
    moved_in_hold = false;
}

void obj_pedal::on_mt_global_release(int) {
    // The release arrives wherever a finger lifts, so it counts only if this knob was held.
    if (!md) return;
    md = false;
    if (moved_in_hold) {
        ++hold_moves;
        show_debug_message("pedal: speed changes " + std::to_string(hold_moves));
    }
    moved_in_hold = false;
}
