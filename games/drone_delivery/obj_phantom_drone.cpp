/*
 * Turns the finger's movement into a drone's route and judges it as it grows. Each step the ghost
 * follows the touch, kept clear of the back button and the banner, and adds a path point every 10
 * px. Each of those points is tested: an own parcel is marked as collected, a parcel of another
 * colour fails the route, and the office either completes it or fails it if own parcels are left.
 * The path and the drawing flags live on the parent drone, so most methods look it up first and do
 * nothing if it is gone.
 */
#include "games/drone_delivery/obj_phantom_drone.h"

#include <cmath>

#include "core/global.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/motion/path.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/drone_delivery/obj_box.h"
#include "games/drone_delivery/obj_drone.h"
#include "games/drone_delivery/obj_mail_controller.h"
#include "games/drone_delivery/office.h"
#include "shell/obj_btnBack.h"

void mail_arrow_show(bool on) {
    with<obj_mail_arrow>([on](obj_mail_arrow& a) { a.visible = on; });
}

namespace {
// Also false when no parcel of this colour exists at all.
bool own_left_uncollected(int color) {
    bool left = false;
    with<obj_box>([&](obj_box& b) {
        if (b.color == color && !b.collected) left = true;
    });
    return left;
}
} // namespace

void obj_phantom_drone::on_create() {
    mtObj::on_create();
    if (auto* c = mail_controller()) sprite_index = c->spr_drone;
    image_speed = 0;
    image_alpha = 0.5;
    pre_x = x;
    pre_y = y;
    last_box_id = noone;
    // Measured after the sprite is set, since the bounding box comes from it.
    const BBox b = bbox();
    sprite_radius = (b.right - b.left) / 2;
}

// Undoes the marks on parcels of every colour, not just this ghost's, so the next drawing starts
// with all of them uncollected.
void obj_phantom_drone::on_destroy() {
    with<obj_box>([](obj_box& b) {
        b.collected = false;
        b.image_alpha = 1;
    });
}

// Both flags are cleared before event 0 cuts the route back, so the ghost's next step finds the
// drawing over and adds no points.
void obj_phantom_drone::fail() {
    if (auto* d = instance_get_as<obj_drone>(parent)) {
        d->md = false;
        d->phantom_md = false;
        event_user(*d, 0);
    }
    delivery_effect(mail_controller() ? mail_controller()->snd_drone_phantom_fail : -1);
    mail_arrow_show(false);
}

bool obj_phantom_drone::check_point(double px, double py) {
    auto* d = instance_get_as<obj_drone>(parent);
    if (!d) return false;
    auto found = instance_place_list<obj_box>(*this, px, py);
    // With nothing at the new point, the ghost's own place is tested too. During on_step that is
    // still where the last step left it, because x and y move only after the points are added.
    if (found.empty()) found = instance_place_list<obj_box>(*this, x, y);
    for (obj_box* b : found) {
        if (b->color != color) {
            fail();
            return false;
        }
        // Passing over a collected parcel again is harmless and must not move the place remembered
        // for cutting the route back.
        if (b->collected) continue;
        // The new point is already in the path, so this count includes it.
        d->last_right_package_points_count = path_get_number(d->path);
        d->last_right_package_coords[0] = px;
        d->last_right_package_coords[1] = py;
        last_box_id = b->id;
        b->collected = true;
        b->image_alpha = 0.5;
        delivery_effect(mail_controller() ? mail_controller()->snd_drone_phantom_box_pickup : -1);
        if (!own_left_uncollected(color)) mail_arrow_show(true);
    }
    if (instance_place<obj_mail>(*this, px, py)) {
        mail_arrow_show(false);
        if (own_left_uncollected(color))
            fail();
        else
            d->complete_route();
        return false;
    }
    return true;
}

