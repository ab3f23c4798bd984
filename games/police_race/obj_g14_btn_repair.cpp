/*
 * Runs the car's damage meter and its repair. Hits raise brocken_counter from outside; on_step
 * lets the shown damage perc_cur follow it, and the button shows or hides as perc_cur leaves or
 * reaches zero. Presses and holds go through step_repair, which fills rep_progress and at the full
 * mark fires user event 0. That event clears the counter and sets downgrade, after which on_step
 * drains the meter until the button hides itself.
 */
#include "games/police_race/obj_g14_btn_repair.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/primitive.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/race_hint.h"
#include "games/police_race/race_sound.h"
#include "shell/obj_help.h"
#include "shell/player_calls.h"
#include "shell/voice_play.h"

obj_g14_btn_repair* race_repair_button() { return instance_find<obj_g14_btn_repair>(); }

namespace {
// Red goes into the lowest byte, so rgb(255, 255, 0) gives 0x00FFFF. Clamping first keeps a
// channel from spilling into its neighbour.
int rgb(double r, double g, double b) {
    auto ch = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return ch(r) | ch(g) << 8 | ch(b) << 16;
}
} // namespace

void obj_g14_btn_repair::on_create() {
    mtObj::on_create();
    auto* c = race_control();
    if (c) sprite_index = c->spr_repair;
    helped = c && c->repair_help_played;
    visible = false;
    mt_enable = false;
    // Clockwise from twelve o'clock in 5-degree steps of the tangent, the corners left out: each
    // half side has nine points from its middle up to 40 degrees.
    const int circ = c ? c->spr_circle : noone;
    const double w = sprite_exists(circ) ? sprite_get_width(circ) : 100,
                 h = sprite_exists(circ) ? sprite_get_height(circ) : 100;
    int k = 0;
    // There are 73 angles from 0 to 360, less the four corners: 69 points, just the size of vert.
    // Angles 0 and 360 give the same point, which closes the outline. At 30 degrees t is 1.155, so
    // the point lies at (0.577, -1) on the top edge.
    for (int a = 0; a <= 360 && k < int(vert.size()); a += 5) {
        if (a % 90 == 45) continue;
        const double s = dsin(a), co = dcos(a);
        const double t = 1 / std::max(std::fabs(s), std::fabs(co));
        const double ux = s * t, uy = -co * t; // on the square of half-size 1
        vert[k++] = {ux * w / 2, uy * h / 2, (ux + 1) / 2, (uy + 1) / 2};
    }
    leng = k;
}

void obj_g14_btn_repair::remove_hand() {
    if (Instance* hd = instance_get(help)) instance_destroy(hd);
    help = noone;
}

void obj_g14_btn_repair::on_step() {
    auto* car = instance_find<obj_g14_police>();
    if (car) {
        x = car->x + lengthdir_x(150, car->image_angle + 90);
        y = car->y + lengthdir_y(150, car->image_angle + 90);
    }
    if (perc_cur <= 0 && visible) {
        visible = mt_enable = false;
        alarm[0] = -1;
        md = false;
        hold_counter = 0;
        remove_hand();
    } else if (perc_cur > 0 && !visible) {
        visible = mt_enable = true;
        if (!helped) alarm[0] = 2 * room_speed;
    }
    // The press has already given one step, so at a room_speed of 60 the other four of click_need
    // follow at 24 frames each, 96 in all.
    if (md && perc_cur > 0 && !downgrade && ++hold_counter >= int(0.4 * room_speed)) {
        hold_counter = 0;
        step_repair();
    }
    // With one hit of five the need is 0.2 and the first step adds 0.02; the floor of 0.01 keeps
    // the approach from crawling near its end. This only raises perc_cur, lowering it is left to
    // downgrade.
    perc_need = double(brocken_counter) / brocken_max;
    if (perc_cur < perc_need)
        perc_cur = std::min(1.0, perc_cur + std::clamp((perc_need - perc_cur) / 10, 0.01, 0.05));
    // A full meter drains in about twenty steps, and the car gets its idle animation back only
    // when it is empty.
    if (downgrade) {
        perc_cur -= 0.05;
        if (perc_cur <= 0) {
            if (car) car->set_animation(car->robber_finded ? "idle" : "idle3");
            downgrade = false;
            perc_cur = 0;
            rep_progress = 0;
        }
    }
    // Progress fades between inputs: once no tap or hold step came for a hold step's time, so five
    // quick taps or a hold of five steps complete and slow tapping may not.
    if (!md && ++idle_frames > int(0.4 * room_speed) && rep_progress > 0 && rep_progress < 1)
        rep_progress = std::max(0.0, rep_progress - 0.003);
    if (Instance* hd = instance_get(help)) hd->x = x, hd->y = y;
}

