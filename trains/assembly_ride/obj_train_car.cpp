/*
 * Moves each car of the train in two passes per frame. The step measures how far the track has
 * shifted, turns that into wheel speed, sets height and tilt from the rails and reads the wheel
 * and coupler bones; the end step then hangs each wagon on the car ahead. The car without a target
 * is the locomotive, and it also drives the backdrop, puffs, noise, cab and wind. The controller
 * moves the track; the cars only read its x.
 */
#include "trains/assembly_ride/obj_train_car.h"

#include <cmath>
#include <exception>

#include "core/obj_spr.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/player_calls.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_locom_smoke.h"
#include "trains/assembly_ride/obj_parallax_controller.h"
#include "trains/assembly_ride/obj_passenger.h"
#include "trains/assembly_ride/obj_pedal.h"
#include "trains/assembly_ride/obj_seat_cloud.h"
#include "trains/assembly_ride/obj_train_car_steam.h"
#include "trains/assembly_ride/obj_we_we_locom.h"
#include "trains/assembly_ride/ride_controller.h"
#include "trains/assembly_ride/ride_ground.h"
#include "trains/assembly_ride/ride_hints_hands.h"
#include "trains/assembly_ride/ride_seats.h"
#include "trains/assembly_ride/ride_segment.h"
#include "trains/assembly_ride/ride_world.h"

namespace {
constexpr double run_in_end = 700;
constexpr double ride_height = 95; // the car's origin above the mean rail height

double track_x() {
    obj_bg_el* first = ride_first_segment();
    return first ? first->x : 0;
}
} // namespace

void obj_vagon::on_create() {
    mtObj::on_create();
    if (auto* c = ride_ctrl()) ctrl = c->id;
    // Left to the first alarm because target is set after creation: at this point every car still
    // looks like the locomotive.
    alarm[0] = 1;
    alarm[1] = 1;
}

void obj_vagon::on_alarm(int n) {
    if (!is_main()) return;
    auto* c = instance_get_as<obj_vagons_controller>(ctrl);
    if (n == 0) {
        // One to fifteen puffs a second as the wheels turn faster; a standing train puffs nothing.
        const double per_second = clamp(std::fabs(std::round(wheel_speed * 1.5)), 1, 15);
        // Re-armed even at a standstill, so the puffs resume by themselves. A wheel_speed of 1.5
        // gives round(2.25) = 2 puffs a second, one every 30 steps at a room_speed of 60.
        alarm[0] = std::max(1, static_cast<int>(std::lround(room_speed / per_second)));
        double bx, by;
        if (c && std::round(c->speed_move) != 0 && bone_world(*this, "smoke", bx, by)) {
            auto* puff = instance_create<obj_locom_smoke>(bx, by, depth + 1);
            puff->img_blnd = c->img_blnd;
        }
    }
    if (n == 1) {
        auto* cab = instance_create<obj_we_we_locom>(x, y, depth + 1);
        cab->sprite_index = sprite_index;
        cab->image_xscale = image_xscale;
        cab->image_yscale = image_yscale;
        car_play(*cab, "character_racing", 1);
        cab->par_obj = id;
        sfx = sndPlay("games/mg_passagers/sound/railway_noise", true);
        if (auto* wind =
                create_obj_spr("anm_wind_vagon", "games/mg_passagers/wind_shield.json", depth - 1, 1, x, y)) {
            wind->image_alpha = 0;
            wind_anim = wind->id;
        }
    }
}

void obj_vagon::on_step() {
    try {
        step();
    } catch (const std::exception& e) {
        ride_fail("catch_obj_vagon_step", e.what());
    }
}

void obj_vagon::on_end_step() {
    try {
        end_step();
    } catch (const std::exception& e) {
        ride_fail("catch_obj_vagon_endstep", e.what());
    }
}

