/*
 * Animates the cabin's controls, mostly through alarms and animation ends. The wheel swings out
 * and back on alarm 0, started by turn with the ship's direction or by wrong_turn with given
 * values. The lever plays an action and returns to its rest frame, and the horn sends waiting
 * boats away and hides the hint. The arrows poll obj_g5_control for the side to steer to and
 * change at animation ends or on a later check.
 */
#include "worlds/island/cabin/cabin_instruments.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/global.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "worlds/island/cabin/cabin_sound.h"
#include "worlds/island/cabin/cabin_targets.h"
#include "worlds/island/cabin/obj_g5_control.h"
#include "worlds/island/cabin/obj_g5_ship.h"
#include "worlds/island/dock_puzzle/dock_skeleton.h"

namespace {
// Absorbs the rounding left by repeated additions and subtractions when a value is compared with
// its limit.
constexpr double eps = 0.00001;
constexpr int lever_rest_frame = 11;
// Every barge of the chain has the wood cabin: picture set 1.
constexpr const char* cabin_set = "1";

// Without a ship the wheel uses 19, and 19 * 1.1 = 20.9 matches the default lengths in the header.
double ship_r() {
    auto* s = instance_find<obj_g5_ship>();
    return s ? s->rotate_speed : 19;
}
} // namespace

void obj_g5_cabine::on_create() {
    sprite_index = scr_load_sprite("spr_cabina", "boats/cabina/cabina_" + std::string(cabin_set) + ".json");
    // The radio and the monitor sit where this room's banner shows.
    if (global.ad < 0.5) return;
    SkeletonInstance* s = skeleton();
    if (!s) return;
    const char* const hidden[] = {"m1_0",        "m1_1",     "m1_2",        "m1_3",
                                  "m1_4",        "m1_5",     "mo1_voln_01", "mo1_voln_02",
                                  "mo1_voln_03", "mo1_dots", "mo1_dots2",   "mo1_dots3"};
    for (const char* slot : hidden)
        s->set_slot_colour(slot, 0xFFFFFF, 0);
    const char* const removed[] = {"rad_korpus", "rad__arrow",   "rad_btns",    "rad_rele",    "rad_shnur",
                                   "mo1_tochki", "m1_0",         "m1_1",        "m1_2",        "m1_3",
                                   "m1_4",       "m1_5",         "mo1_dots",    "mo1_sun",     "mo1_dots2",
                                   "mo1_dots3",  "mo1_monitor1", "mo1_voln_01", "mo1_voln_02", "mo1_voln_03"};
    for (const char* slot : removed)
        s->set_attachment(slot, "");
}

void obj_g5_wheel::on_create() {
    sprite_index = scr_load_sprite("spr_cab_wheel", "boats/cabina/wheel_" + std::string(cabin_set) + ".png");
    default_rotate_length = current_rotate_length = ship_r() * 1.1;
}

void obj_g5_wheel::turn() {
    // Without a ship the wheel keeps the direction it last had.
    if (auto* s = instance_find<obj_g5_ship>()) rotate_direction = s->rotate_direction;
    alarm[0] = 1;
}

// Borrows the swing of alarm 0 with the caller's lengths; the end of the swing puts the ship-based
// ones back. Alarm 1 adds a click 12 steps in.
void obj_g5_wheel::wrong_turn(int dir, double speed, double cur_len, double def_len) {
    rotate_direction = dir;
    current_rotate_speed = speed;
    current_rotate_length = cur_len;
    default_rotate_length = def_len;
    alarm[0] = 1;
    alarm[1] = 12;
}

// One step of the swing. The length runs from +default down to -default and back, and spin moves
// by default minus its absolute value, so the wheel is slow at the ends and fast in the middle.
// With 20.9 and steps of 2.2, the length goes to 18.7 (spin moves 2.2), then 16.5 (4.4), and
// reaches -20.9 after 19 steps, 198 in all.
void obj_g5_wheel::on_alarm(int n) {
    if (n == 1) {
        cabin_snd("snd_pick");
        return;
    }
    rotate = true;
    // The far end: step and direction both flip, which sends the wheel back.
    if (current_rotate_length <= -default_rotate_length + eps) {
        rotate_per_alarm = -rotate_per_alarm;
        rotate_direction = -rotate_direction;
    }
    // Past the starting length the swing is over. The step gets its sign back for the next swing,
    // and alarm 0 is left unset, which ends the motion.
    if (current_rotate_length > default_rotate_length + eps) {
        rotate_per_alarm = -rotate_per_alarm;
        current_rotate_speed = default_rotate_speed;
        default_rotate_length = current_rotate_length = ship_r() * 1.1;
        auto* c = instance_find<obj_g5_control>();
        if (c && c->target == c->port) cabin_stop("snd_cabin_turn");
        rotate = false;
        return;
    }
    current_rotate_length -= rotate_per_alarm;
    spin += (default_rotate_length - std::abs(current_rotate_length)) * rotate_direction;
    alarm[0] = 2;
}

