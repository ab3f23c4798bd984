/*
 * Plays a one-shot drag gesture as a chain of events: creation sets the alarm, the alarm starts
 * the path, the path's end starts the fade-out, and the fade-out destroys the instance. on_step
 * runs both fades and, during the slide, copies the hand's x to the target. path_action and
 * anim_end tell on_step which phase it is in, and on_destroy is the single place that fires the
 * callback.
 */
#include "shell/hand_dnd.h"

#include "engine/motion/path.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "shell/callback_target.h"
#include "shell/room_persistence.h"

namespace {
constexpr double fade = 0.2, tol = equal_tolerance;
} // namespace

void obj_helper_dnd::on_create() {
    sprite_index = builtin_sprite("spr_hand", 2);
    image_speed = 0;
    image_index = 0;
    image_alpha = 0;
    alarm[0] = room_speed / 2;
}

void obj_helper_dnd::on_step() {
    if (path_exists(path_action)) {
        if (target_obj >= 0)
            if (Instance* t = instance_get(target_obj)) t->x = x;
    } else if (anim_end) {
        // From 1 this takes five steps (0.8, 0.6, 0.4, 0.2, 0); the tolerance lets a tiny rounding
        // remainder count as zero.
        image_alpha -= fade;
        if (image_alpha <= tol) {
            instance_destroy(this);
            return;
        }
    }
    if (!anim_start) {
        image_alpha += fade;
        if (image_alpha >= 1 - tol) {
            image_alpha = 1;
            anim_start = true;
        }
    }
}

void obj_helper_dnd::on_alarm(int n) {
    if (n != 0) return;
    path_action = path_add();
    path_set_closed(path_action, false);
    path_add_point(path_action, x + 1, y, 20);
    path_add_point(path_action, end_x, end_y, 20);
    path_start(*this, path_action, 20, 0, true);
    image_index = 1;
}

void obj_helper_dnd::on_path_end() {
    if (path_exists(path_action)) path_delete(path_action);
    path_action = -4;
    image_index = 0;
    anim_end = true;
}

void obj_helper_dnd::on_user(int n) {
    if (n == 0) instance_destroy(this);
}

void obj_helper_dnd::on_room_end() {
    // Leaving the room removes the hand without notice (a room kept for a return keeps it).
    if (!room_is_persistent_now(room)) callback_obj = -1;
}

void obj_helper_dnd::on_destroy() {
    if (path_exists(path_action)) {
        // The path is ended before it is deleted, since event 0 can remove the hand in the middle
        // of the slide.
        path_end(*this);
        path_delete(path_action);
    }
    path_action = -4;
    callback_fire(callback_obj, callback_ev);
}

void hand_dnd(double x, double y, double ex, double ey, int target_obj, int cb_obj, int cb_ev, double depth) {
    auto* h = instance_create<obj_helper_dnd>(x, y, depth);
    h->end_x = ex;
    h->end_y = ey;
    h->target_obj = target_obj;
    h->callback_obj = cb_obj;
    h->callback_ev = cb_ev;
}
