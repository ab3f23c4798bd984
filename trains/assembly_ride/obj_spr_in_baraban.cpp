/*
 * Shows a vehicle that can ease to a target x, roll off to the right and puff smoke. Movement
 * happens in the step, and the end step then copies the result to a linked overlay, which this
 * object also draws and destroys. The smoke timer renews itself once alarm 2 has been set.
 */
#include "trains/assembly_ride/obj_spr_in_baraban.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_locom_smoke.h"
#include "trains/assembly_ride/obj_we_we_locom.h"
#include "trains/assembly_ride/vehicle_catalogue.h"

// Always gives null, so a caller must be ready for no vehicle.
obj_spr_in_baraban* create_spr_in_baraban(const std::string&) { return nullptr; }

obj_spr_in_baraban* create_spr_in_baraban(const std::string& name, const std::string& file, double depth,
                                          const std::string& animation, double frame, double speed, double x,
                                          double y) {
    auto* v = instance_create<obj_spr_in_baraban>(x, y, depth);
    v->move_x = x;
    v->sprite_index = load_sprite(name, file);
    if (SkeletonInstance* s = v->skeleton()) {
        // The animation is chosen first, because the frame belongs to it; image_index then takes
        // the frame the skeleton reports.
        if (!animation.empty()) s->set_animation(animation);
        s->set_frame(frame);
        v->image_index = s->frame();
    } else {
        v->image_index = frame;
    }
    v->image_speed = speed;
    return v;
}

void obj_spr_in_baraban::on_create() { move_x = x; }

bool obj_spr_in_baraban::get_left_connector_x(double& out) { return bone_world_x(*this, "coup_b", out); }
bool obj_spr_in_baraban::get_right_connector_x(double& out) { return bone_world_x(*this, "coup_f", out); }

void obj_spr_in_baraban::on_step() {
    if (move_x_enabled && x != move_x) {
        const double gap = move_x - x;
        // The added 2 keeps the end from crawling: a gap of 100 moves 12, while a gap of 2 gives a
        // step of 2.2 and lands on the target.
        const double step = gap * 0.1 + 2 * sign(gap);
        x = std::abs(step) >= std::abs(gap) ? move_x : x + step;
        x = std::trunc(x);
    }
    if (move_right) x += move_right_speed;
}

void obj_spr_in_baraban::on_end_step() {
    // Copied after the step's movement, so the overlay does not trail by a frame; the greater
    // depth puts it behind.
    if (auto* ov = instance_get_as<obj_we_we_locom>(obj_we_we)) {
        ov->x = x;
        ov->y = y;
        ov->image_xscale = image_xscale;
        ov->image_yscale = image_yscale;
        ov->depth = depth + 1;
        ov->visible = visible;
    }
}

void obj_spr_in_baraban::on_alarm(int n) {
    if (n != 2) return;
    double sx, sy;
    if (bone_world(*this, "smoke", sx, sy)) {
        auto* p = instance_create<obj_locom_smoke>(sx, sy, depth + 1);
        // No controller of this screen keeps a tint: the chosen locomotive gives its own.
        p->img_blnd = vehicle_smoke_tint(global.zagruzka_nabor.empty() ? "" : global.zagruzka_nabor[0]);
    }
    // Puffs per second follow the animation speed: 5 gives 6, or a wait of 10 frames at room speed
    // 60. The lower limit of 1 also prevents a division by zero when the animation stands still.
    const double per_second = std::clamp(std::abs(std::round(image_speed * 1.2)), 1.0, 15.0);
    alarm[2] = static_cast<int>(std::ceil(room_speed / per_second));
}

void obj_spr_in_baraban::on_draw() {
    if (!visible) return;
    if (!sprite_exists(sprite_index)) {
        // The global flag limits the report to one, though this runs on every draw.
        if (global.nonfatal == 0) {
            global.nonfatal = 1;
            platform().analytics().event("nonfatal_obj_spr_in_room");
        }
        return;
    }
    if (shader_enable) begin_column_cutout();
    // The overlay goes first to lie behind the vehicle, and inside the cutout so both are cut
    // alike.
    if (Instance* ov = instance_get(obj_we_we)) ov->draw_self();
    draw_self();
    if (shader_enable) end_column_cutout();
}

void obj_spr_in_baraban::on_cleanup() {
    // The overlay has no life of its own and goes with the vehicle.
    if (Instance* ov = instance_get(obj_we_we)) instance_destroy(ov);
}
