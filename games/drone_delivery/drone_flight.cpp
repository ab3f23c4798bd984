// The drone's flight: along its route with detours to its own parcels, then the office window.
#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/motion/path.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/drone_delivery/colour_table.h"
#include "games/drone_delivery/obj_box.h"
#include "games/drone_delivery/obj_drone.h"
#include "games/drone_delivery/obj_mail_controller.h"
#include "games/drone_delivery/office.h"
#include "games/drone_delivery/voice_channel.h"
#include "shell/snd.h"

namespace {
// Gives -1 without a controller, which both users of the loop take as no sound to handle.
int fly_loop() {
    auto* c = mail_controller();
    return c ? c->snd_drone_fly : -1;
}
void stop_fly_loop() {
    if (fly_loop() >= 0) audio_stop_sound(fly_loop());
}
void set_scale(Instance& i, double s) { i.image_xscale = i.image_yscale = s; }
} // namespace

// Called every frame while flying, so it starts the loop only when it is silent. The sound is
// shared: when one drone stops it, another that is still flying starts it again here.
void obj_drone::keep_fly_loop() {
    const int s = fly_loop();
    if (s >= 0 && !audio_is_playing(s)) snd(s, true, 10, false);
}

// Turns a fifth of the remaining angle the short way round: 90 degrees off turns 18, then 14.4 of
// the 72 left.
void obj_drone::turn_towards(double dir) { image_angle += angle_difference(dir, image_angle) * 0.2; }

void obj_drone::on_step() {
    // The order matters. start_detour sets both picking_up_box and continue_path_from, so the
    // parcel has to be dealt with before the way back to the route.
    if (unloading) {
        at_office();
    } else if (picking_up_box) {
        take_box();
    } else if (continue_path_from > -1) {
        return_to_route();
    } else if (path_index >= 0) {
        fly_route();
    }
    // at_office can destroy this drone in its last state, and the rest of the step must not touch
    // it after that.
    if (destroyed()) return;
    // While the drone is off its route, the start of the drawn line catches up one point a frame
    // with the place where it will rejoin.
    if ((picking_up_box || continue_path_from > -1) && draw_path_from < draw_path_from_temp)
        draw_path_from = std::min<double>(draw_path_from + 1, draw_path_from_temp);
    depth = image_xscale < 0.9 ? -8 : -10;
    if (SkeletonInstance* s = skeleton()) {
        BoneState b;
        // The spine bone shifts with the speed, so the body leans more the faster it flies; its y
        // is kept.
        if (s->bone_state("spine", b)) s->set_bone_position("spine", 8 * _speed, b.y);
    }
}

void obj_drone::fly_route() {
    const double pos = path_position;
    // The heading runs from a point just behind on the path to the present position, so the drone
    // faces the way it is moving.
    turn_towards(point_direction(path_get_x(path, pos - 0.001), path_get_y(path, pos - 0.001), x, y));
    const double rest = path_get_length(path) * (1 - pos);
    // Brakes over the last 150 of the path and speeds up before that. The lower limit of 1 keeps
    // the drone moving, so that it still reaches the end.
    _speed += rest <= 150 ? -0.2 : 0.2;
    _speed = clamp(_speed, 1, _speed_max);
    path_speed = _speed;
    keep_fly_loop();
    // One detour a frame: a drone hands in exactly the parcels it went for.
    obj_box* found = nullptr;
    with<obj_box>([&](obj_box& b) {
        if (found || b.color != color || b.consume) return;
        if (point_distance(x, y, b.x, b.y) < 80 || instances_meet(*this, b)) found = &b;
    });
    if (found) {
        start_detour(found->id);
        return;
    }
    // Counts in path points, not distance. Points 10 apart, as complete_route lays them, pass at
    // half a point a frame at speed 5.
    draw_path_from += _speed / 10;
    if (image_xscale < 1) set_scale(*this, image_xscale + (1 - image_xscale) * 0.05);
}

