/*
 * Moves the crane arm through its states each step: waiting off screen, gliding home, dragged by
 * the child, or busy while something flies or pours. Press and release become user events 15 and
 * 14, which set and clear md; on_step then places the arm, derives scale, depth and rail height
 * from z_pos, and hands over to the hook or the bucket logic. The hook catches a piece and drags
 * it along, while the bucket takes a load from an "out" pile and pours it along a path into an
 * "in" pile. The controller is told by its events when to show a hint, drop it, or count a
 * placement. The trolley copies the arm's place at the end of the step.
 */
#include "worlds/island/crane/obj_stock_arm.h"

#include <algorithm>
#include <cmath>

#include "engine/io/json.h"

#include "core/dlog.h"
#include "core/global.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/world.h"
#include "shell/obj_hnd.h"
#include "shell/player_calls.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/crane/obj_stock_controller.h"
#include "worlds/island/crane/obj_stock_item.h"
#include "worlds/island/crane/obj_stock_item_kucha.h"
#include "worlds/island/dock_puzzle/dock_skeleton.h"

namespace {
// Full path for sndPlay; the sprite loader below takes paths that already count from
// "games/island/".
const std::string snd_dir = "games/island/sound/game/stock/";

// Can be null when no controller exists, so callers test it before sending events.
obj_stock_controller* controller() { return instance_find<obj_stock_controller>(); }

// Moves v toward target by a share of the way, at most cap.
double approach(double v, double target, double share, double cap) {
    // From 0 toward 512 with share 0.2 and cap 25, the wanted 102.4 is cut to 25; from 500 it is
    // 2.4. The value nears the target without landing on it, which is why arrival is tested with a
    // distance of 10.
    double d = (target - v) * share;
    return v + std::clamp(d, -cap, cap);
}

// True for names that begin with "idle": "idle_open" passes, "action_open" does not.
bool is_idle(const std::string& anim) { return anim.rfind("idle", 0) == 0; }

// The highest-numbered destination pile that still needs loads.
obj_stock_item_kucha* last_needing_pile() {
    obj_stock_item_kucha* out = nullptr;
    with<obj_stock_item_kucha>([&](obj_stock_item_kucha& k) {
        if (k.kucha_type == "in" && k.kucha_need > 0 && (!out || k.ind > out->ind)) out = &k;
    });
    return out;
}
} // namespace

void obj_stock_arm::on_create() {
    mtObj::on_create();
    // Below 0.5 the rail sits 80 higher. With view_y at 0 it then runs from 60 to 100, home_y is
    // 130 and the ceiling is 156.
    const double k = global.ad >= 0.5 ? 0 : -80;
    katalka_min_pos = 140 + global.view_y + k;
    katalka_max_pos = 180 + global.view_y + k;
    katalka_ypos = katalka_min_pos;
    // Home is wherever the arm is created, so the creator must place it at home first and move it
    // away afterwards.
    home_x = x;
    home_y = katalka_min_pos + 70;
    // This is the arm's highest y when it is fully back: the rail at its lowest, plus 70 at the
    // smallest scale. Changing min_scale later does not update it.
    ceiling = katalka_max_pos + 70 * min_scale;
    // Both slide sounds run from the start at gain 0; on_end_step sets their gain from the arm's
    // speed.
    slide_h = sndPlay(snd_dir + "gc_slide_horizontal", true);
    slide_v = sndPlay(snd_dir + "gc_slide_vertical", true);
    if (slide_h != noone) audio_gain(slide_h, 0, 0);
    if (slide_v != noone) audio_gain(slide_v, 0, 0);
    spr_whell = scr_load_sprite("spr_stock_arm_whell", "stock/arm/kolesiko.png");
    spr_tros = scr_load_sprite("spr_stock_arm_tros", "stock/arm/spr_tros.png");
    // The origin goes to the left end at mid height, so a rope piece turned to the rope's angle
    // starts exactly on its line.
    if (sprite_exists(spr_tros)) sprite_set_offset(spr_tros, 0, sprite_get_height(spr_tros) / 2.0);
    spr_planka = scr_load_sprite("spr_stock_arm_planka", "stock/arm/planka.png");
    // Touch stays off until the controller's arrived() has been called twice.
    mt_enable = false;
    auto* t = instance_create<obj_stock_katalka>(x, katalka_ypos, depth - 1);
    t->arm = id;
    // This replaces the "action_1" that the trolley's own on_create has just started.
    t->play("idle_2");
    katalka = t->id;
}

