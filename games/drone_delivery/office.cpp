/*
 * Serves the drones that have finished their routes, one at the window and the rest in a line
 * below it, and animates the office props. When a rising parcel passes the top of its way it
 * destroys itself, then wakes the office to call the next drone, then asks the controller whether
 * the round is over. The lane scrolls only while such a parcel exists.
 */
#include "games/drone_delivery/office.h"

#include <cmath>

#include "core/expected_size.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_draw.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/world.h"
#include "games/drone_delivery/help_planner.h"
#include "games/drone_delivery/obj_drone.h"
#include "games/drone_delivery/obj_mail_controller.h"

void obj_mail::on_create() {
    if (auto* c = mail_controller()) sprite_index = c->spr_mail;
    expect_sprite_size(*this, 140, 200, 69, 172); // a route ends where it meets the office
}

// The counter goes up only for drones that still exist, so a destroyed one leaves no gap. With the
// office at 420 the places are 460, 500 and so on.
void obj_mail::place_queue() {
    int i = 1;
    for (int id : queue)
        if (auto* d = instance_get_as<obj_drone>(id)) {
            d->unloading = true;
            d->queue_y = y + 40 * i++;
            d->state = 1;
        }
}

void obj_mail::on_user(int ev) {
    if (ev != 0) return;
    bool window_taken = false;
    with<obj_drone>([&](obj_drone& d) {
        // A drone that is leaving, state 3, no longer holds the window, so the next may be called.
        if (d.unloading && (d.state == 0 || d.state == 2)) window_taken = true;
    });
    if (!window_taken) {
        // Ids of drones destroyed while waiting are thrown away first, so the front is a live
        // drone or the queue is empty.
        while (!queue.empty() && !instance_get_as<obj_drone>(queue.front()))
            queue.pop_front();
        if (queue.empty()) return;
        auto* d = instance_get_as<obj_drone>(queue.front());
        queue.pop_front();
        d->unloading = true;
        d->state = 0;
        help_timer_set(8 * room_speed);
    }
    place_queue();
}

void obj_box_unloaded::on_create() { image_speed = 0; }

void obj_box_unloaded::on_step() {
    y -= 1;
    auto* office = instance_find<obj_mail>();
    const double oy = office ? office->y : 420;
    if (bbox().bottom <= oy - 64) {
        // Must come before event 1, because the controller's check gives up while any rising
        // parcel exists.
        instance_destroy(this);
        if (office) event_user(*office, 0);
        if (auto* c = mail_controller()) event_user(*c, 1);
    }
}

void obj_box_unloaded::on_draw() {
    draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, color_blend, image_alpha);
    // The second frame is drawn untinted over the coloured first one.
    draw_sprite_ext(sprite_index, 1, x, y, image_xscale, image_yscale, image_angle, 0xFFFFFF, image_alpha);
}

void obj_lane::on_create() {
    if (auto* c = mail_controller()) sprite_index = c->spr_lane;
}

void obj_lane::on_step() {
    if (!instance_exists<obj_box_unloaded>()) return;
    // The same 1 px a step as the parcel, so the two move together. A strip 100 high scrolls to
    // -34, where it just fills the 66 px window; at -35 it jumps back to 0.
    offset -= 1;
    if (sprite_get_height(sprite_index) + offset < 66) offset = 0;
}

void obj_lane::on_draw() {
    if (!sprite_exists(sprite_index)) return;
    const int w = sprite_get_width(sprite_index);
    // The surface clips the scrolling strip to 66 px and is made again whenever it no longer
    // exists.
    if (!surface_exists(surf)) surf = surface_create(w, 66);
    if (!surface_set_target(surf)) return;
    draw_clear_alpha(0, 0);
    draw_sprite(sprite_index, 0, 0, offset);
    surface_reset_target();
    draw_surface(surf, x, y);
}

void obj_lane::on_room_end() { instance_destroy(this); }

void obj_lane::on_cleanup() {
    if (surface_exists(surf)) surface_free(surf);
    surf = -1;
}

void obj_mail_arrow::on_create() {
    if (auto* c = mail_controller()) sprite_index = c->spr_mail_arrow;
    image_xscale = image_yscale = 0.5;
    visible = false;
    up = true;
}

void obj_mail_arrow::on_step() {
    if (!visible) return;
    const double target = up ? ystart - 50 : ystart;
    y += (target - y) * 0.1;
    // Easing covers a tenth of the distance left and never quite arrives, so the arrow turns round
    // once it is within 2 px.
    if (std::abs(target - y) < 2) up = !up;
}