// Leaves the path to fetch a parcel and works out where to rejoin it. The path itself is kept, as
// return_to_route starts it again; the parcel type is queued now for unloading later.
void obj_drone::start_detour(int box_id) {
    auto* b = instance_get_as<obj_box>(box_id);
    if (!b) return;
    boxes.push_back(b->box_type);
    const double p0 = path_position;
    path_end(*this);
    picking_up_box = true;
    target_box = box_id;
    const double r0 = point_distance(b->x, b->y, path_get_x(path, p0), path_get_y(path, p0));
    double best = 0;
    continue_path_from = -1;
    // Samples the route ahead in steps of 0.01 and stops at the first place farther from the
    // parcel than where the drone left. The farthest sample before that is the rejoin point: with
    // r0 at 80 and distances 60, 30, 50, 75, 90, it is the fourth. This skips the stretch close to
    // the parcel.
    for (int k = 1;; ++k) {
        const double p = p0 + 0.01 * k;
        // The small allowance lets the very end of the path count despite rounding in p.
        if (p > 1 + 1e-9) break;
        const double d = point_distance(b->x, b->y, path_get_x(path, p), path_get_y(path, p));
        if (d > r0) {
            if (continue_path_from == -1) continue_path_from = p0;
            break;
        }
        if (d > best) {
            best = d;
            continue_path_from = p;
        }
    }
    // No usable sample, as when the drone leaves within the last hundredth of the path, means
    // rejoining where it left.
    if (continue_path_from == -1) continue_path_from = p0;
    if (continue_path_from != p0) {
        const double cx = path_get_x(path, continue_path_from), cy = path_get_y(path, continue_path_from);
        int nearest = 0;
        double nd = 1e300;
        // The drawn line is measured in points, so the rejoin position is turned into the index of
        // the nearest one.
        for (int i = 0; i < path_get_number(path); ++i) {
            const double d = point_distance(cx, cy, path_get_point_x(path, i), path_get_point_y(path, i));
            if (d < nd) {
                nd = d;
                nearest = i;
            }
        }
        draw_path_from_temp = nearest;
    }
}

void obj_drone::take_box() {
    auto* b = instance_get_as<obj_box>(target_box);
    // With the parcel gone the pickup is dropped; continue_path_from is still set, so the next
    // step heads back to the route.
    if (!b) {
        picking_up_box = false;
        target_box = noone;
        return;
    }
    keep_fly_loop();
    const double d = point_distance(x, y, b->x, b->y);
    // Arrival means being closer than one step. Once consume is set, the drone stays on the parcel
    // and no longer chases it.
    if (d >= _speed && !b->consume) {
        const double dir = point_direction(x, y, b->x, b->y);
        x += lengthdir_x(_speed, dir);
        y += lengthdir_y(_speed, dir);
        _speed = std::max(1.0, _speed - 0.8);
        turn_towards(dir);
        return;
    }
    x = b->x;
    y = b->y;
    _speed = 0;
    // The drone shrinks to near its smallest scale before it takes the parcel, so the parcel
    // starts to vanish only after that.
    if (!b->consume && image_xscale - min_image_scale > 0.05) {
        set_scale(*this, image_xscale + (min_image_scale - image_xscale) * 0.1);
        return;
    }
    set_scale(*this, min_image_scale);
    b->consume = true;
    // obj_box::on_step shrinks a consumed parcel. The drone leaves at 0.4 or below, without
    // waiting for the parcel to be destroyed at 0.
    if (b->image_xscale <= 0.4) {
        picking_up_box = false;
        target_box = noone;
        if (auto* c = mail_controller()) delivery_effect(c->snd_drone_box_pickup);
    }
}

