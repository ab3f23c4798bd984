/*
 * Turns the ship's motion into changes of scale and place on the targets, the port and the sea.
 * The controller calls move, stop, start, turn and target_move_out; the ship's alarms and on_step
 * then carry the turns and the changes of speed through by themselves. move_is and rotate make
 * repeated requests harmless, which matters because the controller asks again on every step.
 * line_speed is shared by all growth, so a standing ship also stops the targets from growing.
 */
#include "worlds/island/cabin/obj_g5_ship.h"

#include <cmath>
#include <cstdlib>

#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/sound_streams.h"
#include "worlds/island/cabin/cabin_instruments.h"
#include "worlds/island/cabin/cabin_sound.h"
#include "worlds/island/cabin/cabin_targets.h"
#include "worlds/island/cabin/obj_g5_control.h"

namespace {
// Steps between two plays of the radio, and between two of the computer sound.
constexpr int radio_time = 8 * 60;

Instance* controller_target() {
    auto* c = instance_find<obj_g5_control>();
    return c ? instance_get(c->target) : nullptr;
}
} // namespace

void obj_g5_ship::on_create() {
    ship_rotate_speed = rotate_speed;
    cabine = instance_create<obj_g5_cabine>(512, 288, -20)->id;
    wheel = instance_create<obj_g5_wheel>(506, 560, -25)->id;
    beep = instance_create<obj_g5_beep>(583, 288, -25)->id;
    lever = instance_create<obj_g5_lever>(512, 288, -25)->id;
    cabin_snd("snd_cabin_noize", true);
    cabin_snd("snd_engine", true);
    alarm[2] = 4 * 60;
    alarm[3] = radio_time;
}

void obj_g5_ship::on_destroy() {
    cabin_stop("snd_cabin_noize");
    cabin_stop("snd_engine");
    cabin_stop("snd_cabin_start");
    cabin_stop("snd_cabin_stoping");
}

// Ignored while a turn is running. The first shift comes after 20 steps; at speed 19 there are 38
// shifts two steps apart, so the turn ends 96 steps after this call. The radio is held back until
// then.
void obj_g5_ship::turn(int dir) {
    if (rotate) return;
    rotate_direction = dir;
    rotate = true;
    if (auto* w = instance_get_as<obj_g5_wheel>(wheel)) w->turn();
    alarm[3] = -1;
    alarm[0] = 20;
    if (sound_on()) {
        const int play = cabin_snd("snd_cabin_turn");
        // Speed 9, the short last turn to the port, plays the sound lower and slower.
        if (play >= 0) audio_sound_pitch(play, rotate_speed < 10 ? 0.6 : 1);
    }
}

// Cancels a start that is still waiting or speeding up, so that the two ramps never run against
// each other. The target keeps growing a little while the speed runs out.
void obj_g5_ship::stop(Instance*) {
    if (!move_is) return;
    if (auto* l = instance_get_as<obj_g5_lever>(lever)) l->stop();
    ramp_up = false;
    alarm[1] = -1;
    alarm[4] = 1;
    cabin_stop("snd_cabin_start");
    cabin_stop("snd_cabin_noize");
    cabin_snd("snd_cabin_stoping");
    move_is = false;
}

// The reverse of stop: the slowing is cancelled at once, but the speed begins to rise only after
// 60 steps.
void obj_g5_ship::start() {
    if (move_is) return;
    ramp_down = false;
    alarm[4] = -1;
    if (auto* l = instance_get_as<obj_g5_lever>(lever)) l->start();
    alarm[1] = 60;
    cabin_stop("snd_cabin_stoping");
    cabin_stop("snd_cabin_noize");
    cabin_snd("snd_cabin_start");
    move_is = true;
}

// One step of approach. At the first cruising speed of 0.0008925 a barrier needs about 471 steps
// to reach scale 0.42, and the port as target grows half as fast again. A boat's direction signs
// its x scale, which keeps it mirrored.
void obj_g5_ship::move(Instance* t) {
    if (!t) return;
    auto* boat = instance_find<obj_g5_boat>();
    const double d = boat ? boat->move_direction : 1;
    const double sink = boat ? 0 : 0.16;
    auto* port = instance_find<obj_g5_port>();
    const double v = line_speed * (t == port ? 1.5 : 1);
    t->image_xscale += v * d;
    t->image_yscale += v;
    t->y += sink;
    // The port also grows in the background at a ninth of the speed, as long as the target's x
    // scale is below 0.25.
    if (port && t->image_xscale < 0.25) {
        port->image_xscale += v / 9;
        port->image_yscale += v / 9;
        port->y += sink / 8;
    }
}

