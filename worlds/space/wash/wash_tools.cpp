/*
 * Runs the washing from foam to rinse. The held gun carries a foam cone whose mask marks the
 * suit's points through prog_set; at 90 % the controller is told to bring the brushes, and at 98 %
 * the gun flies off for good. The main brush, pulled left, turns dirt into soap and, pulled right,
 * takes the soap away, by moving the window edges kept in obj_wash_ts. In both tools md means
 * held, by a finger or the hint hand, and busy marks the last flight, after which on_path_end
 * destroys the tool.
 */
#include "worlds/space/wash/wash_tools.h"

#include <algorithm>
#include <cmath>

#include "core/expected_size.h"
#include "core/global.h"
#include "core/ranges.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/sprite.h"
#include "engine/motion/path.h"
#include "engine/physics/liquid.h"
#include "engine/runtime/particles.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "services/banner_keepout.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_fsnd.h"
#include "shell/sound_api.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/wash/obj_wash_controll.h"
#include "worlds/space/wash/obj_wash_ts.h"
#include "worlds/space/wash/wash_help.h"

namespace {
std::string file(const std::string& name) { return "games/space/minigames/game_wash/" + name; }

// A loop started silent, or at once at full volume over ms; -4 while sound is off.
int loop(const char* name, double gain, double ms) {
    const int s = snd(sound_asset(name), true);
    if (s < 0) return s;
    // The gain drops to 0 before a fade so the loop doesn't start loud. Gain 0 with ms 0 gives a
    // loop that runs silently.
    audio_sound_gain(s, ms > 0 ? 0 : gain, 0);
    if (ms > 0) audio_sound_gain(s, gain, ms);
    return s;
}
bool playing(int s) { return s >= 0 && audio_is_playing(s); }
// Putting the handle back to -4 makes a second stop do nothing and playing() answer false.
void stop(int& s) {
    if (s >= 0) audio_stop_sound(s);
    s = -4;
}

obj_wash_parts* make_parts(double depth) {
    auto* p = instance_create<obj_wash_parts>(0, 0, depth);
    part_system_depth(p->sys, depth);
    return p;
}

// The bubbles both tools throw: small, wiggling, slowing by 1 a step.
int bubble_type(double sp_min, double sp_max, int life_min, int life_max) {
    const int t = part_type_create();
    part_type_sprite(t, builtin_sprite("spr_g2_buble"), true);
    part_type_size(t, 0.05, 0.05, 0, 0.2);
    part_type_speed(t, sp_min, sp_max, -1, 1);
    part_type_life(t, life_min, life_max);
    return t;
}

void destroy_hands_of(int tool) {
    with<wash_help>([tool](wash_help& h) {
        if (h.idd == tool) instance_destroy(&h);
    });
}
} // namespace

void wash_brush_anim(Instance& brush, const char* anim) {
    // A held brush asks for its animation in every step; the comparison keeps a running one from
    // being set again.
    if (SkeletonInstance* sk = brush.skeleton(); sk && sk->animation() != anim) sk->set_animation(anim);
}

// ---- particles and paths ----

void obj_wash_parts::on_create() { sys = part_system_create(); }
void obj_wash_parts::on_step() { part_system_update(sys); }
void obj_wash_parts::on_draw() { part_system_draw(sys); }
void obj_wash_parts::on_destroy() {
    part_system_destroy(sys);
    sys = -1;
}

void wash_mover::glide(Instance& self, double tx, double ty, double speed, double factor) {
    // path_ holds a single path, so the old one is deleted before its number is lost. The new one
    // begins at the current position, which avoids a jump.
    forget();
    path_ = path_add();
    path_set_closed(path_, false);
    path_add_point(path_, self.x, self.y, factor);
    path_add_point(path_, tx, ty, factor);
    path_start(self, path_, speed, 0, true);
}

void wash_mover::forget() {
    if (path_ >= 0) path_delete(path_);
    path_ = -1;
}