void obj_stock_arm::on_room_start() {
    event_user(*this, 14);
    dlog("auto mouse up");
}

bool obj_stock_arm::play(const std::string& anim) { return dock_play(*this, anim, is_idle(anim)); }

obj_stock_katalka* obj_stock_arm::trolley() { return instance_get_as<obj_stock_katalka>(katalka); }

void obj_stock_arm::on_mt_press(int dev) {
    event_user(*this, 15);
    if (auto* c = controller()) event_user(*c, 2);
}

void obj_stock_arm::on_mt_global_release(int dev) { event_user(*this, 14); }

void obj_stock_arm::on_user(int n) {
    if (n == 15) {
        // A second press during a drag is ignored, so the grab offset is not taken again.
        if (md) return;
        md = true;
        // The offset keeps the arm from jumping to the finger: arm at 512 and touch at 500 give
        // 12, and on_step adds it back.
        grab_dx = x - mt_mouse_x;
        grab_dy = y - mt_mouse_y;
        // A grab before the arm has reached home cancels the arrival animation and its hint.
        first_arrival = false;
        if (!busy && item_in_zahvat == noone && gruz_index < 0)
            if (auto* t = trolley()) t->play("action_2");
    } else if (n == 14) {
        // Releases arrive for touches that never grabbed the arm, and also after a pour has
        // cleared md; both end here.
        if (!md) return;
        md = false;
        auto* c = controller();
        if (auto* it = instance_get_as<obj_stock_item>(item_in_zahvat))
            event_user(*it, 1);
        else if (!is_kovsh && c)
            event_user(*c, 0);
        // The held piece has had its event by now, so if that made the arm busy, the animations
        // below do not start.
        if (busy) return;
        if (gruz_index < 0)
            if (auto* t = trolley()) t->play("action_1");
        if (std::hypot(x - home_x, y - home_y) < 10) play("action");
        // A loaded bucket let go anywhere still pours: it flies to the last needy pile by itself.
        if (is_kovsh && gruz_index >= 0) {
            if (auto* k = last_needing_pile()) {
                busy = true;
                if (auto* t = trolley()) t->play("action_2");
                pour_to(*k);
            }
        } else if (is_kovsh && c) {
            event_user(*c, 0);
        }
    }
}

void obj_stock_arm::pour_to(obj_stock_item_kucha& k) {
    if (pour_path_ >= 0) path_delete(pour_path_);
    pour_path_ = path_add();
    path_set_closed(pour_path_, false);
    path_add_point(pour_path_, x, y, 20);
    // The bucket stops 75 above the pile's top but not above the ceiling: a top at 400 gives 325,
    // while a top at 200 with the ceiling at 156 gives 156.
    path_add_point(pour_path_, k.x, std::max(k.bbox().top - 75, ceiling), 20);
    path_start(*this, pour_path_, 50, 0, true);
}

void obj_stock_arm::on_path_end() {
    if (pour_path_ >= 0) path_delete(pour_path_);
    // Reset to -1 so that pour_to and on_destroy do not delete the path twice. busy stays set
    // until alarm 1.
    pour_path_ = -1;
    play("action_open");
    sndPlay(snd_dir + "gc_bucket_open");
    if (auto* k = last_needing_pile()) event_user(*k, 0);
}

void obj_stock_arm::on_alarm(int n) {
    if (n != 1) return;
    busy = false;
    md = false;
    gruz_index = -1;
    if (auto* t = trolley()) t->play("action_1");
    auto* c = controller();
    if (!c) return;
    // Event 0 asks for the next hint while a pile still needs loads; event 1 counts the whole
    // pouring job as one placement.
    event_user(*c, last_needing_pile() ? 0 : 1);
}

