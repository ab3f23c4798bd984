/*
 * Moves one vehicle through three phases: hidden while its skeleton is measured, travelling along
 * a path to the blueprint, then placed as part of the train. The end of the path calls rest(),
 * which pushes the targets of the vehicles already placed to the right, and on_step rolls each
 * towards its target. The third vehicle to rest sends the whole train out of the room and starts
 * the ride.
 */
#include "trains/assembly_ride/obj_inf_trans.h"

#include <cmath>

#include "core/room_goto_ext.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_infin_ctrl.h"
#include "trains/assembly_ride/straight_path.h"

void obj_inf_trans::on_step() {
    // Measuring repeats for ten steps on frame 0. The coupler distance is divided by the current
    // scale because tiles show vehicles at a third of full size: a distance of 50 becomes 150. In
    // a room 1024 wide that gives x_magnet 754 and point_target 1054, which leaves a coupler left
    // of x at 904, that is room_width - 120.
    if (!measured()) {
        ++load_scheee;
        image_alpha = 0;
        if (SkeletonInstance* s = skeleton()) s->set_frame(0);
        double cb;
        const double scale = std::abs(image_xscale) > 0 ? std::abs(image_xscale) : 1;
        if (bone_world_x(*this, "coup_b", cb)) {
            const double d = std::abs(cb - x) / scale;
            x_magnet = room_width - d - 120;
            point_target = x_magnet + 2 * d;
        } else {
            x_magnet = 0;
            point_target = 512;
        }
    }
    if (!placed) return;
    image_xscale = image_yscale = 1;
    image_alpha = 1;
    if (x < point_target) {
        x += 7;
        image_speed = 1;
        // Re-armed on each moving step, so it fires only after the vehicle has stopped, and the
        // tiles stay locked until then.
        alarm[2] = 3;
    } else {
        image_speed = 0;
    }
    double cb;
    // A car without its skeleton has no coupler to watch: it leads off once it has rolled to rest.
    const bool off = bone_world_x(*this, "coup_b", cb) ? cb > room_width : x >= point_target;
    if (last && !left_for_ride && off) {
        left_for_ride = true;
        room_goto_ext(room_id("rm_wagons_mech"), 1, false);
    }
}

void obj_inf_trans::on_alarm(int n) {
    if (n != 2) return;
    if (auto* c = instance_find<obj_infin_ctrl>()) c->lock_md = false;
}

void obj_inf_trans::on_path_end() {
    path = false;
    rest();
}

// Each vehicle already placed gets 500 more to roll. Finding two of them makes this the third, and
// then all three get a further 500 so that the train runs off the screen.
void obj_inf_trans::rest() {
    int before = 0;
    with<obj_inf_trans>([&](obj_inf_trans& v) {
        if (&v == this || !v.placed) return;
        v.point_target += 500;
        ++before;
    });
    if (before == 2) {
        last = true;
        with<obj_inf_trans>([](obj_inf_trans& v) { v.point_target += 500; });
    }
    placed = true;
    image_alpha = 1;
    image_speed = 1;
}

// The driver is drawn before the vehicle so that the body covers him.
void obj_inf_trans::draw_at(double px, double py, double scale, bool driver) {
    SkeletonInstance* s = skeleton();
    if (!s) return;
    const SkelTransform t{px, py, scale, scale, 0};
    if (driver) skeleton_draw_pose(s->data_ptr(), "character_racing", 0, "", t);
    s->draw(t, 0xFFFFFF, 1);
}

void obj_inf_trans::on_draw() {
    // Until it is dropped the vehicle draws nothing here, as its tile does that through draw_at.
    if (!placed && !path) return;
    SkeletonInstance* s = skeleton();
    if (!s) return;
    const SkelTransform t{x, y, image_xscale, image_yscale, image_angle};
    if (placed && is_loco) skeleton_draw_pose(s->data_ptr(), "character_racing", 0, "", t);
    s->draw(t, image_blend, 1);
}

void obj_inf_trans::on_cleanup() { straight_path_free(own_path); }