// ---- the foam gun ----

void obj_gwash_pistol::on_create() {
    mtObj::on_create();
    depth = -100;
    sprite_index = loadSprite(file("pistolet.png"), "spr_gwash_pistol");
    md = busy = finish = bol = false;
    cnn = 0;
    // The gun owns the hose and the particle layer: it keeps their ids and removes both in
    // on_destroy.
    auto* h = instance_create<obj_hose_wash>(x, y, depth);
    h->target = id;
    hose = h->id;
    auto* p = make_parts(-101);
    parts = p->id;
    type_a = bubble_type(15, 25, 5, 15);
    // The two types turn by 2 degrees a step in opposite senses, so the jet spreads to both sides.
    part_type_direction(type_a, 150, 270, 2, 0);
    type_b = bubble_type(15, 25, 5, 15);
    part_type_direction(type_b, 160, 280, -2, 0);
    emitter = part_emitter_create(p->sys);
    auto* c = wash_ctrl();
    if (!c) return;
    const std::string intro = sound_name(c->transport);
    // On a tutorial run the hint timer is not started here; the intro's end raises the
    // controller's user event 15 instead.
    if (c->active) {
        fsnd_play(intro, c->id, 15);
        return;
    }
    fsnd_play(intro);
    if (global.info_wash) fsnd_play("space/ph_lets_wash_moon5");
    c->alarm[0] = wash_help_steps();
}

void obj_gwash_pistol::on_step() {
    if (busy) return;
    if (md) {
        x = mt_mouse_x + mdx;
        y = mt_mouse_y + mdy;
        return;
    }
    if (path_index >= 0) return;
    // An idle gun bobs by half a pixel a step: from 0 it rises to -5 in 10 steps, sinks to 5 in 20
    // more and is back at 0 after 40.
    if (cnn >= 5) bol = false;
    if (cnn <= -5) bol = true;
    const double d = bol ? 0.5 : -0.5; // false: upwards
    cnn += d;
    y += d;
}

void obj_gwash_pistol::on_end_step() {
    if (busy || !md) return;
    const double vl = global.view_x, vt = global.view_y;
    BBox b = bbox();
    if (b.top < vt)
        y += vt - b.top;
    else if (b.bottom > vt + global.game_height)
        y -= b.bottom - (vt + global.game_height);
    if (b.left < vl)
        x += vl - b.left;
    else if (b.right > vl + global.game_width)
        x -= b.right - (vl + global.game_width);
    const auto banner = get_banner_size();
    // The box is read again because the clamp above may have moved the gun. With the view at 0 and
    // a banner 50 high, a gun overlapping its width with its top at 20 moves down by 30.
    b = bbox();
    if (b.top < vt + banner[1] && b.left < vl + banner[0] && global.ad >= 0.5) y += vt + banner[1] - b.top;
    // One cone serves all sprays: a release leaves it in place, idle while md is false, until user
    // event 1 removes it.
    if (!instance_exists<obj_g2_foamTriangle>()) instance_create<obj_g2_foamTriangle>(x - 100, y - 20, -101);
    if (auto* p = instance_get_as<obj_wash_parts>(parts)) {
        part_emitter_line(p->sys, emitter, x - 75, y + 10, x - 175, y - 30);
        part_emitter_burst(p->sys, emitter, type_a, 40);
        part_emitter_burst(p->sys, emitter, type_b, 40);
    }
}

void obj_gwash_pistol::on_mt_press(int) {
    // A gun gliding home or flying off can't be caught.
    if (busy || path_index >= 0) return;
    instance_destroy_all<wash_help>();
    if (auto* c = wash_ctrl()) {
        c->alarm[0] = -1;
        c->skip_tutor = true;
    }
    if (md) return;
    cnn = 0;
    md = true;
    // The grip offset keeps the gun from jumping to the finger when on_step starts to follow it.
    mdx = x - mt_mouse_x;
    mdy = y - mt_mouse_y;
    if (!playing(soap_s)) soap_s = loop("gc_wash_soapspray", 1, 100);
    if (!playing(soap_so)) soap_so = loop("gc_wash_soapspray_over", 0, 0);
}

