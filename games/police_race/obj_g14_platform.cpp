/*
 * Lays and runs a raised road with a gap to jump: ramps up, three decks, a jump ramp, a landing
 * ramp, three decks and ramps down. One struct plays each part, told apart by its type string:
 * ramps and decks carry fixtures, pillars are only drawn, and a trigger watches the gap. Steps
 * report progress to the controller through on_platform and platform_end. If the car falls or gets
 * stuck, race_platform_drop removes the fixtures and it comes down on the flat road laid beneath.
 */
#include "games/police_race/obj_g14_platform.h"

#include <cmath>

#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/physics/physics.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_flash.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_police.h"

// Call it after type is set, since the type decides whether the part gets a fixture. The box is
// 200 px wide and 14 px thick, centred on x.
void obj_g14_platform::bind() {
    if (type != "platform" && type != "ramp") return;
    PhysicsFixture f = PhysicsFixture::box(-100, 0, 100, 14);
    f.density = 0;
    f.group = 1;
    f.friction = 2.1;
    fix_grnd_id = physics_fixture_bind(f, *this);
}

// Takes the fixtures from each platform part in the world, not just the one that noticed the
// trouble. Setting deactivate stops on_room_start from binding them again, and checked stops a
// ramp from turning on_platform back on.
void race_platform_drop() {
    if (auto* c = race_control()) c->on_platform = false;
    with<obj_g14_platform>([](obj_g14_platform& p) {
        p.deactivate = p.checked = true;
        if (p.fix_grnd_id != noone) physics_remove_fixture(p, p.fix_grnd_id);
        p.fix_grnd_id = noone;
    });
}

void obj_g14_platform::on_step() {
    auto* car = instance_find<obj_g14_police>();
    auto* c = race_control();
    if (!car || !c) return;
    if (x + 1024 < car->x) {
        instance_destroy(this);
        return;
    }
    if (left) {
        double vx, vy;
        physics_get_speed(*car, vx, vy);
        // Helps a slow car on a rising ramp: a speed of (0.5, -0.2) becomes (3, 1).
        if (point_distance(x, y, car->x, car->y) < 150 && std::hypot(vx, vy) < 3)
            physics_set_speed(*car, std::max(vx, 3.0), std::max(vy, 1.0));
    } else {
        // Counts the steps in which a car near this part gains no new ground. Progress does not
        // reset the count, so short stops add up; at 60 steps per second the 181st such step drops
        // the platform.
        if (point_distance(x, y, car->x, car->y) < 130) {
            if (car->x > prev_x)
                prev_x = car->x;
            else
                ++prev_cnt;
            if (prev_cnt > 3 * room_speed) race_platform_drop();
        }
        if (last_platform && car->x > x) c->platform_end = true;
    }
    if ((type == "ramp") && !checked && car->x > x) {
        // Passing a rising ramp sets the flag and passing a falling one clears it. Jump and
        // landing ramps start with checked set, so crossing the gap leaves it alone.
        c->on_platform = left;
        checked = true;
    }
    if (type == "trigger") {
        // Below the trigger's height the car has missed the jump, as y grows downward. A car that
        // is 200 px past and still higher has made it, so the trigger just goes.
        if (std::fabs(car->x - x) < 200 && car->y > y) {
            race_platform_drop();
            instance_destroy(this);
        } else if (car->x > x + 200 && car->y < y) {
            instance_destroy(this);
        }
    }
}

void obj_g14_platform::on_draw() {
    auto* c = race_control();
    if (!c || type == "trigger") return;
    if (type == "pillar") {
        int spr = c->spr_platform[1];
        if (!sprite_exists(spr)) return;
        double w = sprite_get_width(spr), h = sprite_get_height(spr);
        // The lowest pillar shows only its upper part, so it ends at the ground line.
        if (draw_prc < 1)
            draw_sprite_part(spr, 0, 0, 0, w, h * draw_prc, x - w / 2, y - h / 2 - 1);
        else
            draw_sprite(spr, 0, x, y);
        if (draw_top) {
            int cap = top_type == "flat" ? c->spr_platform[3] : c->spr_platform[2];
            if (sprite_exists(cap)) {
                double ch = sprite_get_height(cap);
                draw_sprite_ext(cap, 0, x, y - h / 2 - ch / 2 + 1, top_type == "right" ? -1 : 1, 1, 0,
                                c_white, 1);
            }
        }
        return;
    }
    draw_sprite_ext(sprite_index, 0, x, y, 1, 1, image_angle, c_white, 1);
    if (jump_ramp && sprite_exists(sprite_index)) {
        double d = 0.52 * sprite_get_width(sprite_index);
        // The gear sits just past the end that faces the gap: the upper right end of a rising
        // ramp, the upper left end of a falling one.
        double dir = left ? image_angle : image_angle + 180;
        draw_sprite_ext(c->spr_tonel_gear, 0, x + lengthdir_x(d, dir), y + lengthdir_y(d, dir), 0.5, 0.5, 0,
                        c_white, 1);
    }
}