void obj_stock_arm::on_step() {
    // Kept before anything moves, so on_end_step measures the whole step's travel, path motion
    // included.
    step_x_ = x;
    step_y_ = y;
    if (busy != prev_busy_) sndPlay(snd_dir + "gc_crane");
    prev_busy_ = busy;
    auto* c = controller();
    if (!busy) {
        // A tenth of the gap closes each step: going busy from 100 gives 90, 81, 72.9.
        z_pos += (100 - z_pos) * 0.1;
        if (md) {
            x = std::clamp(mt_mouse_x + grab_dx, global.view_x + 100, global.view_x_2 - 100);
            double lowest = global.view_y_2 - 200;
            if (is_kovsh) {
                double e = 0;
                bool found = false;
                with<obj_stock_item_kucha>([&](obj_stock_item_kucha& k) {
                    if (found || k.kucha_type != "out" || std::abs(k.x - x) >= 100) return;
                    found = true;
                    // The bucket may dip lower the closer it is to a source pile: 0 away gives 80,
                    // 50 away gives 50, 95 away gives 5.
                    e = std::clamp(100 - std::abs(k.x - x), 0.0, 80.0);
                });
                lowest = (c ? c->place_ypos : global.view_y_2) - 350 + e;
            }
            const double top = katalka_ypos + 70 * scale;
            // The upper bound is raised to top when needed, because std::clamp requires its bounds
            // in order.
            y = std::clamp(mt_mouse_y + grab_dy, top, std::max(top, lowest));
        } else if (!start_lock) {
            x = approach(x, home_x, 0.2, 25);
            y = approach(y, home_y, 0.2, 25);
            if (first_arrival && std::hypot(x - home_x, y - home_y) < 10) {
                first_arrival = false;
                if (auto* t = trolley()) t->play("action_1");
                play("action");
                if (c) event_user(*c, 0);
            }
        } else {
            // Locked, the arm waits beyond the right edge; after the controller's finish() the
            // same branch slides it out of view.
            x = approach(x, global.view_x_2 + 200, 0.3, 30);
            y += (home_y - y) * 0.2;
        }
    } else {
        z_pos += (0 - z_pos) * 0.1;
    }
    // At z_pos 50 the hook has scale 0.9, depth -3.5 and the rail 20 below its minimum. These
    // values also feed the next step's drag limit.
    scale = min_scale + (max_scale - min_scale) * z_pos / 100;
    const double back = 1 - z_pos / 100;
    depth = min_depth + (max_depth - min_depth) * back;
    katalka_ypos = katalka_min_pos + 40 * back;
    image_xscale = image_yscale = scale;
    if (is_kovsh)
        step_bucket();
    else
        step_hook();
}

void obj_stock_arm::step_hook() {
    if (!busy && md && item_in_zahvat == noone) {
        with<obj_stock_item>([&](obj_stock_item& it) {
            if (item_in_zahvat != noone || it.zahvachen || it.placed) return;
            // The catch point is 100 below the arm, and the first free piece within 100 of it is
            // taken. Setting item_in_zahvat stops the rest of the loop from taking another.
            if (std::hypot(it.x - x, it.y - (y + 100)) >= 100) return;
            it.zahvachen = true;
            item_in_zahvat = it.id;
            sndPlay(snd_dir + "gc_stock_start");
        });
    }
    auto* it = instance_get_as<obj_stock_item>(item_in_zahvat);
    if (!it) return;
    // Done even while busy, so a piece in flight shrinks together with the arm.
    it->image_xscale = it->image_yscale = scale;
    if (busy) return;
    it->depth = depth + 1;
    const double hang = it->kreplenie_pos.hang;
    const double hy = y + (75 + hang) * scale;
    it->x += (x - it->x) * 0.3;
    it->y += (std::max(hy, ceiling) - it->y) * 0.3;
    const double d = std::hypot(it->x - x, it->y - hy);
    if (d < 5) it->cable_armed = true;
    // The sound needs the piece to settle within 5 first, so one long swing plays it once. At a
    // steady drag the piece trails by about 2.3 times the speed, so it takes over 30 pixels a
    // step.
    if (d > 70 && it->cable_armed) {
        it->cable_armed = false;
        sndPlay(snd_dir + "gc_cable");
    }
}