void obj_gwash_pistol::stop_spray() {
    stop(soap_s);
    stop(soap_so);
}

void obj_gwash_pistol::on_mt_global_release(int) {
    if (!md) return;
    stop_spray();
    md = false;
    // The hint timer is restarted in on_path_end, once the gun is back at its resting place.
    glide(*this, 900, 220, 300, 10);
}

void obj_gwash_pistol::on_path_end() {
    wash_hint_timer(wash_help_steps());
    if (busy) instance_destroy(this);
}

void obj_gwash_pistol::on_user(int n) {
    if (n != 1) return;
    destroy_hands_of(id);
    instance_destroy_all<obj_g2_foamTriangle>();
    stop_spray();
    glide(*this, x + 2000, y - 100, 300, 20);
}

void obj_gwash_pistol::on_draw_end() {
    // The hose is an invisible instance, so the gun draws it, and does so first to lie over the
    // hose's near end.
    if (auto* h = instance_get_as<obj_hose_wash>(hose); h && h->ready)
        draw_textured_curve4p(*h, h->x, h->y, h->x1, h->y1, h->x2, h->y2, h->x3, h->y3, 20, 0);
    if (sprite_exists(sprite_index)) draw_self();
}

void obj_gwash_pistol::on_destroy() {
    forget();
    stop_spray();
    if (Instance* h = instance_get(hose)) instance_destroy(h);
    if (Instance* p = instance_get(parts)) instance_destroy(p);
    part_type_destroy(type_a);
    part_type_destroy(type_b);
}

// ---- the hose ----

void obj_hose_wash::on_create() {
    visible = false;
    sprite_index = builtin_sprite("spr_hose_wash");
    ready = sprite_exists(sprite_index);
    if (ready) textured_curve_init4p(*this, 40, sprite_index);
    x1 = x - 60;
    y1 = y + 100;
    x2 = (x1 + x3) / 2;
    y2 = y1;
}

void obj_hose_wash::on_end_step() {
    auto* g = instance_get_as<obj_gwash_pistol>(target);
    if (!g) return;
    x = g->x + 95;
    y = g->y + 60;
    x1 = x + 160;
    const View& v = view0();
    const double c = lecf(v.port_y, v.port_y + v.port_h, y);
    // The middle points hang in the lower part of the port, lower as the gun sinks: a port from 0
    // to 600 gives a range of 360 to 640, and c = 0.5 puts them at 500.
    const double top = v.port_y + 0.6 * v.port_h, bottom = v.port_y + v.port_h + 40;
    y1 = top + (bottom - top) * c;
    x2 = (x1 + x3) / 2 + 100;
    y2 = y1;
}

void obj_hose_wash::on_destroy() {
    if (ready) textured_curve_delete4p(*this);
    // Clearing ready stops the gun from drawing a curve that has been freed.
    ready = false;
}

// ---- the foam cone ----

void obj_g2_foamTriangle::on_create() {
    sprite_index = builtin_sprite("mask");
    image_angle = 345;
    image_xscale = image_yscale = 0.3;
    // The cone is there for its collision mask alone, so it is fully transparent and its on_draw
    // is empty.
    image_alpha = 0;
    depth = -101;
}

