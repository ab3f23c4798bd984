/*
 * Runs the working parts of a fuelling scene: a gauge, a pump, a draggable gun with its hose, and
 * a bobbing pointer. The gun is dragged to the inlet, and once it has seated it sets the
 * controller's alarm 1, which turns on the station and the pump. Each pump stroke then raises the
 * station's f_max, and the station lets fill climb after it until it reaches 1 and tells the
 * controller with user event 1. Parts find each other by type or by stored id and check for null,
 * since the others may be gone.
 */
#include "worlds/space/fuel/fuel_parts.h"

#include <algorithm>
#include <cmath>

#include "core/expected_size.h"
#include "core/global.h"
#include "core/obj_spr.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "services/banner_keepout.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_fsnd.h"
#include "shell/sound_api.h"
#include "worlds/space/fuel/obj_g3_control.h"
#include "worlds/space/scene/obj_space_action_controll.h"

namespace {
// A missing picture counts as size 0, so the geometry below still yields a usable point instead of
// reading an invalid sprite.
double pic_w(int spr) { return sprite_exists(spr) ? sprite_get_width(spr) : 0; }
double pic_h(int spr) { return sprite_exists(spr) ? sprite_get_height(spr) : 0; }
std::string suit_file(const std::string& name) { return gas_file("info_fuel_spacesuit/" + name); }
} // namespace

// ---- the column and its gauge ----

void obj_g3_station::on_create() {
    sprite_index = loadSprite(suit_file("kolonka.png"), "spr_g3_kolonka");
    spr_kompressor = loadSprite(suit_file("kompressor.png"), "spr_g3_kompressor");
    spr_tablo = loadSprite(gas_file("tablo.png"), "spr_g3_tablo");
    spr_mini = loadSprite(suit_file("strelka_mini.png"), "spr_g3_strelka_mini");
    // The needles are rotated when drawn, and a sprite turns about its offset, so the offset must
    // sit on the needle's pivot.
    if (sprite_exists(spr_mini)) sprite_set_offset(spr_mini, 3, 10);
    spr_pointer = loadSprite(gas_file("spr_g3_pointer.png"), "spr_g3_pointer");
    if (sprite_exists(spr_pointer)) sprite_set_offset(spr_pointer, 11, 71);
    spr_glass = loadSprite(gas_file("spr_g3_glass.png"), "spr_g3_glass");
}

void obj_g3_station::on_end_step() {
    if (!act) return;
    // fill chases f_max by 0.012 a step and never passes it. One stroke's 0.25 therefore takes 21
    // steps to show, as 0.25 / 0.012 is about 20.8.
    fill = std::min(fill + 0.012, f_max);
    // The exact comparison works because std::min returns f_max itself at the end, and four
    // additions of 0.25 make exactly 1.0 in binary. Clearing act first makes the event fire once.
    if (fill == 1) {
        act = false;
        if (auto* c = instance_find<obj_g3_control>()) event_user(*c, 1);
    }
}

void obj_g3_station::on_draw() {
    self_draw(*this);
    auto pic = [](int spr, double px, double py, double scale = 1, double angle = 0) {
        if (sprite_exists(spr)) draw_sprite_ext(spr, 0, px, py, scale, scale, angle, 0xFFFFFF, 1);
    };
    pic(spr_kompressor, 760, 261);
    pic(spr_tablo, x + 29, y - 108);
    // At fill 0.5 the small needle stands at 185 - 135 = 50 degrees and the big one at 90 - 87.5 =
    // 2.5. The glass comes last so that it covers the needle.
    pic(spr_mini, 520, 216, 1.3, mini_angle());
    pic(spr_pointer, x + 32, y - 76, 1, big_angle());
    pic(spr_glass, x + 29, y - 108);
}

// ---- the pump ----

