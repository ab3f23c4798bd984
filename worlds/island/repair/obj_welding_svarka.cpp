/*
 * Moves the welder along the crack and lays the glowing drops behind it. start_approach sends it
 * to the first point, on_path_end then puts it on the crack path at speed 0, and holding it (user
 * events 15 and 14) or the tutorial demo drives path_speed. draw_drops shows drops by path
 * position and cools them; when the last has cooled, hand_over passes the window and the cable to
 * the grinder and destroys the welder.
 */
#include "worlds/island/repair/obj_welding_svarka.h"

#include <cmath>

#include "core/dlog.h"
#include "core/global.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/motion/path.h"
#include "engine/platform/platform.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_hnd.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/repair/coverage_tool.h"
#include "worlds/island/repair/obj_weld_wire.h"
#include "worlds/island/repair/obj_welding_controller.h"
#include "worlds/island/repair/repair_sound.h"

namespace {
void set_anim(Instance& i, const char* anim) {
    // Setting an animation only when it differs keeps a running loop from starting over.
    if (SkeletonInstance* s = i.skeleton(); s && s->animation() != anim) {
        s->set_animation(anim);
        s->set_loop(true);
    }
}
} // namespace

void obj_welding_svarka::on_create() {
    mtObj::on_create();
    sprite_index = scr_load_sprite("spr_weld_svarka", "repair/minigame_welding.json");
    image_alpha = 0;
    set_anim(*this, "idle");
    snd_drag = repair_loop("games/island/sound/game/repair/gc_welding_drag");
    snd_action = repair_loop("games/island/sound/game/repair/gc_welding_action");
}

// False during the approach, when path_index still refers to start_path.
bool obj_welding_svarka::weld_ready() const { return path_exists(wpath) && path_index == wpath; }

void obj_welding_svarka::start_approach() {
    auto* win = welding_window();
    // A path that exists means the approach has begun or is over, so a second call does nothing.
    if (!win || win->points_list.empty() || path_exists(start_path) || path_exists(wpath)) return;
    start_path = path_add();
    path_set_closed(start_path, false);
    path_add_point(start_path, x, y, 70);
    path_add_point(start_path, win->points_list[0][0], win->points_list[0][1], 15);
    path_start(*this, start_path, 60, 0, true);
    repair_gain(snd_drag, 1);
}

void obj_welding_svarka::on_path_end() {
    // Serves both paths: start_path is deleted here, so the next path end falls through to the
    // crack path's branch.
    if (path_exists(start_path)) {
        path_delete(start_path);
        start_path = -1;
        auto* win = welding_window();
        if (!win) return;
        wpath = path_add();
        path_set_closed(wpath, false);
        path_set_kind(wpath, 1);
        for (const auto& p : win->points_list)
            path_add_point(wpath, p[0], p[1], 20);
        path_start(*this, wpath, 40, 0, true);
        // The welder waits at the first point until it is held or the demo moves it.
        path_speed = 0;
        bol = true;
    } else if (path_exists(wpath)) {
        repair_gain(snd_drag, 0);
        repair_gain(snd_action, 0);
        path_delete(wpath);
        wpath = -1;
        set_anim(*this, "idle");
        // With no path left, on_step eases x towards this place beyond the right edge of the view.
        xstart = repair_view_right() + 100;
    }
}

void obj_welding_svarka::on_user(int n) {
    auto* win = welding_window();
    if (n == 15) {
        if (image_alpha <= 0 || md || !weld_ready()) return;
        md = true;
        lt_active = false;
        // Remembers where the tool was gripped, so it does not jump to the pointer.
        grab_dx = x - mt_mouse_x;
        set_anim(*this, "action");
        repair_gain(snd_drag, 0);
        repair_gain(snd_action, 1);
        if (win) win->alarm[4] = -1;
        with<obj_hnd>([](obj_hnd& h) { event_user(h, 0); });
    } else if (n == 14) {
        if (!md) return;
        md = false;
        // From 0.9 on, letting go no longer stops the welder; on_step carries it to the end.
        if (path_position < 0.9) {
            set_anim(*this, "idle");
            if (weld_ready()) {
                if (win) event_user(*win, 4);
                path_speed = 0;
                repair_gain(snd_drag, 1);
                repair_gain(snd_action, 0);
            }
        }
    } else if (n == 1) {
        if (!md) alarm[0] = 1;
    }
}

void obj_welding_svarka::on_alarm(int n) {
    if (n != 0) return;
    auto* win = welding_window();
    if (!win || !win->tutorial || md) return;
    if (!win->vis || !weld_ready()) {
        // Tries again every 5 steps until the window is visible and the welder has reached the
        // crack.
        alarm[0] = 5;
        return;
    }
    lt_active = true;
    voicePlay("island/sound/ph_light_tutor_repair_weld");
    set_anim(*this, "action");
    repair_gain(snd_drag, 0);
    repair_gain(snd_action, 1);
}

void obj_welding_svarka::end_demo() {
    lt_active = false;
    // If the player has taken hold, speed, animation and sound already belong to the grip.
    if (md) return;
    path_speed = 0;
    set_anim(*this, "idle");
    repair_gain(snd_drag, 1);
    repair_gain(snd_action, 0);
    if (auto* win = welding_window()) event_user(*win, 4);
}