void obj_phantom_drone::on_step() {
    auto* d = instance_get_as<obj_drone>(parent);
    if (!d || !d->md) return;
    double px = d->phantom_md ? mt_mouse_x : d->mt_mouse_x;
    double py = d->phantom_md ? mt_mouse_y : d->mt_mouse_y;
    px = clamp(px, global.view_x, global.view_x + global.game_width);
    py = clamp(py, global.view_y, global.view_y + global.game_height);
    if (auto* back = instance_find<obj_btnBack>()) {
        const BBox bb = back->bbox();
        // Slides the touch diagonally down and left until the ghost's circle clears the button on
        // one axis. With the button's left at 900, its bottom at 80 and a radius of 44, a touch at
        // 950, 50 takes 74 steps and ends at 876, 124.
        while (px + sprite_radius > bb.left && py - sprite_radius < bb.bottom) {
            px -= 1;
            py += 1;
        }
    }
    if (global.ad == 1) {
        const double right = global.view_x + global.banner_w;
        const double top = room_height - global.view_y - global.banner_h;
        while (px - sprite_radius < right && py + sprite_radius > top) {
            px += 1;
            py -= 1;
        }
    }
    // 100 px in a frame leave 10 points: a point lands on the finger when it is exactly 10 px on.
    while (point_distance(pre_x, pre_y, px, py) > _dist - equal_tolerance) {
        const double dir = point_direction(pre_x, pre_y, px, py);
        pre_x += lengthdir_x(_dist, dir);
        pre_y += lengthdir_y(_dist, dir);
        path_add_point(d->path, pre_x, pre_y, 100);
        // Once the route has failed or is complete, the rest of this step's movement is dropped.
        if (!check_point(pre_x, pre_y)) return;
    }
    x = px;
    y = py;
    const int n = path_get_number(d->path);
    // Aims from the last point but one, because the last point can lie almost under the finger,
    // where the direction would jump about.
    const double target =
        n >= 2 ? point_direction(path_get_point_x(d->path, n - 2), path_get_point_y(d->path, n - 2), x, y)
               : point_direction(d->x, d->y, x, y);
    // Turns a fifth of the remaining way each step, by the shorter side: from 350 towards 10 the
    // difference is 20, so the angle becomes 354.
    image_angle += angle_difference(target, image_angle) * 0.2;
}

void obj_phantom_drone::resume() {
    auto* d = instance_get_as<obj_drone>(parent);
    if (!d) return;
    d->md = true;
    d->phantom_md = true;
    d->mt_mouse_x = x;
    d->mt_mouse_y = y;
    // Fills the gap between the parked end of the route and the new touch. These points do not go
    // through check_point; testing starts again with the next on_step.
    while (point_distance(pre_x, pre_y, mt_mouse_x, mt_mouse_y) > _dist - equal_tolerance) {
        const double dir = point_direction(pre_x, pre_y, mt_mouse_x, mt_mouse_y);
        pre_x += lengthdir_x(_dist, dir);
        pre_y += lengthdir_y(_dist, dir);
        path_add_point(d->path, pre_x, pre_y, 100);
    }
    // A failure hides the arrow, so it is shown again here if the own parcels are all collected
    // already.
    if (!own_left_uncollected(color)) mail_arrow_show(true);
}

void obj_phantom_drone::on_mt_press(int dev) { resume(); }

void obj_phantom_drone::on_mt_global_release(int dev) {
    if (auto* d = instance_get_as<obj_drone>(parent)) d->end_drawing();
}

void obj_g13_draw_path::on_draw() {
    with<obj_drone>([](obj_drone& d) {
        if (!path_exists(d.path)) return;
        const int n = path_get_number(d.path);
        if (n < 2) return;
        draw_set_colour(d.color_blend);
        // Drawing every second segment makes the line dashed. Segments up to draw_path_from are
        // left out: at 4, the first dash runs from point 4 to point 5.
        for (int i = 1; i < n; i += 2)
            if (i > d.draw_path_from)
                draw_line_width(path_get_point_x(d.path, i - 1), path_get_point_y(d.path, i - 1),
                                path_get_point_x(d.path, i), path_get_point_y(d.path, i), 5);
        draw_set_colour(0xFFFFFF);
    });
}