void obj_g3_pump::on_create() {
    mtObj::on_create();
    sprite_index = loadSprite(gas_file("pump.json"), "spr_g3_pump");
    stand_in_if_unreadable(*this);
    expect_sprite_size(*this, 160, 200); // its handle is pressed where the real pump's is
    if (SkeletonInstance* sk = skeleton()) sk->set_animation("pump_up");
    image_speed = 0;
    auto* p = create_obj_sprite("spr_g3_truba", gas_file("truba.png"), x + 280, y + 66, -200);
    pipe = p->id;
}

void obj_g3_pump::on_end_step() {
    // Frame 8 of pump_up ends a stroke: playback stops there and presses count again.
    if (SkeletonInstance* sk = skeleton(); sk && sk->animation() == "pump_up" && sk->frame() == 8) {
        image_speed = 0;
        busy = false;
    }
    if (!fade) return;
    // The fade takes seven steps from full alpha. The pipe is given 0.15 less than the pump, for
    // example 0.70 when the pump is at 0.85, so it has vanished before the pump destroys itself.
    image_alpha = std::max(0.0, image_alpha - 0.15);
    if (auto* p = instance_get(pipe)) p->image_alpha = std::max(0.0, image_alpha - 0.15);
    if (image_alpha <= 0) instance_destroy(this);
}

void obj_g3_pump::on_mt_press(int) { stroke(); }

void obj_g3_pump::stroke() {
    // busy drops presses made during a stroke, and fade drops those made after the tank is full,
    // even if busy has been cleared meanwhile.
    if (!act || busy || fade) return;
    instance_destroy_all<obj_g2_hand>();
    alarm[0] = -1;
    busy = true;
    if (SkeletonInstance* sk = skeleton()) sk->set_animation("pump_up");
    image_speed = 1;
    snd(sound_asset("gc_fuel_pump_action"));
    auto* st = instance_find<obj_g3_station>();
    // Without an active, unfilled station the stroke is only animation and sound, and f_max stays
    // put.
    if (!st || !st->act || st->fill >= 1) return;
    // Only a gun whose colour equals gas_fuel_colour sets its hose moving. The texture shift
    // restarts from 0 on each such stroke.
    with<obj_g3_gun>([](obj_g3_gun& g) {
        if (g.gun_colour != gas_fuel_colour) return;
        if (auto* h = instance_get_as<obj_g3_hose>(g.hose)) {
            h->sh = 0;
            h->act = true;
        }
    });
    st->f_max = std::min(st->f_max + 0.25, 1.0);
}

void obj_g3_pump::on_animation_end(const std::string& anim) {
    if (anim != "pump_up") return;
    image_speed = 0;
    busy = false;
    // A finished stroke re-arms the hint, so the hand returns after seven idle seconds. The next
    // stroke cancels it.
    alarm[0] = space_seconds(7);
    auto* st = instance_find<obj_g3_station>();
    const double f = st ? st->f_max : 0;
    auto& g = gas_globals();
    // f_max moves in exact quarters, so == is reliable: 0.25 means one stroke was made. That
    // completes the first visit's tutorial, and saving tutor_gas lets the controller see this on
    // later visits.
    if (f == 0.25 && g.g3_tutorial_on && g.first_tutor) {
        g.g3_tutorial_on = g.first_tutor = false;
        global.setting.set_number("tutor_gas", 1);
        save_map(global.setting, setting_file);
    }
    if (f == 0.5) instance_destroy_all<obj_g3_tutorial>();
}

void obj_g3_pump::on_alarm(int n) {
    if (n != 0) return;
    // Start and target are the same point, so this hand has nowhere to travel and marks the pump's
    // handle. The alarm is set again below and repeats the hint every nine seconds until a stroke
    // stops it.
    if (auto* h = g2_hand_make(x - 20, y - 100, x - 20, y - 100)) event_user(*h, 0);
    if (gas_globals().first_tutor)
        fsnd_play(irandom(1) == 0 ? "space/ph_lets_fuel_pump_1" : "space/ph_lets_fuel_pump_2");
    alarm[0] = space_seconds(9);
}

