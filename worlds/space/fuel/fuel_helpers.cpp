/*
 * Holds the fuel station's vehicle, cap, hint hand and tutorial. The vehicle's user event 0
 * creates the pointer and the cap; when the cap's opening animation ends, it destroys itself and
 * sets the vehicle's alarm, the vehicle drives off, and the end of that drive calls
 * next_space_game. The tutorial creates a hand that travels with the gun to its docking point. A
 * hand made by g2_hand_make stays idle until its user event 0 is raised.
 */
#include <cmath>

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/pose_box.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_fsnd.h"
#include "shell/sound_api.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/fuel/fuel_parts.h"
#include "worlds/space/fuel/obj_g3_control.h"
#include "worlds/space/scene/obj_space_action_controll.h"

// Measures a pose by drawing it at 512, 512 on a 1024 px surface and taking the box of its visible
// pixels. The result is width, height, the distances from the origin to the left and top edges,
// then the left, right, top and bottom offsets. A box from 412, 462 to 612, 562 gives 200, 100,
// 100, 50, -100, 100, -50, 50.
std::array<double, 8> get_anim_dim(int sprite, const std::string& anim, int alpha_ref) {
    std::array<double, 8> none{0, 0, 512, 512, 0, 0, 0, 0};
    auto* tmp = instance_create<obj_empty>(512, 512);
    tmp->sprite_index = sprite;
    tmp->image_speed = 0;
    if (SkeletonInstance* sk = tmp->skeleton()) sk->set_animation(anim);
    const int surf = surface_create(1024, 1024);
    if (surf >= 0) {
        surface_set_target(surf);
        if (alpha_ref != 0) {
            // With a reference given, pixels fainter than it are not drawn and so do not widen the
            // box.
            gpu_set_alphatestenable(true);
            gpu_set_alphatestref(alpha_ref);
        }
        tmp->draw_self();
        gpu_set_alphatestenable(false);
        surface_reset_target();
    }
    instance_destroy(tmp);
    std::array<double, 4> b{};
    const bool found = surf >= 0 && surface_alpha_box(surf, 0, b);
    if (surf >= 0) surface_free(surf);
    // A failed measurement reports 512 by 512, not zero, so callers cannot tell it from a real
    // size.
    if (!found) return none;
    const double l = b[0], t = b[1], r = b[2], bt = b[3];
    return {r - l, bt - t, 512 - l, 512 - t, l - 512, r - 512, t - 512, bt - 512};
}

// A pose that draws nothing has no size to divide by: the vehicle keeps its own size.
double gas_vehicle_scale(double contour_w, double contour_h, double pose_w, double pose_h) {
    if (!(pose_w > 0) || !(pose_h > 0)) return 1;
    // Nine tenths of the mean of the two ratios: a 400 by 200 contour and a 500 by 200 pose give
    // 0.9 * (0.8 + 1) / 2 = 0.81.
    return 0.9 * (contour_w / pose_w + contour_h / pose_h) / 2;
}

// ---- the invisible vehicle and cap ----

void obj_g3_machine::on_user(int n) {
    if (n != 0) return;
    sprite_index = loadSprite("games/space/garage/r5_lunar_rover.json", "spr_g3_machine");
    image_speed = 0;
    image_alpha = 0;
    mt_enable = false;
    const int contour =
        loadSprite("games/space/transport/r5_lunar_rover/r5_lunar_rover_kontur.png", "spr_g3_contour");
    if (SkeletonInstance* sk = skeleton()) sk->set_animation("__setup");
    const auto dim = get_anim_dim(sprite_index, "__setup");
    gas_globals().scale_for_banner = 0.1;
    const double cw = sprite_exists(contour) ? sprite_get_width(contour) : 0;
    const double ch = sprite_exists(contour) ? sprite_get_height(contour) : 0;
    image_xscale = image_yscale = gas_vehicle_scale(cw, ch, dim[0], dim[1]);
    tarX = gas_inlet_x;
    tarY = gas_inlet_y;
    instance_create<obj_g3_pointer>(tarX + 16, tarY - 50, depth - 5);
    auto* cap = instance_create<obj_g3_cap>(tarX, tarY, depth - 1);
    cap->sprite_index = loadSprite(gas_file("anm_g3_cap.json"), "spr_g3_cap");
    cap->visible = false;
    if (SkeletonInstance* sk = cap->skeleton()) {
        // Without looping, "action_0" comes to an end, and on_animation_end then switches the cap
        // to its looping idle.
        sk->set_animation("action_0");
        sk->set_loop(false);
    }
}

void obj_g3_cap::open() {
    if (SkeletonInstance* sk = skeleton(); sk && sk->set_animation("action_1")) {
        sk->set_loop(false);
        return;
    }
    on_animation_end("action_1"); // a cap that cannot play it is off at once
}

void obj_g3_cap::on_animation_end(const std::string& anim) {
    SkeletonInstance* sk = skeleton();
    if (anim == "action_0" && sk) {
        sk->set_animation("idle_0");
        sk->set_loop(true);
    } else if (anim == "action_1") {
        instance_destroy(this);
        // The vehicle is found by type, so nothing of the destroyed cap is needed here. Its alarm
        // of 1 starts the departure.
        if (auto* car = instance_find<obj_g3_machine>()) car->alarm[0] = 1;
    }
}

