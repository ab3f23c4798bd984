/*
 * Takes a drone from the first press to take-off. A press starts a new path and a ghost that draws
 * it; a release either cuts the path back to the last right parcel or discards it. complete_route
 * extends the path to the office and starts the flight. The busy flag then blocks new presses and
 * keeps the path from being discarded.
 */
#include "games/drone_delivery/obj_drone.h"

#include <string>

#include "core/global.h"
#include "engine/motion/path.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/drone_delivery/help_planner.h"
#include "games/drone_delivery/obj_mail_controller.h"
#include "games/drone_delivery/obj_phantom_drone.h"
#include "games/drone_delivery/office.h"
#include "shell/sound_api.h"
#include "shell/voice_play.h"

void tint_drone_slots(Instance& inst, int colour) {
    if (SkeletonInstance* s = inst.skeleton())
        for (int i = 0; i < 9; ++i)
            s->set_slot_colour("color_" + std::to_string(i), colour, 1);
}

void obj_drone::on_create() {
    mtObj::on_create();
    if (auto* c = mail_controller()) sprite_index = c->spr_drone;
    if (SkeletonInstance* s = skeleton()) s->set_animation("idle");
}

void obj_drone::tint(int colour) { tint_drone_slots(*this, colour); }

void obj_drone::on_mt_press(int dev) {
    if (busy) return;
    md = true;
    instance_destroy_all<obj_phantom_drone>();
    auto* g = instance_create<obj_phantom_drone>(mt_mouse_x, mt_mouse_y, -11);
    tint_drone_slots(*g, color_blend);
    g->color = color;
    g->parent = id;
    // Clears the unfinished route of every drone that is not busy, this one included, so that one
    // route at most is being drawn.
    with<obj_drone>([](obj_drone& d) {
        if (d.busy) return;
        if (path_exists(d.path)) path_delete(d.path);
        d.path = -1;
        d.last_right_package_points_count = -1;
    });
    path = path_add();
    path_set_closed(path, false);
    // The first point is the drone itself, so complete_route finds a last point to extend from.
    path_add_point(path, x, y, 100);
}

void obj_drone::on_mt_global_release(int dev) { end_drawing(); }

void obj_drone::end_drawing() {
    // The release is global, so drones that were not pressed have to ignore it.
    if (!md) return;
    md = false;
    phantom_md = false;
    mail_arrow_show(false);
    if (!busy) sound_play(true, sound_asset("gc_drag_fail"));
    event_user(*this, 0);
}

void obj_drone::on_user(int ev) {
    if (ev != 0) return;
    auto* g = instance_find<obj_phantom_drone>();
    if (last_right_package_points_count > -1) {
        if (g) {
            g->x = g->pre_x = last_right_package_coords[0];
            g->y = g->pre_y = last_right_package_coords[1];
        }
        // Cuts the route back to its length at the last right parcel: with 12 stored and 20
        // points, the last 8 go. The ghost moves there too and stays, so drawing can resume.
        while (path_exists(path) && path_get_number(path) > last_right_package_points_count)
            path_delete_point(path, path_get_number(path) - 1);
        return;
    }
    if (!busy) {
        if (path_exists(path)) path_delete(path);
        path = -1;
    }
    if (g) instance_destroy(g);
}

void obj_drone::complete_route() {
    if (auto* office = instance_find<obj_mail>()) {
        for (;;) {
            const int n = path_get_number(path);
            const double lx = path_get_point_x(path, n - 1), ly = path_get_point_y(path, n - 1);
            // Adds points 10 apart until the last is within 10 of the office. From 35 away they
            // land at 25, 15 and 5, and the loop ends.
            if (point_distance(lx, ly, office->x, office->y) <= 10) break;
            const double dir = point_direction(lx, ly, office->x, office->y);
            path_add_point(path, lx + lengthdir_x(10, dir), ly + lengthdir_y(10, dir), 100);
        }
    }
    auto* g = instance_find<obj_phantom_drone>();
    if (path_index < 0) {
        busy = true;
        // Without this reset, a later release would cut points off the path being flown.
        last_right_package_points_count = -1;
        last_right_package_coords[0] = last_right_package_coords[1] = 0;
        if (g) g->last_box_id = noone;
        path_set_kind(path, 1);
        path_set_closed(path, false);
        path_start(*this, path, 1, 0, true);
    }
    global.help = false;
    help_timer_set(-1);
    if (g) instance_destroy(g);
}

void obj_drone::on_room_end() { instance_destroy(this); }

void obj_drone::on_cleanup() {
    boxes.clear();
    if (path_exists(path)) path_delete(path);
    path = -1;
}
