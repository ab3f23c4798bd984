/*
 * Lays a lid over a tunnel ramp as a piece of road and slides it away. Event 0 builds the fixture
 * and sets xoffset to the full length; once active, on_step drops the fixture and runs xoffset
 * down, and on_draw turns that into telescoping pieces. The left hatch is opened by the sign, the
 * other by in_tonel, which the left one sets as the car passes.
 */
#include "games/police_race/obj_g14_tonel.h"

#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/physics/physics.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_police.h"
#include "shell/voice_play.h"

namespace {
double width_of(int spr, double fallback) { return sprite_exists(spr) ? sprite_get_width(spr) : fallback; }
} // namespace

double obj_g14_tonel_luke::lid_length() const {
    auto* c = race_control();
    // The same sum with the fallback widths: 5 * 170 + 2 * 65 = 980.
    if (!c) return 980;
    return 5 * width_of(c->spr_luke_1, 170) + 2 * width_of(c->spr_luke_0, 65);
}

void obj_g14_tonel_luke::on_create() {
    with<obj_g14_tramp>([&](obj_g14_tramp& t) {
        // Clears springboards already laid within 800 px; one created later makes the matching
        // check in its own on_create.
        if (std::fabs(t.x - x) < 800) instance_destroy(&t);
    });
}

void obj_g14_tonel_luke::on_user(int ev) {
    if (ev != 0) return;
    auto* c = race_control();
    if (!c) return;
    const double L = lid_length();
    const double H = sprite_exists(c->spr_luke_1) ? sprite_get_height(c->spr_luke_1) : 40;
    const double w = width_of(c->spr_luke_0, 65);
    sprite_index = c->spr_mask_scr;
    if (sprite_exists(sprite_index)) {
        image_xscale = (left ? -L : L) / sprite_get_width(sprite_index);
        image_yscale = H / sprite_get_height(sprite_index);
    }
    xoffset = L;
    const double s = left ? -1 : 1;
    // Bevelled at both ends, y downwards: with H 40, w 65 and L 980 the flat top lies at y 24 from
    // x 19.5 to 960.5, and the ends drop to 38.
    coord = {{{0, 0.95 * H},
              {s * 0.3 * w, 0.6 * H},
              {s * (L - 0.3 * w), 0.6 * H},
              {s * L, 0.95 * H},
              {s * L, 1.5 * H},
              {0, 1.5 * H}}};
    PhysicsFixture f = PhysicsFixture::polygon({coord.begin(), coord.end()});
    f.density = 0;
    f.group = 1;
    f.friction = 2.1;
    fix_grnd_id = physics_fixture_bind(f, *this);
}

void obj_g14_tonel_luke::on_step() {
    auto* car = instance_find<obj_g14_police>();
    auto* c = race_control();
    if (!car || !c) return;
    if (x + 2048 < car->x) {
        instance_destroy(this);
        return;
    }
    // The sign sets active on both kinds of hatch, so this one overwrites it from in_tonel before
    // it is used below.
    if (!left) active = car->in_tonel;
    if (active) {
        if (fix_grnd_id != noone) {
            physics_remove_fixture(*this, fix_grnd_id);
            fix_grnd_id = noone;
        }
        if (xoffset > 0 && (!left || car->x > x - 1600)) {
            if (snd_open == noone) snd_open = sound_play(true, c->stream("loaded_tonnel_open"));
            xoffset -= 20;
        }
        if (car->x > x && car->in_tonel != left) car->in_tonel = c->in_tonel = left;
    }
    if (car->x > x) c->tonel_end = !left;
}

void obj_g14_tonel_luke::on_draw() {
    auto* c = race_control();
    if (!c) return;
    const double s = left ? 1 : -1;
    const double w = width_of(c->spr_luke_0, 65), w1 = width_of(c->spr_luke_1, 170);
    draw_sprite_ext(c->spr_luke_2, 0, x, y, s, 1, 0, c_white, 1);
    for (int i = 1; i < length; ++i) {
        int spr = i == length - 1 ? c->spr_luke_0 : c->spr_luke_1;
        // Piece i goes no further than w + w1 * (i - 1): closed, the pieces lie end to end; as
        // xoffset shrinks the farthest moves first and they stack up at w.
        draw_sprite_ext(spr, 0, x - s * clamp(xoffset, w, w + w1 * (i - 1)), y, s, 1, 0, c_white, 1);
    }
    draw_sprite_ext(c->spr_tonel_gear, 0, x - s * 40, y + 65, s, 1, xoffset, c_white, 1);
}

void obj_g14_tonel_luke::on_room_start() {
    // Only a closed, built lid is rebuilt; before event 0 xoffset is 0, so this returns.
    if (active || xoffset < lid_length()) return;
    fix_grnd_id = noone;
    event_user(*this, 0);
}

void obj_g14_tonel_luke::on_destroy() { physics_unbind(*this); }