void obj_g3_machine::on_alarm(int n) {
    if (n != 0) return;
    depth = -300;
    fsnd_play(irandom(1) == 0 ? "space/gc_inspiration_1" : "space/gc_inspiration_10");
    image_speed = 1;
    // This must be set before the direct call of on_animation_end below, which ignores an "action"
    // end while leaving is false.
    leaving = true;
    SkeletonInstance* sk = skeleton();
    const bool drives = sk && sk->set_animation("action");
    if (sk) sk->set_loop(false);
    // No transport at this stage, so no engine sound to look for.
    const std::string ts = get_name_ts();
    const int s = ts.empty() ? -1 : sound_asset(ts + "_engine_start");
    if (s >= 0) engine_sound = snd(s);
    if (!drives) on_animation_end("action"); // a vehicle that cannot drive off leaves at once
}

void obj_g3_machine::on_animation_end(const std::string& anim) {
    if (!leaving || anim != "action") return;
    // Cleared first so that one departure steps the chain once; a second "action" end would skip a
    // stage.
    leaving = false;
    next_space_game();
}

void obj_g3_machine::on_room_end() {
    // The engine sound is started at departure and may outlast the drive, so it is cut here
    // instead of running on into the next room.
    if (engine_sound >= 0) audio_stop_sound(engine_sound);
    instance_destroy(this);
}

// ---- the hint hand ----

obj_g2_hand* g2_hand_make(double x, double y, double tx, double ty, bool carry) {
    // Without a pump there is no hand, so callers must check for null before they raise event 0.
    if (!instance_exists<obj_g3_pump>()) return nullptr;
    auto* h = instance_create<obj_g2_hand>(x, y, -10000);
    h->tx = tx;
    h->ty = ty;
    h->tutorial_fuel = carry;
    return h;
}

void obj_g2_hand::on_create() {
    sprite_index = builtin_sprite("spr_hand", 2);
    image_speed = 0;
    image_index = 0;
    pump_tap = false;
}

void obj_g2_hand::on_user(int n) {
    if (n != 0) return;
    bool other = false;
    // One hand at a time: if another exists, the one whose event was raised gives way and the
    // older keeps its course.
    with<obj_g2_hand>([&](obj_g2_hand& h) { other |= &h != this; });
    if (other) {
        instance_destroy(this);
        return;
    }
    alarm[0] = 20;
}

void obj_g2_hand::on_alarm(int n) {
    if (n == 0) {
        image_index = 1;
        // A hand made with its target equal to its position taps on the spot. The exact comparison
        // suits equal numbers passed in, not a computed nearness.
        if (x == tx && y == ty) {
            alarm[1] = 20;
            return;
        }
        auto* gun = instance_find<obj_g3_gun>();
        if (!gun || !instance_exists<obj_g3_machine>()) {
            instance_destroy(this);
            return;
        }
        // When carrying, the target becomes the gun's docking point, and the gun gets the same
        // target and the same 230 as the hand's path, so the two travel together. busy is set
        // before the flight starts.
        if (tutorial_fuel) {
            const auto d = gun->docking_point();
            tx = d[0];
            ty = d[1];
            gun->depth = -111;
            gun->busy = true;
            gun->sta = 0;
            gun->fly(tx, ty, 230);
        }
        if (path_ >= 0) path_delete(path_);
        path_ = path_add();
        path_set_closed(path_, false);
        path_add_point(path_, x, y, 10);
        path_add_point(path_, tx, ty, 10);
        path_start(*this, path_, 230, 0, true);
    } else if (n == 1) {
        // Alarm 1 runs twice. The first time the hand is still pressed, with image_index 1: it is
        // released, the pump strokes or a voice plays, and the alarm is set again. 20 steps later
        // the index is 0 and the hand goes.
        if (image_index < 0.5) {
            instance_destroy(this);
            return;
        }
        image_index = 0;
        alarm[1] = 20;
        auto* pump = instance_find<obj_g3_pump>();
        // pump_tap limits the tutorial to one stroke for this hand.
        if (gas_globals().first_tutor && !pump_tap && pump) {
            pump_tap = true;
            pump->stroke();
        } else {
            fsnd_play(irandom(1) == 0 ? "space/ph_lets_fuel_pump_1" : "space/ph_lets_fuel_pump_2");
        }
    } else if (n == 2) {
        instance_destroy(this);
    }
}

void obj_g2_hand::on_path_end() {
    auto* gun = instance_find<obj_g3_gun>();
    // With the gun less than 20 px away sideways the hand goes on to its tap; at 20 px or more, or
    // with no gun, it just disappears after 20 steps.
    if (gun && std::fabs(gun->x - x) < 20)
        alarm[1] = 20;
    else
        alarm[2] = 20;
}

void obj_g2_hand::on_destroy() {
    if (path_ >= 0) path_delete(path_);
    // The path is this hand's own and is freed with it; -1 marks that none is held.
    path_ = -1;
}

// ---- the first visit's tutorial ----

void obj_g3_tutorial::on_user(int n) {
    if (n != 1) return;
    fsnd_play("space/ph_light_tutor_auto_1_refueling");
    alarm[1] = space_seconds(1.5);
}

void obj_g3_tutorial::on_alarm(int n) {
    if (n != 1) return;
    auto* gun = instance_find<obj_g3_gun>();
    // The demonstration is dropped if the gun has left its starting place or is busy, so it does
    // not pull the gun away from a player who has already begun.
    if (!gun || gun->x != gun->xstart || gun->y != gun->ystart || gun->busy) return;
    // The inlet only keeps the target apart from the start, so that alarm 0 takes the flight
    // branch; the docking point replaces it there.
    if (auto* h = g2_hand_make(gun->x, gun->y, gas_inlet_x, gas_inlet_y, true)) event_user(*h, 0);
}