void obj_drone::return_to_route() {
    keep_fly_loop();
    const double tx = path_get_x(path, continue_path_from), ty = path_get_y(path, continue_path_from);
    const double d = point_distance(x, y, tx, ty);
    // The speed may still be 0 after a pickup, so the d > 0 test is what ends the flight when the
    // drone is already on the spot.
    if (d >= _speed && d > 0) {
        const double dir = point_direction(x, y, tx, ty);
        x += lengthdir_x(_speed, dir);
        y += lengthdir_y(_speed, dir);
        _speed = std::min(_speed_max, _speed + 0.2);
        set_scale(*this, image_xscale + (initial_image_scale - image_xscale) * 0.05);
        turn_towards(dir);
        return;
    }
    x = tx;
    y = ty;
    _speed = 0;
    path_start(*this, path, 1, 0, true);
    // Has to follow path_start, which begins at the start of the path. Clearing continue_path_from
    // then hands control back to fly_route.
    path_position = continue_path_from;
    continue_path_from = -1;
}

void obj_drone::on_path_end() {
    path_end(*this);
    if (path_exists(path)) path_delete(path);
    // Clearing the index keeps on_cleanup from deleting the same path again.
    path = -1;
    auto* office = instance_find<obj_mail>();
    if (!office) return;
    x = office->x;
    office->queue.push_back(id);
    event_user(*office, 0);
}

void obj_drone::at_office() {
    _speed = std::max(0.0, _speed - 0.8);
    auto* office = instance_find<obj_mail>();
    const double ox = office ? office->x : x, oy = office ? office->y : y;
    (void)ox;
    // State 0 shrinks the drone and speaks its colour, 1 holds it at queue_y, 2 brings it to the
    // office height and unloads, and 3 flies it out to the right.
    switch (state) {
    case 0:
        turn_towards(90);
        if (image_xscale - unloading_image_scale > 0.03) {
            set_scale(*this, image_xscale + (unloading_image_scale - image_xscale) * 0.1);
            break;
        }
        set_scale(*this, unloading_image_scale);
        state = 2;
        stop_fly_loop();
        if (color >= 0 && color < int(cols().size())) snd_colors(cols()[size_t(color)].voice);
        break;
    case 1:
        turn_towards(90);
        if (image_xscale - unloading_image_scale > 0.03)
            set_scale(*this, image_xscale + (unloading_image_scale - image_xscale) * 0.1);
        y += (queue_y - y) * 0.1;
        break;
    case 2: {
        turn_towards(90);
        if (std::abs(y - oy) > 3) {
            y += (oy - y) * 0.1;
            break;
        }
        y = oy;
        bool wait = false;
        // The next parcel waits until earlier ones have moved up by their own height plus 10: with
        // a height of 60, until they are 70 above the office.
        with<obj_box_unloaded>([&](obj_box_unloaded& u) {
            if (oy - u.y < sprite_get_height(u.sprite_index) + 10) wait = true;
        });
        if (wait) break;
        if (!boxes.empty()) {
            // Parcels come out in the order they were picked up, at most one a frame.
            const int kind = boxes.front();
            boxes.pop_front();
            auto* u = instance_create<obj_box_unloaded>(office ? office->x : x, oy, -2);
            auto* c = mail_controller();
            u->sprite_index = c ? c->box_top_sprite(kind) : -1;
            u->color_blend = color_blend;
            if (c) delivery_effect(c->snd_drone_box_unload);
        }
        if (boxes.empty()) {
            state = 3;
            if (office) event_user(*office, 0);
        }
        break;
    }
    case 3:
        keep_fly_loop();
        x += 2;
        if (image_xscale < 1) set_scale(*this, image_xscale + (1 - image_xscale) * 0.01);
        // The drone leaves once its whole box is past the right edge of the view, and then the
        // controller gets event 1.
        if (bbox().left > global.view_x2) {
            stop_fly_loop();
            unloading = false;
            instance_destroy(this);
            if (auto* c = mail_controller()) event_user(*c, 1);
        }
        break;
    default:
        break;
    }
}
