/*
 * Carries a piece of junk from lying on the road to its debris. User event 0 turns type into parts
 * and a picture, so type must be set before it. Once move is set, the steps lift the junk to
 * need_x, need_y and user event 1 gives it a physics body, which makes it active. A tap or the
 * police car's contact then calls burst, which replaces it by one debris object for each entry of
 * arr. The debris counts down until it loses its fixture and is removed once far behind or below
 * the car.
 */
#include "games/police_race/obj_g14_byaka.h"

#include <algorithm>
#include <map>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_btn_repair.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/race_hint.h"
#include "games/police_race/race_sound.h"
#include "shell/obj_help.h"
#include "shell/player_calls.h"
#include "shell/voice_play.h"

// The tables are built on the first call and not changed afterwards, so the returned reference
// stays valid. Each row holds a picture name, the offset from the junk's position and the size of
// the collision box.
const std::vector<ByakaPart>& byaka_parts(const std::string& type) {
    static const std::map<std::string, std::vector<ByakaPart>> kinds = {
        {"rock",
         {{"rock_5", -4, -6, 28, 23},
          {"rock_4", -11, 12, 19, 20},
          {"rock_3", 6, -1, 25, 17},
          {"rock_2", 11, 12, 16, 12},
          {"rock_1", -6, 19, 10, 8}}},
        {"bottle",
         {{"bottle_4", 4, 20, 13, 7},
          {"bottle_5", -1, 12, 24, 12},
          {"bottle_3", -1, 0, 22, 16},
          {"bottle_2", -1, -15, 0, 0},
          {"bottle_1", -1, -20, 0, 0}}},
        {"conus", {{"conus_3", 0, 9, 36, 13}, {"conus_2", -2, 0, 19, 16}, {"conus_1", -1, -11, 10, 15}}},
        {"wheels",
         {{"wheels_4", 4, 8, 42, 22},
          {"wheels_3", -14, 8, 15, 21},
          {"wheels_2", 11, -8, 26, 23},
          {"wheels_1", -14, -8, 24, 21}}},
        {"box",
         {{"box_1", -20, -12, 11, 15},
          {"box_2", -20, -10, 11, 15},
          {"box_3", -11, -18, 16, 11},
          {"box_4", 9, -18, 20, 11},
          {"box_5", -4, 5, 15, 21},
          {"box_6", 8, 5, 19, 31},
          {"box_7", 4, -11, 0, 0},
          {"box_8", -4, 19, 16, 10},
          {"box_9", 13, 19, 16, 10}}},
        {"trash",
         {{"trash_5", 7, 4, 12, 42},
          {"trash_4", -8, 4, 12, 39},
          {"trash_3", -6.5, -13, 25, 15},
          {"trash_2", 9, -12, 21, 13},
          {"trash_1", 0, -22, 16, 6}}},
        {"poshta",
         {{"poshta_4", 1, 24, 11, 24},
          {"poshta_5", 1, 0, 9, 22},
          {"poshta_3", 0, -18, 32, 23},
          {"poshta_2", 17, -13, 9, 13},
          {"poshta_1", 2, -29, 6, 18}}},
        {"lighter", {{"lighter_1", 0, 0, 15, 133}}},
        {"fence",
         {{"fence_1", 1, -12, 16, 37},
          {"fence_2", -12, 10, 13, 33},
          {"fence_3", 14, 16, 7, 23},
          {"fence_4", 0, 18, 10, 16}}},
    };
    static const std::vector<ByakaPart> none;
    auto it = kinds.find(type);
    return it == kinds.end() ? none : it->second;
}

int byaka_sprite(const std::string& name) {
    return loadSprite("games/race/props/" + name + ".png", "g14_props_" + name);
}

namespace {
// The fallback of 40 keeps the boxes and the divisions by picture size usable when a picture is
// missing.
double img_w(int spr) { return sprite_exists(spr) ? sprite_get_width(spr) : 40; }
double img_h(int spr) { return sprite_exists(spr) ? sprite_get_height(spr) : 40; }
} // namespace

void obj_g14_byaka::on_create() {
    mtObj::on_create();
    mt_enable = false; // lying junk takes no taps
    auto* c = race_control();
    helped = c && c->byaka_help_played;
    if (auto* t = instance_find<obj_g14_tran>()) car = t->id;
    if (auto* g = instance_nearest<obj_g14_ground>(x, y)) {
        // Takes the road's height 25 px to either side and lays the junk along that slope, 40 px
        // below their mean. With shifty 0.2 the two heights differ by 10 px over 50 px, which
        // gives an angle of about 349 degrees, as y grows downwards.
        const double a = g->y + (x - 25 - g->x) * g->shifty, b = g->y + (x + 25 - g->x) * g->shifty;
        y = (a + b) / 2 + 40;
        image_angle = point_direction(x - 25, a, x + 25, b);
    }
    // The lift's default goal is the place of creation, kept before y was moved onto the road.
    need_x = xstart;
    need_y = ystart;
}