void obj_g3_pump::on_room_end() { audio_stop_sound(sound_asset("gc_fuel_pump_action")); }

// ---- the gun ----

void obj_g3_gun::on_create() {
    mtObj::on_create();
    spr_free = loadSprite(gas_file("fuel_gun_0.png"), "spr_g3_gun");
    spr_busy = loadSprite(gas_file("fuel_gun_0_busy.png"), "spr_g3_gun_busy");
    spr_overlay = loadSprite(gas_file("fuel_gun_1.png"), "spr_g3_gun_colour");
    sprite_index = spr_free;
    // The hose keeps the gun's id and the gun keeps the hose's, so that the hose can follow the
    // gun and a stroke can reach the hose through the gun.
    auto* h = instance_create<obj_g3_hose>(x, y, depth + 1);
    h->target = id;
    hose = h->id;
}

std::array<double, 2> obj_g3_gun::nozzle() const {
    const double w = pic_w(sprite_index), h = pic_h(sprite_index);
    return {x - 0.9 * w / 2, y + 0.9 * (h / 2 - 10)};
}

// Roughly the inverse of nozzle(), using the seated picture. With that picture at this point,
// nozzle() gives (451 + 5.4, 208 - 9), just beside the inlet.
std::array<double, 2> obj_g3_gun::docking_point() const {
    return {gas_inlet_x + 0.9 * (pic_w(spr_busy) / 2 + 6), gas_inlet_y - 0.9 * pic_h(spr_busy) / 2};
}

// The gun owns one path at a time. The previous one is deleted before its handle is overwritten,
// or it would leak.
void obj_g3_gun::fly(double tx, double ty, double speed) {
    if (path_ >= 0) path_delete(path_);
    path_ = path_add();
    path_set_closed(path_, false);
    path_add_point(path_, x, y, 10);
    path_add_point(path_, tx, ty, 10);
    path_start(*this, path_, speed, 0, true);
}

void obj_g3_gun::on_mt_press(int) {
    auto* pump = instance_find<obj_g3_pump>();
    // The gun can be taken only from its rest position, so not while it is flying back, docked or
    // once the pump is awake.
    if (busy || x != xstart || (pump && pump->act)) return;
    if (auto* p = instance_find<obj_g3_pointer>()) {
        p->visible = true;
        p->show = true;
    }
    depth = -111;
    alarm[0] = -1;
    if (gas_globals().g3_tutorial_on) instance_destroy_all<obj_g2_hand>();
    snd(sound_asset("gc_drag_start"));
    md = true;
    // Keeping the grab offset stops the gun from jumping to the pointer: pressed at 800 with the
    // gun at 833, md_x is 33 and stays so during the drag.
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
}

void obj_g3_gun::on_step() {
    if (!md) {
        if (auto* p = instance_find<obj_g3_pointer>()) p->visible = false;
        return;
    }
    x = mt_mouse_x + md_x;
    y = mt_mouse_y + md_y;
    if (global.ad < 0.5) return;
    const auto banner = get_banner_size();
    const BBox b = bbox();
    // A gun overlapping the banner in the view's top left corner is pushed down until its top
    // meets the banner's lower edge. With the edge at 90 and the top at 70, y grows by 20.
    if (b.top < global.view_y + banner[1] && b.left < global.view_x + banner[0])
        y += global.view_y + banner[1] - b.top;
}

