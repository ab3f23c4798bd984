/*
 * Moves a catch from the water to the rod and then on to the basket, the bucket or back into the
 * water. start_pull stores a start point and an offset, on_step plays them through the shared
 * curves, after_first_pull plans the next pull, and pulled_out leaves the catch hanging. The flags
 * basket, bucket and away select the later flights, which read the same sx, sy, dx and dy, so
 * those must be set for the flight before its flag is raised.
 */
#include "games/fishing/catches.h"

#include <cmath>

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/fishing/fisher_fairy.h"
#include "games/fishing/fishing_data.h"
#include "games/fishing/obj_fishControl.h"
#include "games/fishing/obj_hook.h"
#include "games/fishing/scene.h"
#include "shell/obj_fsnd.h"
#include "shell/snd.h"

namespace {
void reel(double speed, double pitch = 1) {
    if (auto* f = fish_fisher()) f->play("action_1", speed);
    const int s = snd(g4_sound("snd_game4_coil"));
    if (s >= 0 && pitch != 1) audio_sound_pitch(s, pitch);
}
// The point straight below the rod tip, 40 px under the float.
void p1(double& px, double& py) {
    auto* f = fish_fisher();
    auto* h = fish_hook();
    // Without a fisherman or a hook, 450 and 400 stand in, so a pull still has a target.
    px = f ? f->boneU.worldX : 450;
    py = (h ? h->poply : 400) + 40;
}
double tip_y() {
    auto* f = fish_fisher();
    return f ? f->boneU.worldY : 200;
}
// Queues a ripple at phase 0, which the control ages in its begin step; sign is -1 for a catch
// leaving the water and 1 for one falling in.
void splash(double x, double sign) {
    if (auto* c = fish_control()) c->epic_arr.push_back({x, sign, 0});
}
double wave(double x) {
    auto* c = fish_control();
    return c ? c->wave_at(x) : wave_base;
}
} // namespace

// The offset is start minus target, so sx - dx * e reaches the target at e = 1. A fish at (850,
// 540) with the target at (450, 440) is 412 px away: dx becomes 133 and dy 50, and the first pull
// ends at (717, 490).
void Catch::start_pull() {
    double px, py;
    p1(px, py);
    pull = true;
    sx = x, sy = y;
    dx = x - px, dy = y - py;
    const double d = std::hypot(dx, dy);
    if (d > 250) {
        dx = std::trunc(dx / 3), dy = std::trunc(dy / 2);
        reel(1.2);
        pullCount = 1;
    } else if (d > 35) {
        dx = std::trunc(dx / 3) * 2;
        reel(1.2);
        pullCount = 2;
    } else {
        // The last pull aims at the fixed point (430, 260) above the water, not at the point under
        // the float.
        dx = x - 430, dy = y - 260;
        reel(1.8, 1.2);
        if (auto* f = fish_fisher()) f->depth = -12;
        pullCount = 3;
    }
}

// Measures again from where the last pull ended. From (717, 490) with the target at (450, 440), dx
// is 267, cut to 178, so pull two ends at (539, 440); the next call then plans the pull out.
void Catch::after_first_pull() {
    sx = x, sy = y;
    if (pullCount == 1) {
        double px, py;
        p1(px, py);
        dx = x - px, dy = y - py;
        if (std::hypot(dx, dy) > 35) {
            dx = std::trunc(dx / 3) * 2;
            reel(type == 1 ? 1.2 : 1.1);
            pullCount = 2;
            return;
        }
    }
    dx = x - 430, dy = y - 260;
    reel(type == 1 ? 1.8 : 1.2, 1.2);
    if (auto* f = fish_fisher()) f->depth = -12;
    pullCount = 3;
}

// dst keeps the height relative to the rod tip at this moment, and select lets hang() hold it
// there as the rod moves. The hint alarm restarts at 360 steps.
void Catch::pulled_out() {
    pull_pos = 0;
    pull = false;
    select = true;
    dst = y - tip_y();
    if (auto* c = fish_control()) c->alarm[0] = 6 * 60;
}

void Catch::hang() {
    if (select) y = tip_y() + dst;
}

