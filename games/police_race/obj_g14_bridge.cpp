/*
 * Builds a rope bridge as a chain and keeps it until the car has left it behind. lay_bridge()
 * creates the left post, ten planks and the right post from left to right, each storing the one
 * before it in previos. A part is bound first and joined second, as the joint needs a body at both
 * ends. The same links tell on_draw() where to draw the ropes.
 */
#include "games/police_race/obj_g14_bridge.h"

#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/physics/physics.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_tran.h"

namespace {
constexpr double plank_len = 55;
} // namespace

void obj_g14_bridge::bind() {
    const int spr = sprite_index;
    double w = sprite_exists(spr) ? sprite_get_width(spr) : plank_len;
    double h = sprite_exists(spr) ? sprite_get_height(spr) : 16;
    double ox = sprite_exists(spr) ? sprite_get_xoffset(spr) : 0;
    double oy = sprite_exists(spr) ? sprite_get_yoffset(spr) : h;
    // The box is laid around the sprite's origin. Without a sprite it runs from (0, -16) to (55,
    // 0), the origin being at the bottom left.
    PhysicsFixture f = PhysicsFixture::box(-ox, -oy, w - ox, h - oy);
    f.density = corner ? 0 : 3;
    f.sensor = corner;
    f.group = 1;
    f.friction = 2.1;
    f.restitution = 0.1;
    f.linear_damping = f.angular_damping = 0.1;
    // A post's body stands turned a quarter counterclockwise; its picture stays upright.
    double drawn = image_angle;
    if (corner) image_angle = 90;
    fix_grnd_id = physics_fixture_bind(f, *this);
    if (corner) image_angle = drawn;
}

void obj_g14_bridge::join_prev() {
    auto* p = instance_get_as<obj_g14_bridge>(previos);
    // The left post has no previous part and stops here.
    if (!p) return;
    double ax = p->x, ay = p->y;
    if (!p->corner) {
        // A plank is held at its far end, 55 px along its current angle; a post is held at its
        // origin.
        ax = p->x + lengthdir_x(plank_len, p->image_angle);
        ay = p->y + lengthdir_y(plank_len, p->image_angle);
    }
    // To its own origin; for the right post that is its anchor.
    joint = physics_joint_distance_create(*p, *this, ax, ay, x, y, 40, 0, true);
}

void obj_g14_bridge::on_step() {
    auto* car = instance_find<obj_g14_tran>();
    // Each part goes on its own once it is more than 1024 px behind the car, so the bridge
    // disappears from the left. Without a car it stays.
    if (car && x + 1024 < car->x) instance_destroy(this);
}

void obj_g14_bridge::on_room_start() {
    double drawn = image_angle;
    bind();
    // The sign flips because physics rotation runs clockwise and image_angle counterclockwise.
    if (!corner) physics_set_rotation(*this, -drawn);
    join_prev();
}

void obj_g14_bridge::on_draw() {
    auto* c = race_control();
    if (corner && c) {
        // The ground corner sits 50 px outward of its post, mirrored for the right one.
        if (left)
            draw_sprite_ext(c->spr_ground_corner, 0, x - 50, y, 1, 1, 0, c_white, 1);
        else
            draw_sprite_ext(c->spr_ground_corner, 0, x + 50, y, -1, 1, 0, c_white, 1);
    }
    if (auto* p = instance_get_as<obj_g14_bridge>(previos)) {
        double h = sprite_exists(sprite_index) ? sprite_get_height(sprite_index) : 16;
        // Mid-height is half the plank's height above its bottom-left origin.
        double sx = x + lengthdir_x(h / 2, image_angle + 90), sy = y + lengthdir_y(h / 2, image_angle + 90);
        double ex, ey;
        if (p->corner) {
            ex = p->x;
            ey = p->y - 3;
        } else {
            double ph = sprite_exists(p->sprite_index) ? sprite_get_height(p->sprite_index) : 16;
            double pw = sprite_exists(p->sprite_index) ? sprite_get_width(p->sprite_index) : plank_len;
            // Ends the rope at mid-height, 2 px short of the previous plank's far end. A level
            // plank of 55 x 16 gives p->x + 53 and p->y - 8.
            ex = p->x + lengthdir_x(ph / 2, p->image_angle + 90) + lengthdir_x(pw - 2, p->image_angle);
            ey = p->y + lengthdir_y(ph / 2, p->image_angle + 90) + lengthdir_y(pw - 2, p->image_angle);
        }
        if (corner) sx = x, sy = y - 3;
        draw_set_colour(make_colour_rgb(128, 0, 0));
        draw_line_width(sx, sy, ex, ey, 4);
        draw_set_colour(c_white);
    }
    draw_sprite_ext(sprite_index, 0, x, y, 1, 1, corner ? 0 : image_angle, c_white, 1);
}

