// The robber's props: the street manhole it climbs out of and the handcuffs that catch it.
#include <cmath>

#include "engine/gfx/primitive.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_bridge.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_robber.h"
#include "games/police_race/race_sound.h"

// Finds a free spot on the road by moving right, then settles on the slope. The checks run in
// order, manholes, tramps, bridge pieces, and each starts from the x the one before left.
void obj_g14_luke::on_create() {
    if (auto* c = race_control()) sprite_index = c->spr_luke_anim;
    if (auto* s = skeleton()) s->set_animation("idle_close");
    with<obj_g14_luke>([&](obj_g14_luke& o) {
        if (&o != this && point_distance(x, y, o.x, o.y) < 100) x += 100;
    });
    // A tramp within 250 px gets one 100 px step aside, and is destroyed if that is not enough. At
    // equal height, a tramp 200 px to the left ends up 300 px away and stays, while one 50 px to
    // the left ends up at 150 and goes.
    with<obj_g14_tramp>([&](obj_g14_tramp& t) {
        if (point_distance(x, y, t.x, t.y) >= 250) return;
        x += 100;
        if (point_distance(x, y, t.x, t.y) < 250) instance_destroy(&t);
    });
    with<obj_g14_bridge>([&](obj_g14_bridge& b) {
        // The cap of 51 steps per bridge piece keeps the search finite.
        for (int k = 0; k < 51 && point_distance(x, y, b.x, b.y) < 100; ++k)
            x += 100;
    });
    auto* a = instance_nearest<obj_g14_ground>(x - 25, y);
    auto* b = instance_nearest<obj_g14_ground>(x + 25, y);
    if (!a || !b) return;
    // Each height is the piece's y plus its slope over the distance from its origin: with shifty
    // 0.1, a probe 100 px along lies 10 px further down.
    double ha = a->y + (x - 25 - a->x) * a->shifty, hb = b->y + (x + 25 - b->x) * b->shifty;
    // The angle needs the x at which the two heights were measured, and the next line overwrites
    // it with the midpoint of the pieces' origins.
    const double fx = x;
    x = (a->x + b->x) / 2;
    y = (ha + hb) / 2 + 20;
    image_angle = point_direction(fx - 25, ha, fx + 25, hb);
}

void obj_g14_luke::on_step() {
    auto* car = instance_find<obj_g14_tran>();
    if (car && x + 1024 < car->x) {
        instance_destroy(this);
        return;
    }
    // Holds the waiting robber over the hole. The robber's state 0 sets this image_speed to 1 when
    // it comes into view, which ends the hold.
    if (image_speed == 0 && start)
        if (auto* r = instance_get(robber)) r->x = x + lengthdir_x(90, image_angle + 1);
}

void obj_g14_luke::on_animation_end(const std::string& anim) {
    auto* s = skeleton();
    if (!s) return;
    // The space in this name belongs to it: step_manhole sets the animation with the same
    // spelling, and the two must match.
    if (anim == "hatch_ open2") {
        s->set_animation("idle_open");
    } else if (anim == "hatch_close2") {
        s->set_animation("idle_close");
        // In an escape the robber is already gone by now, since it starts this closing animation
        // as it destroys itself. The car therefore gets its event only when the lid has shut.
        if (auto* car = instance_find<obj_g14_police>()) event_user(*car, 1);
    }
}

void obj_g14_luke::on_destroy() {}

void obj_g14_handcuffs::on_create() {
    if (auto* c = race_control()) spr_cuff = c->spr_cuff, spr_chain = c->spr_chain;
    sprite_index = spr_cuff;
}