void obj_g14_byaka::on_user(int ev) {
    if (ev == 0) {
        arr = byaka_parts(type);
        sprite_index = byaka_sprite(type);
        if (type == "lighter") y -= 60;
    } else if (ev == 1 && !active) {
        bind_box();
        if (type == "lighter") {
            // The push to the left acts above the centre, so the lamp turns over instead of just
            // sliding.
            const double up = img_w(sprite_index) / 1.9;
            physics_apply_impulse(*this, x + lengthdir_x(up, image_angle + 90),
                                  y + lengthdir_y(up, image_angle + 90), -2, 0);
        }
    }
}

void obj_g14_byaka::bind_box() {
    const double w = img_w(sprite_index), h = img_h(sprite_index);
    // The box is 2 px smaller than the picture on each side: a 40 px width gives a half width of
    // 18. A bottle gets a wider one, 26, and a lamp a narrower one, 14.
    double hw = w / 2 - 2, hh = h / 2 - 2;
    if (type == "bottle") hw = w / 2 + 6;
    if (type == "lighter") hw = 0.4 * w - 2, hh = 0.49 * h - 2;
    PhysicsFixture f = PhysicsFixture::box(-hw, -hh, hw, hh);
    f.density = 0.8;
    f.restitution = 0;
    f.friction = 2;
    f.linear_damping = 0.5;
    f.angular_damping = 0.9;
    f.group = 1;
    // Without a fixture the junk stays inactive, so it neither glows nor takes taps.
    if (physics_fixture_bind(f, *this) < 0) return;
    physics_mass_set(*this, 0.8);
    active = true;
    mt_enable = true;
}

void obj_g14_byaka::on_step() {
    auto* c = instance_get(car);
    if (c && x + 1024 < c->x) {
        instance_destroy(this);
        return;
    }
    if (Instance* h = instance_get(help)) h->x = x, h->y = y;
    if (move && perc < 1) {
        // The lerp starts from the current place, not from the first one, so the share of the
        // remaining way grows: 100 px left become 90, then 72, then 50.4. The cap at 1 makes the
        // last step land on the goal.
        perc = std::min(1.0, perc + 0.1);
        x = lerp(x, need_x, perc);
        y = lerp(y, need_y, perc);
        first_lift_ = true;
        if (perc >= 1 && type != "lighter" && type != "fence") {
            move = false;
            perc = 0;
            event_user(*this, 1);
            // The tap area: a 200 px square round the picture, which is still drawn at its size.
            image_xscale = 200 / img_w(sprite_index);
            image_yscale = 200 / img_h(sprite_index);
        }
    }
    // Setting helped here starts the alarm once for each junk, when the car comes within 0.8 of
    // the game's width.
    if (active && !helped && c && std::fabs(x - c->x) < 0.8 * global.game_w) {
        helped = true;
        alarm[0] = int(0.2 * room_speed);
    }
}

// A lamp falls over and a fence stands at its place as soon as the lift has begun.
void obj_g14_byaka::on_end_step() {
    if (!move || !first_lift_ || (type != "lighter" && type != "fence")) return;
    // The picture must change before user event 1, because bind_box sizes the body from the
    // current sprite.
    if (type == "lighter") sprite_index = byaka_sprite("lighter_1");
    if (type == "fence") x = need_x, y = need_y;
    move = false;
    perc = 0;
    event_user(*this, 1);
    image_xscale = 200 / img_w(sprite_index);
    image_yscale = 200 / img_h(sprite_index);
}

void obj_g14_byaka::on_alarm(int n) {
    auto* c = race_control();
    if (n == 0 && c) race_hint_show(*this, help, help_voice, c->byaka_help_played, "loaded_byaka_help");
}

void obj_g14_byaka::on_draw() {
    if (!sprite_exists(sprite_index)) return;
    if (active) {
        alph += alph_step;
        if (alph <= 0 || alph >= 1) alph = std::clamp(alph, 0.0, 1.0), alph_step = -alph_step;
        for (int i = 0; i < 8; ++i) {
            // The strength falls from 0.25 at no offset to the floor of 0.1 from the fifth pixel
            // on, all scaled by the pulse alph.
            const double a = std::clamp((8 - i) / 32.0, 0.1, 0.5) * alph;
            for (int sx : {-1, 1})
                for (int sy : {-1, 1})
                    draw_sprite_ext(sprite_index, 0, x + sx * i, y + sy * i, 1, 1, image_angle, 0x0000FF, a);
        }
    }
    draw_sprite_ext(sprite_index, 0, x, y, 1, 1, image_angle, 0xFFFFFF, 1);
}