void obj_vagon::step() {
    if (!is_main()) drop_watch();
    end_x = track_x();
    // Positive when the track went left. The first step has no earlier reading, so it counts as no
    // movement rather than a jump from 0.
    const double shift = begin_read ? begin_x - end_x : 0;
    if (is_main() && x < run_in_end)
        run_in(shift);
    else
        roll(shift);
    if (car_animation(*this) == "racing") image_speed = wheel_speed;
    begin_x = track_x();
    begin_read = true;
    // The rails are looked up under the wheels of the previous sample. The bones are read only
    // after height and tilt are new, and the bar needs both the fresh points and the fresh angle.
    follow_rails();
    sample_bones();
    if (!is_main()) coupling_bar();
}

void obj_vagon::drop_watch() {
    auto* c = instance_get_as<obj_vagons_controller>(ctrl);
    obj_chell* p = c ? instance_get_as<obj_chell>(c->active_chell) : nullptr;
    if (!p || point_distance(p->x, p->y, x, y) >= 60) return;
    p->can_drop = id;
    // The magnetic drop: a held passenger near a wagon with room boards without waiting for the
    // finger to lift (not while the boarding demonstration carries one).
    if (c->magnetic_mode && !instance_exists<obj_helper_drug_chell_inf>() && wagon_free_seat(*this) >= 0)
        event_user_all<obj_chell>(15);
}

// Only the locomotive calls this, but it pushes every car; the end step then puts the wagons back
// on their couplers. From x = -300, 100 steps of 10 reach run_in_end, and roll takes over.
void obj_vagon::run_in(double shift) {
    with<obj_vagon>([](obj_vagon& v) { v.x = std::min(770.0, v.x + 10); });
    // Re-armed on each step, so it can run out only once the run-in is over.
    if (obj_pedal* p = ride_pedal()) p->alarm[3] = 3;
    if (auto* c = instance_get_as<obj_vagons_controller>(ctrl)) c->need_speed = 6;
    // The wheels turn twice as fast as in roll for the same shift, but the backdrop keeps its
    // pace: a shift of 7 gives 2 * 1.4 = 2.8 here and 4 * 0.7 = 2.8 there.
    wheel_speed = clamp(shift / 5, -3, 5);
    with<obj_paralax_controller>([&](obj_paralax_controller& b) {
        b.spd = 2 * wheel_speed;
        b.x += b.spd;
    });
}

void obj_vagon::roll(double shift) {
    wheel_speed = clamp(shift / 10, -3, 5);
    // Wagons need only their wheel speed; if they went on, the backdrop would scroll once per car.
    if (!is_main()) return;
    const double s = 4 * wheel_speed;
    each_live<obj_paralax_controller>([&](obj_paralax_controller& b) { b.spd = s; });
    // The exact comparison works because the controller moves the track by whole pixels, and by 0
    // when speed_move is below 0.5. vagon_waited keeps it to one burst until the train moves
    // again.
    if (s == 0 && !vagon_waited) {
        vagon_waited = true;
        standstill_steam();
    } else if (s != 0) {
        vagon_waited = false;
    }
    each_live<obj_paralax_controller>([](obj_paralax_controller& b) { b.x += b.spd; });
}

void obj_vagon::follow_rails() {
    const auto hb = vagons_get_ypos(left_point), hf = vagons_get_ypos(right_point);
    if (!hb || !hf) return; // no rail under a wheel: keep the last height and tilt
    // Rails at 400 under the back wheel and 390 under the front one, 250 pixels on, tilt the nose
    // up by about 2.3 degrees and give y = 395 - 95 = 300.
    image_angle = point_direction(left_point, *hb, right_point, *hf);
    y = (*hb + *hf) / 2 - ride_height;
}

void obj_vagon::sample_bones() {
    // A car without its skeleton keeps its wheels and couplers where they stood on it.
    const double moved = x - sampled_x;
    sampled_x = x;
    // Each point first takes the car's own movement; a bone that is found then overwrites it.
    for (double* px : {&left_conector[0], &right_conector[0], &left_point, &right_point}) *px += moved;
    double bx, by;
    if (bone_world(*this, "coup_b", bx, by)) left_conector = {bx, by};
    if (bone_world(*this, "coup_f", bx, by)) right_conector = {bx, by};
    if (bone_world(*this, "whl_f", bx, by)) right_point = bx;
    if (bone_world(*this, "whl_b", bx, by)) left_point = bx;
}