void obj_stock_arm::step_bucket() {
    if (busy || !md) return;
    if (gruz_index < 0) {
        obj_stock_item_kucha* pick = nullptr;
        with<obj_stock_item_kucha>([&](obj_stock_item_kucha& k) {
            if (!pick && k.kucha_type == "out" && k.kucha_have > 0 &&
                std::hypot(k.x - x, k.y - (y + 75)) < 50)
                pick = &k;
        });
        if (!pick) return;
        // A type index of 0 already means loaded, since empty is anything below 0.
        gruz_index = pick->item_type_index;
        event_user(*pick, 0);
        play("action_close");
        return;
    }
    double sum = 0;
    int n = 0;
    obj_stock_item_kucha* first = nullptr;
    with<obj_stock_item_kucha>([&](obj_stock_item_kucha& k) {
        if (k.kucha_type != "in") return;
        sum += k.y;
        ++n;
        if (!first && k.kucha_need > 0) first = &k;
    });
    auto* c = controller();
    if (!first || !c || n == 0) return;
    const double m = sum / n;
    // The height test uses the mean of the "in" piles, full ones included. With a mean of 400, y
    // must lie between 205 and 305.
    if (x < c->left_brd_place || x > c->right_brd_place || std::abs((m - 70) - (y + 75)) >= 50) return;
    busy = true;
    // With md cleared here, the child's later release does nothing and cannot start a second pour.
    md = false;
    with<obj_hnd>([](obj_hnd& h) { event_user(h, 0); });
    pour_to(*first);
}

void obj_stock_arm::on_end_step() {
    const double dx = x - step_x_, dy = y - step_y_;
    wheel_rot += (step_y_ - y) * 10;
    travel_rot += (step_x_ - x) * 5 * scale;
    // Gain is full from 10 pixels a step; 4 pixels give 0.4.
    if (slide_v != noone) audio_gain(slide_v, std::clamp(std::abs(dy) / 10, 0.0, 1.0), 5);
    if (slide_h != noone) audio_gain(slide_h, std::clamp(std::abs(dx) / 10, 0.0, 1.0), 5);
}

void obj_stock_arm::on_animation_end(const std::string& anim) {
    if (is_kovsh) {
        if (anim == "action" || anim == "action_open")
            play("idle_open");
        else if (anim == "action_close")
            play("idle_close");
    } else if (anim == "action") {
        play("idle");
    }
}

void obj_stock_arm::draw_ropes() {
    if (!sprite_exists(spr_tros)) return;
    const double sc = scale, ky = katalka_ypos;
    const double ww = sprite_exists(spr_whell) ? sprite_get_width(spr_whell) : 0;
    // Matches the sc / 3 the pieces are drawn at, so they join end to end; the minimum width of 1
    // avoids dividing by zero.
    const double len = std::max(1, sprite_get_width(spr_tros)) * sc / 3;
    shader_set(shd_rectCutOutSmooth);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOutSmooth, "v_rect"), global.view_x - 50, ky,
                         global.view_x_2 + 50, y);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOutSmooth, "f_border"), 10);
    // The left rope's pattern stays at the trolley.
    {
        const double x1 = x - ww * sc / 2.4, y1 = ky + 20 * sc, x2 = x - ww * sc / 4.4, y2 = y - 10 * sc;
        const double l = std::hypot(x2 - x1, y2 - y1), dir = point_direction(x1, y1, x2, y2);
        // One piece more than the length needs, so the lower end is covered: a length of 100 with
        // pieces of 30 gives 5.
        const int count = static_cast<int>(std::ceil(l / len)) + 1;
        for (int i = 0; i < count; ++i)
            draw_sprite_ext(spr_tros, 0, x1 + lengthdir_x(len * i, dir), y1 + lengthdir_y(len * i, dir),
                            sc / 3, sc / 3, dir, 0xFFFFFF, 1);
    }
    // The right rope runs over the hook's pulley: its pattern slides by twice the hook's travel.
    {
        const double lx = x + ww * sc / 4.4, ly = y - 10 * sc, ux = x + ww * sc / 2.4, uy = ky + 20 * sc;
        const double dir = point_direction(ux, uy, lx, ly);
        const double run = 2 * (y - ky), l = std::hypot(lx - ux, ly - uy);
        const int count = static_cast<int>(std::ceil((run + l) / len)) + 1;
        for (int i = 0; i < count; ++i) {
            const double along = run - len * i; // measured from the upper end down the line
            if (along < -len) break;
            const double px = ux + lengthdir_x(along, dir), py = uy + lengthdir_y(along, dir);
            // Pieces run from the far end upward, so the first ones can lie below the hook. They
            // are skipped, while the break above ends the loop once a piece is past the upper end.
            if (py > y + len) continue;
            draw_sprite_ext(spr_tros, 0, px, py, sc / 3, sc / 3, dir + 180, 0xFFFFFF, 1);
        }
    }
    // Without this the wheels and the arm drawn next would still go through the rope shader.
    shader_reset();
}