void obj_g14_byaka::on_room_start() {
    // Back from a held scene: every junk at rest stands as an obstacle, kicked up or not.
    if (move || perc != 0 || physics_bound(*this)) return;
    active = false;
    // The angle is read before binding and put back afterwards; the physics rotation has the
    // opposite sign to image_angle.
    const double angle = image_angle;
    bind_box();
    physics_set_rotation(*this, -angle);
}

void obj_g14_byaka::burst(bool tapped) {
    auto* c = race_control();
    for (const ByakaPart& p : arr) {
        auto* d = instance_create<obj_g14_byaka_part>(x + p.dx, y + p.dy, depth);
        d->arr = p;
        d->image_angle = image_angle;
        d->sprite_index = byaka_sprite(p.name);
        // bind reads both arr and the sprite, so it must come after they are set, and the impulses
        // need the body it makes.
        d->bind();
        if (tapped)
            physics_apply_impulse(*d, x, y, 0, 0.2);
        else
            physics_apply_impulse(*d, d->x, d->y, 0.2, 0);
        // Debris of a tapped junk collides for half a second, that of a rammed one for three.
        d->destroy = (tapped ? 0.5 : 3.0) * room_speed;
    }
    if (c) sound_play(true, c->stream("loaded_byaka_" + type + "_destroy"));
    instance_destroy(this);
}

void obj_g14_byaka::on_mt_press(int dev) {
    if (!active) return;
    if (auto* c = race_control()) c->byaka_help_played = true;
    burst(true);
}

void obj_g14_byaka::on_physics_contact(Instance& other) {
    auto* car_body = dynamic_cast<obj_g14_police*>(&other);
    // One junk counts as one hit, even if its contact is reported again before it is gone.
    if (!car_body || hit_) return;
    hit_ = true;
    auto* btn = race_repair_button();
    // A boosted car loses its boost instead of taking damage; in both cases the repair progress
    // starts over.
    if (!car_body->boosted) {
        if (btn) {
            btn->rep_progress = 0;
            ++btn->brocken_counter;
            // With brocken_max 5 the third hit, 0.6, brings the damaged animation. The breakdown
            // below tests for equality, so hits past the maximum do not trigger it again.
            if (double(btn->brocken_counter) / btn->brocken_max >= 0.5) car_body->set_animation("idle4");
            if (btn->brocken_counter == btn->brocken_max) {
                btn->alarm[0] = 2 * room_speed;
                car_body->break_down();
            }
        }
        car_body->slowed = true;
        car_body->slow_counter = car_body->slow_time * room_speed;
    } else {
        if (btn) btn->rep_progress = 0;
        car_body->boost_counter = 0;
        car_body->boosted = false;
    }
    burst(false);
}

void obj_g14_byaka::on_destroy() {
    if (Instance* h = instance_get(help)) instance_destroy(h);
    race_voice_stop(help_voice);
    physics_unbind(*this);
}

void obj_g14_byaka_part::bind() {
    double w = arr.w, h = arr.h;
    // One missing dimension is enough for both to be taken from the picture.
    if (w <= 0 || h <= 0) w = img_w(sprite_index) - 4, h = img_h(sprite_index) - 4;
    PhysicsFixture f = PhysicsFixture::box(-w / 2, -h / 2, w / 2, h / 2);
    f.density = 0.01;
    f.restitution = 0;
    f.friction = 0.1;
    f.linear_damping = 0.1;
    f.angular_damping = 0.3;
    f.group = 1;
    fix = physics_fixture_bind(f, *this);
    if (fix >= 0) physics_mass_set(*this, 0.01);
}

void obj_g14_byaka_part::on_step() {
    auto* c = instance_find<obj_g14_tran>();
    if (c && (x + 1024 < c->x || y > c->y + 500)) {
        instance_destroy(this);
        return;
    }
    // Runs out once: at 0 the outer test fails. Without its fixture the part keeps falling until
    // it is 500 px below the car.
    if (destroy > 0 && --destroy <= 0) {
        // It stops colliding and falls through the road.
        physics_remove_fixture(*this, fix);
        fix = -1;
    }
}

void obj_g14_byaka_part::on_room_start() {
    if (physics_bound(*this)) return;
    const double angle = image_angle;
    bind();
    physics_set_rotation(*this, -angle);
    // Binding has just made a new fixture, so a part whose time was already up gets one frame more
    // and then loses it again.
    if (destroy <= 0) destroy = 1;
}

void obj_g14_byaka_part::on_destroy() { physics_unbind(*this); }