void obj_g14_btn_repair::step_repair() {
    idle_frames = 0;
    rep_progress += 1.0 / click_need;
    if (auto* c = race_control(); c && !race_playing(snd_repair))
        snd_repair = sound_play(true, c->stream("loaded_repair"));
    // Steps of 1 / click_need may add up to a hair under 1, so the test allows for rounding.
    if (rep_progress >= 1 - 1e-9) event_user(*this, 0);
}

void obj_g14_btn_repair::on_user(int ev) {
    if (ev != 0) return;
    downgrade = true;
    brocken_counter = 0;
    if (auto* car = instance_find<obj_g14_police>()) car->repaired();
    if (auto* c = race_control()) {
        sound_play(true, c->stream("loaded_repeared"));
        c->repair_help_played = true;
    }
}

void obj_g14_btn_repair::on_alarm(int n) {
    if (n != 0 || !visible) return;
    remove_hand();
    auto* c = race_control();
    // A hint that was not shown is tried again after a second. The check of the broken car comes
    // later and overrides that with nine seconds.
    if (!race_hint_show(*this, help, help_voice, c && c->repair_help_played, "loaded_repair_help"))
        alarm[0] = room_speed;
    auto* car = instance_find<obj_g14_police>();
    if (car && car->brocken) alarm[0] = 9 * room_speed;
}

void obj_g14_btn_repair::on_mt_press(int dev) {
    if (!visible || md) return;
    md = true;
    hold_counter = 0;
    remove_hand();
    alarm[0] = -1;
    race_voice_stop(help_voice);
    step_repair();
}

void obj_g14_btn_repair::on_mt_global_release(int dev) {
    if (!md) return;
    md = false;
    hold_counter = 0;
    // After a finished repair the counter is 0, so only damage still left brings the hint back.
    if (brocken_counter > 0 && visible) alarm[0] = 7 * room_speed;
}

void obj_g14_btn_repair::on_draw() {
    auto* c = race_control();
    if (!c || !sprite_exists(sprite_index)) return;
    if (perc_cur > 0.5) {
        glow += glow_step;
        if (glow >= 1 || glow <= 0.5) glow = std::clamp(glow, 0.5, 1.0), glow_step = -glow_step;
        const double w = 10 * glow;
        for (int i = 0; i < w; ++i)
            draw_sprite_ext(sprite_index, 0, x, y, 1 + i / 30.0, 1 + i / 30.0, 0, 0x0000FF,
                            std::clamp(0.5 * (w - i) / w, 0.1, 0.5) * glow);
    }
    draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, 0xFFFFFF, 1);
    int tex = -1;
    float uv[4];
    if (sprite_exists(c->spr_circle) && sprite_get_frame_texture(c->spr_circle, 0, tex, uv)) {
        auto u = [&](double f) { return uv[0] + (uv[2] - uv[0]) * f; };
        auto v = [&](double f) { return uv[1] + (uv[3] - uv[1]) * f; };
        draw_primitive_begin_texture(pr_trianglelist, tex);
        // At perc_cur 0.2 the limit is 13.8, so 13 triangles are drawn, up to the point at 70
        // degrees. Starting at 1 gives each triangle a previous point.
        for (int i = 1; i < leng && i < 69 * perc_cur; ++i) {
            const double f = i / 69.0;
            // Green (0, 255, 102) turns yellow at f 0.5 by raising red, then moves towards red by
            // lowering green.
            const int col =
                f < 0.5 ? rgb(255 * 2 * f, 255, 102 * (1 - 2 * f)) : rgb(255, 255 * (1 - 2 * (f - 0.5)), 0);
            const Vert &a = vert[i], &b = vert[i - 1];
            draw_vertex_texture_colour(x, y, u(0.5), v(0.5), col, 1);
            draw_vertex_texture_colour(x + a.dx, y + a.dy, u(a.u), v(a.v), col, 1);
            draw_vertex_texture_colour(x + b.dx, y + b.dy, u(b.u), v(b.v), col, 1);
        }
        draw_primitive_end();
    }
    if (rep_progress <= 0) return;
    const double r = 0.37 * sprite_get_width(sprite_index);
    draw_primitive_begin(pr_trianglelist);
    // Fifty slices run clockwise from twelve o'clock; a progress of 0.2 draws ten of them, 72
    // degrees.
    for (int i = 0; i < 50 && i / 50.0 < rep_progress; ++i) {
        const double a0 = 90 - i * 360.0 / 50, a1 = 90 - (i + 1) * 360.0 / 50;
        draw_vertex_colour(x, y, 0x00FFFF, 0.7);
        draw_vertex_colour(x + lengthdir_x(r, a0), y + lengthdir_y(r, a0), 0x00FFFF, 0.7);
        draw_vertex_colour(x + lengthdir_x(r, a1), y + lengthdir_y(r, a1), 0x00FFFF, 0.7);
    }
    draw_primitive_end();
}

void obj_g14_btn_repair::on_destroy() {
    remove_hand();
    race_voice_stop(help_voice);
}
