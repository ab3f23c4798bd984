/*
 * Plays a hint hand that clicks a spot or drags a piece, driven by alarms. Alarm 1 fades in and
 * presses, alarm 2 branches on type, and alarm 3 releases, fires callback_ev, fades out and
 * destroys the hand. For a drag, event 1 builds the hand's path and starts the piece on a copy of
 * it; on_path_end drops the piece and goes on to alarm 3. stop_carrying is the common clean-up for
 * cancelling, arriving and destruction.
 */
#include "shell/obj_hnd.h"

#include "core/get_min_depth.h"
#include "engine/motion/path.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "shell/callback_target.h"
#include "shell/hand_carried.h"

namespace {
constexpr double tol = equal_tolerance;
constexpr double pressed = 0.9, scale_step = 0.05, alpha_step = 0.1;
} // namespace

void obj_hnd::on_create() {
    sprite_index = builtin_sprite("spr_hand", 2);
    image_speed = 0;
    image_index = 0;
    visible = false; // above everything visible, not above itself
    depth = get_min_depth() - 1;
    visible = true;
    alarm[1] = 1;
}

void obj_hnd::on_alarm(int n) {
    if (n == 1) {
        // A mirrored hand has xscale -1 and needs a negative step: -1 + 0.05 = -0.95 shrinks it
        // just as 1 - 0.05 = 0.95 shrinks the other.
        if (num_equal(image_xscale, -1)) xscale_spd = -scale_step;
        if (image_alpha < 1 - tol) {
            image_alpha = std::min(1.0, image_alpha + alpha_step);
            alarm[1] = 1;
        } else if (image_yscale > pressed + tol) {
            image_index = 1;
            image_xscale -= xscale_spd;
            image_yscale -= scale_step;
            alarm[1] = 1;
        } else {
            alarm[2] = 1;
        }
    } else if (n == 2) {
        if (type == "click") {
            alarm[3] = 10;
            callback_fire(callback_obj, click_ev);
        } else if (type == "drug") {
            event_user(*this, 1);
        }
    } else if (n == 3) {
        if (image_yscale < 1 - tol) {
            image_index = 0;
            image_xscale += xscale_spd;
            image_yscale += scale_step;
            if (image_yscale >= 1 - tol) {
                image_yscale = 1;
                image_xscale = xscale_spd < 0 ? -1 : 1;
                // Fires once: the scale is now 1, so later alarms take the fading branch. The
                // callback may destroy the hand, hence the test after it.
                callback_fire(callback_obj, callback_ev);
                if (destroyed()) return;
            }
            alarm[3] = 1;
        } else if (image_alpha > tol) {
            image_alpha = std::max(0.0, image_alpha - alpha_step);
            alarm[3] = 1;
        } else {
            instance_destroy(this);
        }
    }
}

void obj_hnd::on_user(int n) {
    if (n == 0) {
        // The piece is let go in both cases; the hand stays if it already shares x or y with its
        // end point.
        const bool keep = end_point && (num_equal(x, end_point->first) || num_equal(y, end_point->second));
        stop_carrying();
        if (!keep) instance_destroy(this);
        return;
    }
    if (n != 1) return;
    if (!path_exists(path)) {
        if (!end_point) {
            alarm[3] = 15;
            return;
        }
        const auto [ex, ey] = *end_point;
        path = path_add();
        path_set_closed(path, false);
        // Lower speed factors at both ends and 100 in the middle make the hand start and stop
        // gently.
        path_add_point(path, x, y, 50);
        path_add_point(path, x + 1, y, 50);
        if (two_point) {
            const auto [tx, ty] = *two_point;
            path_add_point(path, tx, ty, 70);
            path_add_point(path, (tx + ex) / 2, (ty + ey) / 2, 100);
        } else {
            path_add_point(path, (x + ex) / 2, (y + ey) / 2, 100);
        }
        path_add_point(path, ex, ey, 40);
        path_start(*this, path, drag_speed, 0, true);
    }
    if (Instance* piece = instance_get(drug_obj)) {
        // The piece gets its own copy, since the two paths are deleted separately. The offset
        // keeps its place relative to the hand: a piece at x 110 on a path from 100 to 300 ends at
        // 310.
        drug_path = path_duplicate(path);
        drug_dx = piece->x - path_get_x(drug_path, 0);
        drug_dy = piece->y - path_get_y(drug_path, 0);
        if (auto* c = dynamic_cast<hand_carried*>(piece)) c->auto_helper_path = drug_path;
        path_start(*piece, drug_path, path_speed, 0, false);
        event_user(*piece, start_path_ev);
    }
}

void obj_hnd::on_step() {
    if (!path_exists(path) || !change_drug_depth) return;
    if (path_position < 0.1 || path_position > 0.9) return;
    if (Instance* piece = instance_get(drug_obj)) piece->depth = depth + 1;
}

void obj_hnd::stop_carrying() {
    // drug_path is -1 after a completed call, so a repeated call does nothing.
    if (drug_path < 0) return;
    Instance* piece = instance_get(drug_obj);
    // By now the piece may be gone or on another path, which must not be ended.
    if (piece && piece->path_index == drug_path) path_end(*piece);
    if (auto* c = dynamic_cast<hand_carried*>(piece)) c->auto_helper_path = -1;
    if (path_exists(drug_path)) path_delete(drug_path);
    drug_path = -1;
}

void obj_hnd::on_path_end() {
    if (path_exists(path)) path_delete(path);
    path = -4;
    if (Instance* piece = instance_get(drug_obj)) {
        // Pieces later in the frame than the hand are one step short of the end: drop them there.
        if (drug_path >= 0 && piece->path_index == drug_path) {
            piece->x = path_get_x(drug_path, 1) + drug_dx;
            piece->y = path_get_y(drug_path, 1) + drug_dy;
        }
        // The piece leaves the path before the press, whose handler may also destroy it.
        stop_carrying();
        piece->on_mt_press(0);
        if (!piece->destroyed()) piece->on_mt_global_release(0);
    }
    alarm[3] = 1;
}

void obj_hnd::on_destroy() {
    // Covers a hand destroyed in the middle of a drag.
    stop_carrying();
    if (path_exists(path) && path_index == path) path_end(*this);
    if (path_exists(path)) path_delete(path);
}