void obj_g14_bridge::on_destroy() { physics_unbind(*this); }

void obj_g14_control::lay_bridge() {
    // These returns leave the bridge flag as it was, while a bridge already standing clears it and
    // sets bridge_counter to ten seconds of steps.
    if (house_stop || tonel_left > 0 || in_tonel || on_platform) return;
    if (instance_exists<obj_g14_bridge>()) {
        bridge = false;
        bridge_counter = 10.0 * room_speed;
        return;
    }
    const double X = next_x(), Y = rv + 30;
    auto* post = instance_create<obj_g14_bridge>(X - 10, Y, depth_bridge);
    post->corner = post->left = true;
    post->numb = -1;
    post->sprite_index = spr_bridge_corner;
    // Has to follow corner and sprite_index, since bind() reads both for the fixture.
    post->bind();
    int prev = post->id;
    for (int i = 0; i < 10; ++i) {
        // The spacing leaves 3.6 px between parts: plank 0 runs from X - 5 to X + 50 and plank 1
        // starts at X + 53.6. The last one ends at X + 577.4, again 3.6 px before the right post
        // at X + 581.
        auto* p = instance_create<obj_g14_bridge>(X + i * 58.6 - 5, Y + 20, depth_bridge);
        p->sprite_index = irandom(1) ? spr_bridge_2 : spr_bridge_1;
        p->previos = prev;
        p->numb = i;
        p->bind();
        p->join_prev();
        prev = p->id;
    }
    auto* right = instance_create<obj_g14_bridge>(X + 576 + 5, Y, depth_bridge);
    right->corner = true;
    right->previos = prev;
    right->numb = 10;
    right->sprite_index = spr_bridge_corner;
    right->bind();
    right->join_prev();

    // The middle of the 576 px span. The distances below are half the span plus a margin: 50 px
    // for junk, 240 for springboards and scooters, 80 for manholes.
    const double c = X + 288;
    with<obj_g14_byaka>([&](obj_g14_byaka& b) {
        if (std::fabs(b.x - c) < 338) instance_destroy(&b);
    });
    with<obj_g14_tramp>([&](obj_g14_tramp& t) {
        if (std::fabs(t.x - c) < 528) instance_destroy(&t);
    });
    with<obj_g14_samokat>([&](obj_g14_samokat& s) {
        if (std::fabs(s.x - c) < 528) instance_destroy(&s);
    });
    with<obj_g14_luke>([&](obj_g14_luke& l) {
        // Manholes are moved right instead of destroyed. One at c - 300 takes seven moves to reach
        // c + 400; eight are enough from anywhere in the range, so the cap of 51 is not reached.
        for (int n = 0; n < 51 && std::fabs(l.x - c) < 368; ++n)
            l.x += 100;
    });
    // Skips three ground indexes for the gap and lays a road piece right after it. From 20, piece
    // 23 is laid and the count ends at 24.
    count_ground += 3;
    bridge = false;
    event_user(*lay_terrain_piece(count_ground, depth_road), 0);
    count_ground += 1;
}