void obj_stock_arm::on_draw() {
    const double sc = scale, ky = katalka_ypos;
    if (sprite_exists(spr_planka)) {
        const double half = sprite_get_width(spr_planka) * sc / 2;
        draw_sprite_ext(spr_planka, 0, 512 - half, ky - 5 * sc, sc, sc, 0, 0xFFFFFF, 1);
        draw_sprite_ext(spr_planka, 0, 512 + half, ky - 5 * sc, sc, sc, 0, 0xFFFFFF, 1);
    }
    draw_ropes();
    draw_sprite_ext(spr_whell, 0, x, y, sc / 2.2, sc / 2.2, wheel_rot, 0xFFFFFF, 1);
    draw_self();
    draw_sprite_ext(spr_whell, 0, x, ky - 30 * sc, sc / 1.4, sc / 1.4, travel_rot, 0xFFFFFF, 1);
    draw_sprite_ext(spr_whell, 0, x - 50 * sc, ky - 3 * sc, sc / 1.6, sc / 1.6, travel_rot, 0xFFFFFF, 1);
    draw_sprite_ext(spr_whell, 0, x + 53 * sc, ky - 3 * sc, sc / 1.8, sc / 1.8, travel_rot, 0xFFFFFF, 1);
    draw_sprite_ext(spr_whell, 0, x, ky + 25 * sc, sc / 1.2, sc / 1.2, wheel_rot, 0xFFFFFF, 1);
    auto* it = instance_get_as<obj_stock_item>(item_in_zahvat);
    if (!it || !sprite_exists(spr_tros)) return;
    const Kreplenie& f = it->kreplenie_pos;
    const double w = 4 * sc;
    for (const auto& [fx, fy] : {std::pair{f.lx, f.ly}, std::pair{f.rx, f.ry}}) {
        // The fixing points scale with the arm: an lx of -50 at scale 0.8 lands 40 left of the
        // piece.
        const double px = it->x + fx * sc, py = it->y + fy * sc;
        draw_sprite_pos(spr_tros, 0, x, y + 55 * sc, x + w, y + 55 * sc, px + w, py, px, py, 1);
    }
}

void obj_stock_arm::on_destroy() {
    if (pour_path_ >= 0) path_delete(pour_path_);
    pour_path_ = -1;
}

void obj_stock_katalka::on_create() {
    sprite_index = scr_load_sprite("spr_stock_arm_katalka", "stock/arm/derj.json");
    play("action_1");
}

bool obj_stock_katalka::play(const std::string& anim) { return dock_play(*this, anim, is_idle(anim)); }

std::string obj_stock_katalka::animation() { return dock_animation(*this); }

void obj_stock_katalka::on_end_step() {
    auto* a = instance_get_as<obj_stock_arm>(arm);
    if (!a) return;
    // Copied in the end step, after on_step has set the arm's values, so the trolley does not lag
    // a step behind.
    x = a->x;
    y = a->katalka_ypos;
    image_xscale = image_yscale = a->scale;
    depth = a->depth - 10;
}

void obj_stock_katalka::on_animation_end(const std::string& anim) {
    if (anim == "action_1")
        play("idle_1");
    else if (anim == "action_2")
        play("idle_2");
}