void obj_g14_handcuffs::on_step() {
    auto* r = instance_get_as<obj_g14_robber>(rob);
    auto* car = instance_find<obj_g14_police>();
    if (!r || !car) {
        instance_destroy(this);
        return;
    }
    // State 8 would run the robber off past the view and remove it before the cuffs arrive.
    if (r->state == 8) r->state = 5;
    if (catched) {
        x = r->x, y = r->y - 40;
        return;
    }
    // The flight is interpolated between the current window and the current robber, so it follows
    // both as they move. From 400 px away the cuffs come within 20 px at perc 0.95; at perc 1 they
    // are on the robber's x, so the flight ends within about half a second.
    if (std::fabs(x - r->x) > 20) {
        perc = std::min(1.0, perc + 2.0 / room_speed);
        x = lerp(car->window_x, r->x, perc);
        y = lerp(car->window_y, r->y - 40, perc);
        if (std::fabs(x - r->x) > 20) return;
    }
    // From here on runs once: later steps return at the catched branch above and only follow the
    // robber.
    catched = true;
    // A scooter ridden or being taken stays on the road for the next robber.
    if (r->on_samokat || r->animation() == "samokat_take") {
        auto* c = race_control();
        instance_create<obj_g14_samokat>(r->x, r->y, c ? c->depth_samokat : r->depth);
        r->on_samokat = false;
        // State 5 stops the running sound but not this one.
        race_stop(r->snd_samokat);
    }
    r->set_animation("floating");
    // In state 5 perc scales the robber's distance to the window, so 1 leaves it where it is and
    // the pull begins as the value falls.
    r->perc = 1;
    r->state = 5;
    r->image_speed = 1;
    depth = r->depth + 1;
    x = r->x, y = r->y - 40;
}

void obj_g14_handcuffs::on_draw() {
    auto* car = instance_find<obj_g14_police>();
    if (!car) return;
    // The chain is drawn after the catch as well, with its far end following the robber; the loose
    // cuffs picture is dropped then.
    draw_chain(car->window_x, car->window_y);
    if (!catched && sprite_exists(spr_cuff)) draw_sprite_ext(spr_cuff, 0, x, y, 1, 1, 0, 0xFFFFFF, 1);
}

void obj_g14_handcuffs::on_destroy() {}

// One strip from the window to the cuffs, as wide as the chain picture is high; the picture
// repeats twice per its own width along it. The picture shares a texture page, so each repeat is
// a quad of its own rather than wrapped coordinates.
void obj_g14_handcuffs::draw_chain(double wx, double wy) {
    int tex = -1;
    float uv[4];
    if (!sprite_exists(spr_chain) || !sprite_get_frame_texture(spr_chain, 0, tex, uv)) return;
    const double len = point_distance(wx, wy, x, y);
    const double cw = sprite_get_width(spr_chain), ch = sprite_get_height(spr_chain);
    // A tiny length would spoil the division below, and a zero width would make the tile zero and
    // the loop endless.
    if (len < 1 || cw <= 0) return;
    const double ux = (x - wx) / len, uy = (y - wy) / len;
    const double nx = -uy * ch / 2, ny = ux * ch / 2;
    const double tile = cw / 2;
    draw_primitive_begin_texture(pr_trianglelist, tex);
    for (double d = 0; d < len; d += tile) {
        // The last quad is cut short along with its share of the picture: a 50 px chain with 20 px
        // tiles gives quads of 20, 20 and 10 px, the last with f = 0.5.
        const double e = std::min(len, d + tile), f = (e - d) / tile;
        const double u0 = uv[0], u1 = uv[0] + (uv[2] - uv[0]) * f;
        const double ax = wx + ux * d, ay = wy + uy * d, bx = wx + ux * e, by = wy + uy * e;
        draw_vertex_texture_colour(ax - nx, ay - ny, u0, uv[1], 0xFFFFFF, 1);
        draw_vertex_texture_colour(bx - nx, by - ny, u1, uv[1], 0xFFFFFF, 1);
        draw_vertex_texture_colour(ax + nx, ay + ny, u0, uv[3], 0xFFFFFF, 1);
        draw_vertex_texture_colour(bx - nx, by - ny, u1, uv[1], 0xFFFFFF, 1);
        draw_vertex_texture_colour(bx + nx, by + ny, u1, uv[3], 0xFFFFFF, 1);
        draw_vertex_texture_colour(ax + nx, ay + ny, u0, uv[3], 0xFFFFFF, 1);
    }
    draw_primitive_end();
}