// Carries a passed target outwards, 3.4 px a step away from the room's centre. Except for a boat,
// it also sinks faster and faster, by 0.04 a step until the speed reaches about 1.
void obj_g5_ship::target_move_out(Instance* t) {
    auto* tg = dynamic_cast<cabin_target*>(t);
    if (!tg) return;
    const bool boat = instance_exists<obj_g5_boat>();
    const double d = boat ? instance_find<obj_g5_boat>()->move_direction : 1;
    const double side = tg->x > room_width / 2.0 ? 1 : -1;
    tg->y += tg->move_out_speed_y;
    if (tg->move_out_speed_y < 1 && !boat) tg->move_out_speed_y += 0.04;
    tg->x += 3.4 * side;
    tg->image_xscale += 2 * line_speed * d;
    tg->image_yscale += 2 * line_speed;
}

// Adds up the same shifts that alarm 0 makes, which come to the square of the speed: 19 gives 361.
// The controller's slots depend on the two staying equal.
double obj_g5_ship::get_rotate_width() const {
    double w = 0;
    for (double i = rotate_speed; i > -rotate_speed; i -= 1)
        w += rotate_speed - std::abs(i);
    return std::round(w);
}

void obj_g5_ship::wave(double k) {
    for (int i : {cabine, beep, lever, wheel})
        if (Instance* o = instance_get(i)) o->y += 0.05 * k;
}

void obj_g5_ship::on_alarm(int n) {
    if (n == 0) {
        // The turn is over one alarm after the last shift. The counter goes back to the top for
        // the next turn.
        if (ship_rotate_speed <= -rotate_speed) {
            ship_rotate_speed = rotate_speed;
            rotate = false;
            alarm[3] = radio_time;
            return;
        }
        ship_rotate_speed -= 1;
        // The shift grows from 1 to the full speed as the counter falls to 0, then shrinks to 0,
        // so the turn starts and ends gently.
        const double dx = (rotate_speed - std::abs(ship_rotate_speed)) * rotate_direction;
        // Seas, port and targets all get the same shift, which keeps their distances and the slot
        // positions valid.
        with<obj_g5_sea>([dx](obj_g5_sea& s) { s.shift(dx); });
        with<obj_g5_port>([dx](obj_g5_port& p) { p.x += dx; });
        with<obj_g5_boat>([dx](obj_g5_boat& b) { b.x += dx; });
        with<obj_g5_barrier>([dx](obj_g5_barrier& b) { b.x += dx; });
        alarm[0] = 2;
    } else if (n == 1) {
        ramp_up = true;
    } else if (n == 2) {
        if (sound_on()) {
            const int play = cabin_snd("snd_computer_2");
            if (play >= 0) audio_sound_gain(play, 0.2, 0);
        }
        // Set again even when sound is off, so the sound returns once it is switched on.
        alarm[2] = radio_time;
    } else if (n == 3) {
        if (sound_on()) {
            const int play = cabin_snd("snd_radio");
            if (play >= 0) audio_sound_gain(play, 0.5, 0);
        }
        alarm[3] = radio_time;
    } else if (n == 4) {
        ramp_down = true;
    }
}

void obj_g5_ship::on_step() {
    if (ramp_down) {
        if (line_speed > 0) {
            // Slowing down from 0.0008925 takes 54 steps, and the last one may land just below
            // zero, which the test below accepts as stopped.
            line_speed -= 1.0 / 60000;
            move(controller_target());
        }
        if (!(line_speed > 0)) {
            cabin_stop("snd_cabin_stoping");
            ramp_down = false;
        }
    }
    if (ramp_up) {
        if (line_speed < full_speed) {
            // Speeding up goes on to full_speed, so after the first stop the ship sails faster
            // than it set out.
            line_speed += 0.001 / room_speed;
            move(controller_target());
        }
        if (line_speed >= full_speed) {
            cabin_stop("snd_cabin_start");
            cabin_snd("snd_cabin_noize", true);
            ramp_up = false;
        }
    }
    // The sway: the wheel swings round its rest, the cabin and its instruments bob.
    if (auto* w = instance_get_as<obj_g5_wheel>(wheel)) w->sway += 0.07 * sway_dir;
    // The direction flips every 300 steps, but first after 150. The wheel goes 150 * 0.07 = 10.5
    // one way, then 21 back, and so swings evenly about its rest.
    if (++sway_count == 150) sway_dir = -sway_dir;
    if (sway_count >= 300) sway_count = 0;
    if (wave_count < 115)
        wave(-2);
    else if (wave_count > 115)
        wave(2);
    if (++wave_count >= 230) wave_count = 0;
}