void obj_g2_foamTriangle::on_end_step() {
    auto* gun = instance_find<obj_gwash_pistol>();
    if (!gun || !gun->md) return;
    const double nx = gun->x - 100, ny = gun->y - 20;
    // Exact comparison works since x and y hold the results of these same sums from an earlier
    // step.
    const bool still = nx == x && ny == y;
    x = nx;
    y = ny;
    // Held still, the cone widens by 0.05 a step up to 1.5. Moving narrows it, from 1.5 to 1 in
    // about 10 steps, and lifts a new cone of 0.3 straight to 1.
    const double s = still ? std::min(1.5, image_xscale + 0.05) : std::clamp(image_xscale - 0.05, 1.0, 1.5);
    image_xscale = image_yscale = s;
    auto* ts = instance_find<obj_wash_ts>();
    if (!ts) return;
    const int count = prog_set(*this, ts->llist, true);
    // A suit that covers no fine point has nothing left to foam.
    const double share = ts->llist.empty() ? 1 : double(count) / ts->llist.size();
    // Of 100 points, 90 marked call the brushes, once thanks to finish, while foaming goes on; 98
    // end it, and the stragglers are marked below without bubbles.
    if (share < 0.9) return;
    if (!gun->finish)
        if (auto* c = wash_ctrl()) event_user(*c, 1);
    gun->finish = true;
    if (share < 0.98) return;
    for (WashPoint& p : ts->llist)
        p = {p.x, p.y, 1};
    gun->md = false;
    // This event destroys the cone itself, so the code after it touches just the gun. busy then
    // makes the end of that flight destroy the gun.
    event_user(*gun, 1);
    gun->busy = true;
}

// ---- the brushes ----

void obj_shetka::on_create() {
    mtObj::on_create();
    // A gun still in the room is taken from the player's hand and sent off before the brushes can
    // be used.
    if (auto* gun = instance_find<obj_gwash_pistol>()) {
        gun->md = false;
        gun->mt_enable = false;
        event_user(*gun, 1);
    }
    sprite_index = loadSprite(file("water_flows.json"), "spr_brush");
    stand_in_if_unreadable(*this);
    wash_brush_anim(*this, "brush_idle");
    image_xscale = image_yscale = 0.85;
    depth = -99;
    stage = 1;
    md = kastil = busy = finish_brush = false;
    init = true;
    md_x = 0;
    auto* p = make_parts(-98);
    parts = p->id;
    type = bubble_type(10, 15, 10, 20);
    part_type_direction(type, 0, 359, 0, 0);
    emitter = part_emitter_create(p->sys);
    if (auto* c = wash_ctrl(); c && c->active) {
        // Presses stay blocked until the hint hand sets init; the timer is set to 30 steps for it.
        init = false;
        c->alarm[0] = 30;
    }
}

void obj_shetka::stop_rotation() {
    stop(rotate_s);
    stop(rotate_so);
}

void obj_shetka::on_step() {
    // Standing before the return, this clears bubbles around y = 500 even while nobody holds the
    // brush.
    physics_particle_delete_region_box(0, 500, 1000, 10);
    if (path_index >= 0 || !md) return;
    // The brush closes a fifth of the gap in a step: a gap of 100 shrinks to 80, then 64. y is
    // left alone, so it moves sideways only.
    x += (mt_mouse_x + md_x - x) * 0.2;
    auto* rear = instance_find<obj_shetka_zad>();
    const char* anim = stage == 1 ? "brush_action_2" : "brush_action_1";
    wash_brush_anim(*this, anim);
    if (rear) wash_brush_anim(*rear, anim);
    x = std::clamp(x, 100.0, 865.0);
    auto* ts = instance_find<obj_wash_ts>();
    // Reaching 400 counts as the whole left pass: dirt vanishes, soap covers the suit and stage 2
    // begins. kastil keeps this from happening twice.
    if (!kastil && x <= 400) {
        if (ts) ts->dirt_x = ts->soap_xa = 0;
        physics_particle_delete_region_box(x + 80, y, 1024, 550);
        kastil = true;
        stage = 2;
    }
    // On the way back the pass ends beyond 724 (814 - 90). The clamp at 865 lies within that
    // range, so a fast pull can't skip it.
    if (stage == 2 && std::fabs(x - 814) < 90) {
        if (ts) ts->pos = 0;
        busy = true;
        if (rear) event_user(*rear, 0);
        md = false;
        wash_brush_anim(*this, "brush_idle");
        stop_rotation();
        glide(*this, 1300, y, 150, 10);
        finish_brush = true;
    }
    if (!ts) return;
    // pos holds the furthest point reached in the current direction, so moving the brush back
    // brings neither soap nor dirt back.
    if (stage == 2 && x > ts->pos) {
        ts->soap_xa = ts->pos = x;
    } else if (stage == 1 && x < ts->pos) {
        physics_particle_delete_region_box(x + 80, y, 180, 550);
        if (auto* p = instance_get_as<obj_wash_parts>(parts)) {
            part_emitter_line(p->sys, emitter, x + 20, y - 200, x - 40, y + 200);
            part_emitter_burst(p->sys, emitter, type, 20);
        }
        // At x = 600 dirt shows from 0 to 600 and soap from 530 on; the two overlap by 70 pixels
        // at the brush.
        ts->soap_xa = x - 70;
        ts->pos = ts->dirt_x = x;
    }
}