void obj_g5_lever::on_create() {
    sprite_index = scr_load_sprite("spr_cab_lever", "boats/cabina/lever_" + std::string(cabin_set) + ".json");
    rest();
}

// The speed is zeroed as well as the frame set, or the lever would run on from its rest pose.
void obj_g5_lever::rest() {
    image_speed = 0;
    if (SkeletonInstance* s = skeleton()) s->set_frame(lever_rest_frame);
}

void obj_g5_lever::start() {
    // The lever runs at half speed, and only if the action really started; otherwise it stays as
    // it was.
    if (dock_play(*this, "action_1", false)) image_speed = 0.5;
}

void obj_g5_lever::stop() {
    if (dock_play(*this, "action_2", false)) image_speed = 0.5;
}

void obj_g5_lever::on_animation_end(const std::string&) { rest(); }

void obj_g5_beep::on_create() {
    mtObj::on_create();
    sprite_index = scr_load_sprite("spr_cab_beep", "boats/cabina/cab_beep.json");
    dock_play(*this, "idle", true);
}

void obj_g5_beep::on_mt_press(int) { signal(); }

void obj_g5_beep::signal() {
    with<obj_g5_boat>([](obj_g5_boat& b) { b.move_out(); });
    dock_play(*this, "action", false);
    auto* c = instance_find<obj_g5_control>();
    // The hint goes away only if there was a boat to signal to.
    if (c && instance_exists<obj_g5_boat>() && c->help.show) c->hide_hlp();
    // Repeated presses do not stack the horn's sound.
    if (!cabin_playing("snd_signal_1")) cabin_snd("snd_signal_1");
}

void obj_g5_beep::on_animation_end(const std::string& anim) {
    if (anim != "idle") dock_play(*this, "idle", true);
}

// Two blinks, from scale 1: ten steps up to 1.2, then seven down to 1, the last cut short by the
// clamp, 34 steps in all. blink_step is not reset, so setting lt_blink again later has no effect.
void obj_g5_beep::on_step() {
    if (!lt_blink) return;
    if (blink_step >= 4) {
        lt_blink = false;
        return;
    }
    // Up by 0.02 on even steps, down by 0.03 on odd ones, twice.
    if (blink_step % 2 == 0) {
        image_xscale = image_yscale = std::min(1.2, image_xscale + 0.02);
        if (image_xscale >= 1.2 - eps) ++blink_step;
    } else {
        image_xscale = image_yscale = std::max(1.0, image_xscale - 0.03);
        if (image_xscale <= 1 + eps) ++blink_step;
    }
    if (blink_step >= 4) lt_blink = false;
}

void obj_kabina_strelki::on_create() {
    sprite_index = scr_load_sprite("spr_strelki_kabina", "boats/cabina/strelka.json");
    image_xscale = image_yscale = 0.9;
    dock_play(*this, "idle", true);
    alarm[0] = 15;
}

// Polls every 15 steps. With no side to steer to it just sets idle, and on_animation_end makes the
// change once the running loop finishes.
void obj_kabina_strelki::on_alarm(int) {
    alarm[0] = 15;
    auto* c = instance_find<obj_g5_control>();
    if (!c) return;
    if (c->light_tutor.help_barrier_count == 1 && c->wheel_tutor) return;
    if (c->target_side == 0) {
        idle = true;
        return;
    }
    idle = false;
    // The first check that finds a side only starts a wait of 150 steps; the side is read afresh
    // after it, so a short correction shows no arrow.
    if (!show) {
        alarm[0] = 150;
        show = true;
        return;
    }
    const std::string side = c->target_side < 0 ? "left" : "right";
    SkeletonInstance* s = skeleton();
    // Starts the animation only on a change of side, otherwise each check would restart the loop.
    if (s && s->animation() != side) dock_play(*this, side, true);
}

void obj_kabina_strelki::on_animation_end(const std::string& anim) {
    if (idle && show) {
        dock_play(*this, "idle", true);
        image_blend = 0xFFFFFF;
        pokaz = 0;
        show = false;
    } else if (anim == "left" || anim == "right") {
        // Counts finished loops across both sides, as pokaz goes back to 0 only on the return to
        // idle.
        if (++pokaz == 3) image_blend = 0x00FFFF; // yellow, as 0xBBGGRR
    }
}