void obj_welding_svarka::on_step() {
    if (md && platform().device().app_paused()) event_user(*this, 14);
    if (auto* win = welding_window(); win && win->vis) image_alpha = 1;
    if (weld_ready()) {
        // Eases towards 60 while the pointer is ahead of the grip and towards 0 otherwise, so the
        // weld never runs backwards: from rest the speed goes 18, 30.6 and on.
        if (md) path_speed = lerp(path_speed, mt_mouse_x + grab_dx > x ? 60 : 0, 0.3);
        if (path_position >= 0.9 - equal_tolerance) path_speed = lerp(path_speed, 60, 0.3);
    }
    if (lt_active && weld_ready()) {
        // The demo in order: the hand fades in, shrinks to 0.8 as if pressing, and only then the
        // welder moves.
        if (hnd_alpha < 1)
            hnd_alpha = std::min(1.0, hnd_alpha + 0.1);
        else if (hnd_size > 0.8 + equal_tolerance)
            hnd_size = std::max(0.8, hnd_size - 0.05);
        else
            path_speed = 15;
        if (path_position >= tutor_path_end_pos || md) end_demo();
    } else if (!lt_active) {
        // The reverse order: the hand grows back before it fades out.
        if (hnd_size < 1 - equal_tolerance)
            hnd_size = std::min(1.0, hnd_size + 0.05);
        else
            hnd_alpha = std::max(0.0, hnd_alpha - 0.1);
    }
    if (path_index < 0) x = lerp(x, xstart, 0.1);
}

void obj_welding_svarka::on_end_step() {
    auto* c = instance_get_as<obj_weld_wire>(my_wire);
    if (!c) return;
    c->x = x + 285;
    c->y = y + 70;
    c->x1 = x + 420;
    c->y1 = y + 400;
    // The bend moves closer as the tool nears xstart: 750 px away at half of it, 600 at xstart. A
    // zero xstart is caught to avoid the division.
    c->x2 = x + lerp(900, 600, xstart != 0 ? x / xstart : 1);
    c->y2 = y + 200;
    c->depth = depth + 1;
    c->image_alpha = image_alpha;
}

void obj_welding_svarka::draw_drops() {
    auto* win = welding_window();
    if (!bol || !win) return;
    const bool on_path = path_exists(wpath);
    // A deleted path counts as fully travelled, and the remaining drops then cool more than twice
    // as fast.
    const double p = on_path ? path_position * 100 : 100, c = on_path ? 0.03 : 0.07;
    const size_t n = win->drops.size();
    bool all_cool = n > 0;
    for (size_t i = 0; i < n; ++i) {
        WeldDrop& d = win->drops[i];
        if (!d.shown &&
            p >= std::ceil(static_cast<double>(i + 1) / n * 100 - equal_tolerance) - equal_tolerance)
            d.shown = true;
        if (d.shown) {
            // Green and blue rise from 125 to 255 while red stays full, so a drop goes from
            // reddish to its own colours.
            const int t = static_cast<int>(std::lround(lerp(125, 255, d.cooling)));
            draw_sprite_ext(d.spr, 0, d.x, d.y, 1.2, 1.2, 0, 0xFF | (t << 8) | (t << 16), 1);
            d.cooling = std::min(1.0, d.cooling + c);
        }
        all_cool = all_cool && d.cooling >= 1;
    }
    // Outside the loop, because hand_over destroys this instance.
    if (all_cool) hand_over();
}

void obj_welding_svarka::hand_over() {
    auto* win = welding_window();
    surface_set_target(win->layer());
    draw_clear_alpha(0, 0);
    // Redraws every drop without tint, so the layer and its snapshot hold the whole weld before
    // the stage changes.
    for (const WeldDrop& d : win->drops)
        draw_sprite_ext(d.spr, 0, d.x, d.y, 1.2, 1.2, 0, 0xFFFFFF, 1);
    surface_reset_target();
    event_user(*win, 2);
    win->alarm[4] = -1;
    win->welding_etap = "grinder";
    auto* g = instance_create<obj_welding_grinder>(x, y, depth);
    g->host = win->id;
    g->my_wire = my_wire;
    g->xstart = 820;
    g->ystart = 288;
    g->begin();
    // The cable now belongs to the grinder, so the welder lets go of it.
    my_wire = -4;
    dlog("welding done!");
    instance_destroy(this);
}

void obj_welding_svarka::on_draw() {
    draw_drops();
    // draw_drops may just have handed over and destroyed the welder.
    if (destroyed()) return;
    shader_set(shd_rectCutOut);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOut, "v_rect"), 50, 20, room_width - 50,
                         room_height - 20);
    draw_self();
    if (hnd_alpha > 0)
        draw_sprite_ext(builtin_sprite("spr_hand", 2), hnd_size < 0.85 ? 1 : 0, x + 220, y - 50, hnd_size,
                        hnd_size, 0, 0xFFFFFF, hnd_alpha);
    if (!md && weld_ready()) {
        SkeletonInstance* s = skeleton();
        // While nobody holds the welder, each obj_hnd gets a faint copy of it, placed by the
        // reverse of the hand's offset.
        with<obj_hnd>([&](obj_hnd& h) {
            if (s)
                skeleton_draw_pose(s->data_ptr(), "idle", 0, "default", {h.x - 220, h.y + 50, 1, 1, 0},
                                   0xFFFFFF, 0.45 * h.image_alpha);
        });
    }
    shader_reset();
}

// Drops a grip held across the room change; without one, event 14 does nothing.
void obj_welding_svarka::on_room_start() { event_user(*this, 14); }

void obj_welding_svarka::on_destroy() {
    repair_stop(snd_drag);
    repair_stop(snd_action);
    if (path_exists(start_path)) path_delete(start_path);
    if (path_exists(wpath)) path_delete(wpath);
    if (path_index >= 0) path_end(*this);
}