void obj_shetka::on_mt_press(int) {
    if (!init || finish_brush) return;
    // Loops begun by the hint hand are stopped here before new ones take over their handles.
    stop_rotation();
    instance_destroy_all<wash_help>();
    if (md) return;
    rotate_s = loop("gc_wash_brushrotation", 0, 0);
    rotate_so = loop("gc_wash_brushrotation_over", 1, 200);
    global.help_destr = true;
    wash_hint_timer(-1);
    md = true;
    md_x = x - mt_mouse_x;
}

void obj_shetka::on_mt_global_release(int) {
    // The idle pose and the silence come before the md test because the hint hand calls this with
    // md already cleared.
    wash_brush_anim(*this, "brush_idle");
    if (auto* rear = instance_find<obj_shetka_zad>()) wash_brush_anim(*rear, "brush_idle");
    stop_rotation();
    if (!md) return;
    md = false;
    if (busy) return;
    wash_hint_timer(wash_help_steps());
}

void obj_shetka::on_path_end() {
    // A glide back from a hint also ends here and must not finish the stage; busy tells the two
    // apart.
    if (!busy) return;
    wash_hint_timer(wash_help_steps());
    if (auto* c = wash_ctrl()) event_user(*c, 3);
    if (auto* ts = instance_find<obj_wash_ts>()) ts->pos = 0;
    instance_destroy(this);
}

void obj_shetka::on_destroy() {
    forget();
    stop_rotation();
    if (Instance* p = instance_get(parts)) instance_destroy(p);
    part_type_destroy(type);
}

void obj_shetka_zad::on_create() {
    mtObj::on_create();
    sprite_index = loadSprite(file("water_flows2.json"), "spr_brush2");
    image_xscale = image_yscale = 0.85;
    wash_brush_anim(*this, "brush_idle");
    // One deeper than the suit, so the rear brush is drawn behind it.
    if (auto* ts = instance_find<obj_wash_ts>()) depth = ts->depth + 1;
}

void obj_shetka_zad::on_step() {
    auto* main = instance_find<obj_shetka>();
    // Once rolling off it stays off screen, whatever the main brush still does.
    if (!main || leaving || path_index >= 0) return;
    // It closes a tenth of the gap in a step, half the main brush's rate, and so trails behind it.
    x = std::clamp(x + (main->x - x) * 0.1, 197.0, 765.0);
}

void obj_shetka_zad::on_user(int n) {
    if (n != 0) return;
    // Set before the glide and not cleared again: once the path is over, on_step would otherwise
    // pull the brush back into view.
    leaving = true;
    wash_brush_anim(*this, "brush_idle");
    if (auto* main = instance_find<obj_shetka>()) main->stop_rotation();
    glide(*this, 1300, y, 150, 10);
}