void obj_g14_platform::on_room_start() {
    fix_grnd_id = noone;
    // Dropped parts stay without a fixture when the room starts again.
    if (!deactivate) bind();
}

void obj_g14_platform::on_destroy() { physics_unbind(*this); }

void obj_g14_control::lay_platform() {
    // Heights below are offsets from h, the road height where the section begins; h - 204 is above
    // the road.
    const double X = next_x(), h = rv;
    // (3 x 2 + 2) x 184 + (3 x 2 + 2) x 200 div 192 + 1 flat pieces under the structure.
    for (int i = 0; i < 17; ++i)
        event_user(*lay_flat_piece(count_ground + i, h, depth_road), 0);
    // The 17 pieces span 3264 px and reach past the last ramp, whose centre is at X + 2980, so
    // there is road under the whole section.
    count_ground += 17;

    auto piece = [&](const char* type, double px, double py, double d) {
        auto* p = instance_create<obj_g14_platform>(px, py, d);
        p->type = type;
        if (p->type != "trigger") p->sprite_index = p->type == "pillar" ? spr_platform[1] : spr_platform[0];
        return p;
    };
    // A stack of pillars from 122 px below the piece down to the ground line h + 50.
    auto pillars = [&](const obj_g14_platform& over, const char* cap) {
        // A deck at h - 204 gives d = 254 - 22 = 232: one full pillar and a second drawn to 32 /
        // 200 = 0.16. A ramp at h - 87 gives 115, a single pillar drawn to 0.575.
        double d = std::fabs(over.y - (h + 50)) - 22;
        int n = int(d) / 200 + (std::fmod(d, 200) > 0 ? 1 : 0);
        for (int k = 0; k < n; ++k) {
            auto* p = piece("pillar", over.x, over.y + 122 + 200 * k, depth_platform);
            p->draw_top = k == 0;
            p->top_type = cap;
            if (k == n - 1 && std::fmod(d, 200) > 0) p->draw_prc = std::fmod(d, 200) / 200;
        }
    };
    // The angle is set before bind, so the part is already tilted when its fixture is attached.
    auto ramp = [&](double px, double py, bool rising, double d) {
        auto* p = piece("ramp", px, py, d);
        p->left = rising;
        p->image_angle = rising ? 23 : -23;
        p->bind();
        return p;
    };
    auto deck = [&](double px) {
        auto* p = piece("platform", px, h - 204, depth_platform);
        p->bind();
        pillars(*p, "flat");
    };
    // At 23 degrees a ramp climbs about 78 px over the 184 px between centres, hence h - 9, h - 87
    // and h - 165. A change to the angle or the spacing must keep these in step.
    ramp(X + 92, h - 9, true, depth_platform);
    pillars(*ramp(X + 276, h - 87, true, depth_platform), "left");
    pillars(*ramp(X + 460, h - 165, true, depth_platform), "left");
    for (double px : {X + 648, X + 848, X + 1048})
        deck(px);
    // Its own lightning floats over the first deck and stays while the pursuit pauses.
    auto* bolt = instance_create<obj_g14_flash>(X + 1148, h - 204, depth_flash);
    // on_create has set the height from the nearest ground piece. Both values are replaced,
    // because the bolt's step copies hover_y into y.
    bolt->hover_y = bolt->y = h - 404;
    bolt->platform = true;
    auto* jump = ramp(X + 1244, h - 243, true, depth_platform - 1);
    jump->jump_ramp = jump->checked = true;
    pillars(*jump, "left");
    // The trigger stands midway between the jump ramp at X + 1244 and the landing ramp at X +
    // 1828.
    piece("trigger", X + 1536, h - 143, depth_platform);
    auto* land = ramp(X + 1828, h - 243, false, depth_platform - 1);
    land->jump_ramp = land->checked = true;
    pillars(*land, "right");
    for (double px : {X + 2024, X + 2224, X + 2424})
        deck(px);
    pillars(*ramp(X + 2612, h - 165, false, depth_platform), "right");
    pillars(*ramp(X + 2796, h - 87, false, depth_platform), "right");
    // Passing this ramp is what sets platform_end.
    ramp(X + 2980, h - 9, false, depth_platform)->last_platform = true;
    platform = false;
    platform_end = false;
}
