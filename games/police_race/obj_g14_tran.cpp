/*
 * Moves the camera with the car, limits its tilt in the air and halts it at stops. The wheels
 * write front_col and back_col in their begin step, so on_step sees this frame's contact when it
 * works out grounded.
 */
#include "games/police_race/obj_g14_tran.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_btn_repair.h"
#include "games/police_race/obj_g14_ground.h"

namespace {
// Half the gap a frame; a gap under a pixel stays.
void approach(double& v, double target) {
    double gap = target - v;
    if (std::fabs(gap) >= 1) v += gap / 2;
}
// Brings an angle into (-180, 180]: 350 becomes -10, so a slight tilt is not taken for a large one
// by the 30 degree test.
double signed_angle(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}
} // namespace

// The repair button comes with the car, hidden until the first hit.
void obj_g14_tran::on_create() { instance_create<obj_g14_btn_repair>(x, y - 150, depth - 1); }

void obj_g14_tran::on_begin_step() {}

void obj_g14_tran::on_step() {
    if (cam_lock) {
        View& v = view0();
        // Aims to hold the car a quarter view less 60 px from the left edge, leaving most of the
        // width for the road ahead.
        approach(v.x, x - v.w / 4 + 60);
        approach(v.y, y - v.h / 2 - 100);
    }
    grounded = front_col || back_col;
    if (!grounded) {
        double a = signed_angle(image_angle);
        if (std::fabs(a) > 30) physics_set_rotation(*this, -clamp(a, -30, 30));
    }
    if (stop) {
        double vx, vy;
        physics_get_speed(*this, vx, vy);
        // Only the horizontal speed is cleared, so a car halted in the air still falls to the
        // road.
        physics_set_speed(*this, 0, vy);
    }
}

void obj_g14_wheel::on_create() {}

void obj_g14_wheel::on_begin_step() {
    auto* c = instance_get_as<obj_g14_tran>(car);
    if (!c) return;
    // Starts false each frame, so a wheel that has left the road clears its flag.
    bool hit = false;
    for (int id : physics_overlapping(*this))
        if (instance_get_as<obj_g14_road_c>(id)) {
            hit = true;
            break;
        }
    (back ? c->back_col : c->front_col) = hit;
}

void obj_g14_wheel::on_destroy() { physics_unbind(*this); }
void obj_g14_antiwheel::on_create() {}
void obj_g14_antiwheel::on_destroy() { physics_unbind(*this); }