void obj_vagon::coupling_bar() {
    auto* ahead = instance_get_as<obj_vagon>(target);
    double rx, ry, lx, ly;
    if (!ahead || !bone_world(*this, "coup_f2", rx, ry)) return;
    dr_point_r = {rx, ry};
    if (!bone_world(*ahead, "coup_b2", lx, ly)) return;
    ahead->dr_point_l = {lx, ly};
    ahead->has_dr_point_l = true;
    if (lx == rx && ly == ry) return; // no direction to turn to
    const double a = point_direction(rx, ry, lx, ly);
    // Bone angles are relative to the car, so its tilt is taken off. With level cars and the car
    // ahead straight to the right, a is 0: coup_f2 gets 0 and coup_b2, facing back, gets -180.
    ahead->skeleton()->set_bone_angle("coup_b2", a - 180 - ahead->image_angle);
    skeleton()->set_bone_angle("coup_f2", a - image_angle);
}

void obj_vagon::standstill_steam() { make_standstill_steam(*this); }

void obj_vagon::end_step() {
    if (!is_main()) {
        // The front coupler stands on the back coupler of the car ahead.
        if (auto* ahead = instance_get_as<obj_vagon>(target)) {
            // Keeps the distance between front coupler and origin: with the coupler ahead at 500,
            // x at 340 and right_conector at 470, the distance is 130 and nx is 370. The car ahead
            // must have had its end step first.
            const double nx = ahead->left_conector[0] - (right_conector[0] - x);
            // The couplers read this frame move with the car, so the wagon behind hangs on where
            // this one stands now, not where it stood before this move.
            left_conector[0] += nx - x;
            right_conector[0] += nx - x;
            sampled_x += nx - x; // already carried: the next sample must not move them again
            x = nx;
        }
        return;
    }
    // Silent at rest and in reverse; a wheel_speed of 0.7 gives a gain of 0.35.
    if (sfx != noone) audio_gain(sfx, clamp(wheel_speed / 2, 0, 1.5), 10);
    if (Instance* wind = instance_get(wind_anim)) {
        wind->x = x;
        wind->y = y;
        wind->image_angle = image_angle;
    }
    each_live<obj_we_we_locom>([&](obj_we_we_locom& o) {
        if (o.par_obj == noone) return;
        o.x = x;
        o.y = y;
        o.image_xscale = image_xscale;
        o.image_yscale = image_yscale;
        o.image_angle = image_angle;
        o.depth = depth + 1;
        if (car_animation(o) == "character_racing") o.image_speed = wheel_speed;
    });
}

void obj_vagon::on_draw() {
    if (!is_main()) {
        if (auto* ahead = instance_get_as<obj_vagon>(target)) {
            // The coupling bar lies under both cars.
            if (ahead->has_dr_point_l) {
                const int col = draw_get_colour();
                const double alpha = draw_get_alpha();
                draw_set_colour(c_black);
                draw_set_alpha(0.7);
                draw_line_width(dr_point_r[0], dr_point_r[1], ahead->dr_point_l[0], ahead->dr_point_l[1], 6);
                draw_set_colour(col);
                draw_set_alpha(alpha);
            }
            // Drawn again to cover its end of the bar, as its own draw may have come earlier.
            ahead->draw_self();
        }
    }
    draw_self();
}

// A press on a wagon counts as a tap on the first cloud found over one of its two seats.
void obj_vagon::on_mt_press(int) {
    if (is_main()) return;
    obj_vagons_oblachko* cloud = nullptr;
    each_live<obj_vagons_oblachko>([&](obj_vagons_oblachko& c) {
        if (cloud) return;
        for (int s : nm_in_list)
            if (c.cl_pos == s) cloud = &c;
    });
    if (cloud && !cloud->md) cloud->tap();
}