void obj_g3_gun::on_mt_global_release(int) {
    // The release is global, so it also arrives when this gun is not held.
    if (!md) return;
    md = false;
    with<obj_g3_gun>([](obj_g3_gun& g) { g.mt_enable = true; });
    if (auto* p = instance_find<obj_g3_pointer>()) p->show = false;
    const auto n = nozzle();
    // Within 60 pixels of the inlet the gun docks. busy with sta 0 is how on_path_end tells this
    // flight from one back to rest.
    if (std::hypot(n[0] - gas_inlet_x, n[1] - gas_inlet_y) < 60) {
        busy = true;
        sta = 0;
        const auto d = docking_point();
        fly(d[0], d[1], 150);
        return;
    }
    alarm[0] = space_seconds(7);
    if (x == xstart) depth = -11;
    fly(xstart, ystart, 240);
    snd(sound_asset("gc_drag_fail"));
}

void obj_g3_gun::on_path_end() {
    // Both kinds of flight end here. After fuelling the controller sets sta to 1 while busy stays
    // true, so the return takes the other branch.
    if (busy && sta == 0) {
        sprite_index = spr_busy;
        snd(sound_asset("gc_drag_success"));
        if (auto* c = instance_find<obj_g3_control>()) c->alarm[1] = 15;
    } else {
        depth = -11;
    }
    md = false;
}

void obj_g3_gun::on_alarm(int n) {
    if (n != 0) return;
    if (auto* pump = instance_find<obj_g3_pump>(); pump && pump->act) return;
    if (auto* h = g2_hand_make(x, y, gas_inlet_x, gas_inlet_y)) event_user(*h, 0);
    fsnd_play("space/ph_light_tutor_1_refueling_" + std::to_string(irandom_range(1, 2)));
    alarm[0] = space_seconds(9);
}

void obj_g3_gun::on_draw() {
    if (sprite_exists(sprite_index)) draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, 0xFFFFFF, 1);
    if (sprite_exists(spr_overlay)) draw_sprite_ext(spr_overlay, 0, x, y, 1, 1, 0, gun_colour, 1);
}

void obj_g3_gun::on_destroy() {
    if (path_ >= 0) path_delete(path_);
    path_ = -1;
}

// ---- the hose ----

void obj_g3_hose::on_create() {
    sprite_index = builtin_sprite("spr_g3_hose");
    ready = sprite_exists(sprite_index);
    if (ready) textured_curve_init4pw(*this, 40, sprite_index);
}

// Runs in the end step, after the gun has moved, so the hose does not trail by a step. The far end
// is fixed at (1100, -320). With sx = 800 the two middle points lie at x = 960 and 1130.
void obj_g3_hose::on_end_step() {
    auto* g = instance_get_as<obj_g3_gun>(target);
    if (!g) return;
    const double sx = g->x + pic_w(g->sprite_index) / 2 - 15, sy = g->y - pic_h(g->sprite_index) / 2 + 52;
    depth = g->depth + 1;
    const double pts[8] = {sx, sy, sx + 160, sy, (sx + 160 + 1100) / 2 + 100, sy - 80, 1100, -320};
    std::copy(pts, pts + 8, p);
}

void obj_g3_hose::on_draw() {
    if (!ready) return;
    if (act) sh += 0.05;
    draw_textured_curve4pw(*this, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], 20, sh);
}

void obj_g3_hose::on_room_end() { instance_destroy(this); }

// ready pairs the curve's set-up with its deletion. It is cleared afterwards so that the curve is
// not drawn or freed again.
void obj_g3_hose::on_destroy() {
    if (ready) textured_curve_delete4p(*this);
    ready = false;
}

// ---- the pointer ----

void obj_g3_pointer::on_create() {
    sprite_index = loadSprite(gas_file("spr_g3_hand.png"), "spr_g3_hand");
    if (sprite_exists(sprite_index)) sprite_set_offset(sprite_index, 21, 100);
    image_alpha = 0;
}

void obj_g3_pointer::on_step() {
    // A sine of height 6 advancing 0.25 a step repeats about every 25 steps. The alpha needs ten
    // steps for a full fade.
    phase += 0.25;
    y = ystart + 6 * std::sin(phase);
    image_alpha = show ? std::min(1.0, image_alpha + 0.1) : std::max(0.0, image_alpha - 0.1);
}
