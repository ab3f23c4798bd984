// The help showing: the help drone flies its planned route with the hand on it.
#include "core/get_min_depth.h"
#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/drone_delivery/help_planner.h"
#include "games/drone_delivery/obj_mail_controller.h"

void obj_help_drone::on_create() {
    if (auto* c = mail_controller()) sprite_index = c->spr_drone;
    image_speed = 0;
    image_alpha = 0.5;
    // The path has to exist before planning, since plan appends its legs to it; on_cleanup deletes
    // it.
    path = path_add();
    path_set_closed(path, false);
}

void obj_help_drone::on_step() {
    if (!flying) return;
    const double p = path_position;
    // Faces along the route by looking from a point one hundredth behind to the present position.
    const double dir = point_direction(path_get_x(path, p - 0.01), path_get_y(path, p - 0.01), x, y);
    image_angle += angle_difference(dir, image_angle) * 0.2;
}

void obj_help_drone::draw_dashes() {
    if (!surface_set_target(surf)) return;
    draw_clear_alpha(0, 0);
    draw_set_colour(color_blend);
    const int n = path_get_number(path);
    // Draws every second segment to leave gaps: with five points, 0-1 and 2-3 are drawn, while 1-2
    // and 3-4 stay empty. The view origin is subtracted because on_draw places the surface there.
    for (int i = 1; i < n; i += 2)
        draw_line_width(
            path_get_point_x(path, i - 1) - global.view_x, path_get_point_y(path, i - 1) - global.view_y,
            path_get_point_x(path, i) - global.view_x, path_get_point_y(path, i) - global.view_y, 5);
    draw_set_colour(0xFFFFFF);
    surface_reset_target();
}

void obj_help_drone::on_draw() {
    // Surfaces can be lost at run time, so the dashes are drawn again whenever theirs is missing;
    // otherwise the stored picture is reused.
    if (!surface_exists(surf)) {
        surf = surface_create(int(global.game_width), int(global.game_height));
        draw_dashes();
    }
    draw_surface(surf, global.view_x, global.view_y);
    draw_self();
}

void obj_help_drone::on_path_end() {
    with<obj_hand_help>([](obj_hand_help& h) {
        // Marks the hand as returning and plays its last animation once; the hand outlives the
        // drone until that ends.
        h.back = true;
        h.image_speed = 0.5;
        if (SkeletonInstance* s = h.skeleton()) {
            s->set_animation("action_2_2");
            s->set_loop(false);
        }
    });
    instance_destroy(this);
}

// The wrong markers are obstacles for this drone's planning and go away with it.
void obj_help_drone::on_destroy() { instance_destroy_all<obj_wrong_box>(); }

void obj_help_drone::on_cleanup() {
    if (path_exists(path)) path_delete(path);
    path = -1;
    targets_list.clear();
    if (surface_exists(surf)) surface_free(surf);
    surf = -1;
}

void obj_hand_help::on_create() {
    sprite_index = load_sprite("spr_hand_help", "games/delivery/sprites/hand.json");
    image_speed = 0.5;
    if (SkeletonInstance* s = skeleton()) {
        s->set_animation("action_2_0");
        s->set_loop(false);
    }
}

void obj_hand_help::on_step() {
    // Above everything drawn, as each new instance could come in front.
    depth = std::min(depth, get_min_depth() - 1);
}

// After the paths have moved, so the hand is drawn on the help drone.
void obj_hand_help::on_end_step() {
    // After the flight the id finds no drone, and the hand stays where it was.
    if (auto* d = instance_get(drone)) {
        x = d->x;
        y = d->y;
    }
}

void obj_hand_help::on_animation_end(const std::string& anim) {
    SkeletonInstance* s = skeleton();
    // The animations drive the showing: the end of action_2_0 freezes the hand on the first frame
    // of action_2_1 and starts the flight at speed 10. The end of action_2_2 sets the next help
    // for 6 seconds later and removes the hand.
    if (anim == "action_2_0" && !back) {
        if (s) {
            s->set_animation("action_2_1");
            s->set_frame(0);
        }
        image_speed = 0;
        if (auto* d = instance_get_as<obj_help_drone>(drone)) {
            d->flying = true;
            path_start(*d, d->path, 10, 0, true);
        }
    } else if (anim == "action_2_2") {
        global.help = false;
        help_timer_set(6 * room_speed);
        instance_destroy(this);
    }
}

void obj_hand_help::on_destroy() {
    // Takes the drone along when a press cancels the help; after a completed flight it is already
    // gone.
    if (auto* d = instance_get(drone)) instance_destroy(d);
}