void obj_fish::on_step() {
    if (spupbub >= 3) {
        if (x > -198 && x < 1222) instance_create<obj_water_buble>(x, y, depth);
        spupbub = 0;
    }
    // A positive image_xscale swims left, a negative one right. At 15 px a step and a bubble every
    // third count, a fleeing fish leaves bubbles 45 px apart.
    if (auto* s = skeleton(); s && s->animation() == "idle_0" && !gatcha) {
        x += (speedUp ? -15 : -2) * sign(image_xscale);
        if (speedUp) ++spupbub;
    }
    const FishCurves& k = fish_curves();
    if (gatcha && pull && pullCount < 3) {
        // Speed builds up from 0 and is cleared after each of these pulls, so every pull starts
        // gently; one takes about 48 steps.
        if (pull_speed < 0.025) pull_speed += 0.0015;
        pull_pos += pull_speed;
        const double e = curve_at(k.pull_x, pull_pos);
        x = sx - dx * e, y = sy - dy * e;
        if (pull_pos >= 1) {
            pull_pos = 0, pull_speed = 0;
            after_first_pull();
        }
    } else if (gatcha && pull) {
        if (pull_speed < 0.05) pull_speed += 0.0008;
        pull_pos += pull_speed;
        const double ex = curve_at(k.pull_x, pull_pos), ey = curve_at(k.pull_y, pull_pos);
        // The factor 0.9 stops the fish a tenth short of the full rise: from y 440 with dy 180 it
        // ends at 278, not 260.
        x = sx - dx * ex, y = sy - dy * ey * 0.9;
        image_angle = -90 * sign(image_xscale) * ex;
        const double hx = x + 35 * sign(image_xscale);
        // y grows downward, so this fires once the fish is less than 40 px under the surface;
        // clearing wave_on keeps it to one splash.
        if (wave_on && y < wave(hx) + 40) {
            splash(hx, -1);
            wave_on = false;
            snd(g4_sound("snd_game4_pullout"));
        }
        if (pull_pos >= 1) {
            pulled_out();
            auto* c = fish_control();
            // prev_col is the colour being asked for now; next_col is the one after it.
            if (c && col == c->prev_col)
                fsnd_play("fishing/inspiration_yes_" + std::to_string(irandom_range(1, 10)));
            else
                fsnd_play("fishing/inspiration_no_" + std::to_string(irandom_range(1, 4)));
        }
    }
    // Runs ahead of the flights below, so a flight's own y is the one that stays.
    hang();
    if (basket) {
        bask_pos += bask_speed;
        const double p = bask_pos, bx = curve_at(k.basket_x, p);
        const double ox = x, oy = y;
        x = sx - dx * bx;
        y = sy - dy * bx - 200 * curve_at(k.basket_y, p);
        if (p >= 0.58) {
            // Shrinks from 0.7, the scale the fish was made with, so there is no jump; at p = 1 it
            // is 0.574.
            const double s = 0.7 - (p - 0.58) * 0.3;
            image_xscale = s * sign(image_xscale);
            image_yscale = s;
        }
        // Points along the last move; the half turn is for a positive scale, which faces left.
        image_angle = point_direction(ox, oy, x, y) + (image_xscale > 0 ? 180 : 0);
        if (p >= 1) {
            auto* c = fish_control();
            if (c) {
                if (auto* b = instance_get(c->basket)) event_user(*b, 0);
                // next_col must be spoken before event 0, which moves it into prev_col and draws
                // another.
                fsnd_play("fishing/game_4_task_" + c->next_col);
                event_user(*c, 0);
            }
            instance_destroy(this);
            return;
        }
    }
    if (away) {
        away_pos += away_speed;
        const double p = away_pos, ox = x, oy = y;
        x = sx - dx * curve_at(k.throw_x, p);
        y = sy - dy * curve_at(k.throw_y, p);
        image_angle = point_direction(ox, oy, x, y) + (image_xscale > 0 ? 180 : 0);
        if (y > wave(x)) ++spupbub;
        // Needs wave_on raised again after the pull out, which cleared it.
        if (wave_on && y > wave(x) - 50) {
            splash(x, 1);
            wave_on = false;
            snd(g4_sound("snd_game4_splash"));
        }
        if (p >= 1) {
            away = false;
            image_angle = 0;
            // Letting go of gatcha returns the fish to the swimming branch, now at full speed,
            // until it leaves the view.
            gatcha = false;
            speedUp = true;
        }
    }
    if ((image_xscale < 0 && x > global.view_x2 + 100) || (image_xscale > 0 && x < global.view_x - 100))
        instance_destroy(this);
}

bool obj_fish::leaving() const { return (away && away_pos > 0.5) || (basket && bask_pos > 0.9); }

void obj_garbige::on_step() {
    const FishCurves& k = fish_curves();
    if (gatcha && pull && pullCount < 3) {
        smooth_pos += 0.022;
        const double e = curve_at(k.smooth, smooth_pos);
        x = sx - dx * e, y = sy - dy * e;
        if (smooth_pos >= 1) {
            smooth_pos = 0;
            after_first_pull();
        }
    } else if (gatcha && pull) {
        // Slower than a fish: from rest this takes 82 steps against 50.
        if (pull_speed < 0.03) pull_speed += 0.0003;
        pull_pos += pull_speed;
        x = sx - dx * curve_at(k.pull_x, pull_pos), y = sy - dy * curve_at(k.pull_y, pull_pos);
        if (wave_on && y < wave(x) + 20) {
            splash(x, -1);
            wave_on = false;
            snd(g4_sound("snd_game4_pullout"));
        }
        if (pull_pos >= 1) {
            pulled_out();
            // The bucket flight advances by 1.2 * 0.02 = 0.024 a step, so it lasts 42 steps.
            smooth_speed = 0.02;
        }
    }
    // The shadow loses 2% for each px of lift: half at 25 px, gone at 50, after which it stays
    // gone.
    if (pull && shad_a > 0) shad_a = std::clamp((100 - (shad_y - y) * 2) / 100, 0.0, 1.0);
    hang();
    if (bucket) {
        smooth_pos += 1.2 * smooth_speed;
        const double p = smooth_pos;
        x = sx - dx * curve_at(k.smooth, p);
        y = sy - dy * p - 120 * curve_at(k.bucket_arc, p);
        image_angle += 13;
        if (p >= 1) {
            if (auto* c = fish_control())
                if (auto* b = instance_get_as<obj_bucket>(c->bucket)) {
                    b->play("shake");
                    snd(g4_sound("snd_game4_trashbox"));
                }
            instance_destroy(this);
        }
    }
}

void obj_garbige::on_draw() {
    if (shad_a > 0) draw_sprite_ext(shad, 0, x, shad_y, 1 + (1 - shad_a) * 0.4, 1, 0, 0xFFFFFF, shad_a);
    draw_self();
    // The bucket's front is drawn over the trash, which so drops in behind it.
    if (bucket)
        if (auto* c = fish_control())
            if (auto* b = instance_get_as<obj_bucket>(c->bucket))
                draw_sprite(b->spr_front, 0, b->x + 5, b->y - 62);
}
