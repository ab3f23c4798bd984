/*
 * Shows a hand gesture as a cycle of user events. Event 0 places the hand, the step waits out hold
 * and fades it in, and event 1 starts the gesture. Taps are played in the step from act_list,
 * while drags alternate between glides and alarms. Either way hide is set at the end, and after
 * the fade-out event 2 destroys the hand or sends it home for another round.
 */
#include "shell/obj_help.h"

#include <algorithm>

#include "core/global.h"
#include "engine/motion/path.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"

namespace {
constexpr double fade_in = 0.1, fade_out = 0.16;
int secs(double s) { return static_cast<int>(s * room_speed); }
} // namespace

void obj_help::on_create() {
    sprite_index = builtin_sprite("spr_hand", 2);
    image_speed = 0;
    image_alpha = 0;
    start_pos = {global.view_x2 + 100, room_height / 2.0 + 100};
    pth = path_add();
    path_set_closed(pth, false);
    // Each entry lasts count + 1 steps because the step compares before it adds, so the whole tap
    // takes 21 + 13 + 21 + 13 + 23 = 91 steps.
    act_list = {{0, 20}, {1, 12}, {0, 20}, {1, 12}, {0, 22}};
    act_cnt = static_cast<int>(act_list.size()) - 1;
}

void obj_help::on_user(int n) {
    if (n == 0) {
        const bool at_target = click || on_target;
        home_x = at_target ? target_x : start_pos[0];
        home_y = at_target ? target_y : start_pos[1];
        x = home_x;
        y = home_y;
        visible = true;
        image_index = 0;
        show = true;
    } else if (n == 1) {
        if (click) {
            act_idx = 0;
            act_counter = 0;
        } else if (on_target) {
            alarm[0] = secs(0.5);
        } else {
            glide(target_x, target_y, 3);
        }
    } else if (n == 2) {
        path_end(*this);
        if (destroy) {
            instance_destroy(this);
            return;
        }
        x = home_x;
        y = home_y;
        hold = secs(3);
        show = true;
    }
}

// Slow at first and faster at the end, in about the same time for any distance.
void obj_help::glide(double tx, double ty, double end_factor) {
    const double speed = 2 * point_distance(x, y, tx, ty);
    if (speed <= 0) {
        // Already there: a path of no length would never be followed to its end.
        on_path_end();
        return;
    }
    // One path serves all the glides: it is emptied and refilled here, and deleted in on_destroy.
    path_clear_points(pth);
    path_add_point(pth, x, y - 1, 1);
    path_add_point(pth, tx, ty, end_factor);
    path_start(*this, pth, speed, 0, true);
}

void obj_help::on_alarm(int n) {
    if (n == 0) {
        image_index = 1;
        glide(end_x, end_y, 2);
    } else if (n == 1) {
        image_index = 0;
        hide = true;
    }
}

void obj_help::on_path_end() {
    // The frame tells which glide ended: 1 is the drag, so let go and fade later; 0 is the flight
    // to the target, so press and then drag.
    if (image_index == 1) {
        image_index = 0;
        alarm[1] = secs(1);
    } else {
        image_index = 1;
        alarm[0] = secs(0.5);
    }
}

void obj_help::on_step() {
    if (show) {
        if (hold > 0) {
            --hold;
        } else {
            image_alpha = std::min(1.0, image_alpha + fade_in);
            if (num_equal(image_alpha, 1)) {
                image_alpha = 1;
                show = false;
                event_user(*this, 1);
                if (destroyed()) return;
            }
        }
    } else if (hide) {
        image_alpha = std::max(0.0, image_alpha - fade_out);
        if (num_equal(image_alpha, 0)) {
            image_alpha = 0;
            hide = false;
            event_user(*this, 2);
            // Event 2 destroys a hand that shows once.
            if (destroyed()) return;
        }
    }
    // act_idx passes act_cnt after the last entry, which stops the tap while alpha is still 1.
    if (click && num_equal(image_alpha, 1) && act_idx <= act_cnt) {
        const auto [frame, count] = act_list[static_cast<size_t>(act_idx)];
        image_index = frame;
        if (act_counter == count) {
            ++act_idx;
            act_counter = 0;
            if (act_idx > act_cnt) hide = true;
        } else {
            ++act_counter;
        }
    }
}

void obj_help::on_destroy() {
    // The hand must leave the path before the path is deleted.
    path_end(*this);
    if (path_exists(pth)) path_delete(pth);
}

int help_set(double tx, double ty, double ex, double ey, int target_obj, bool click, bool on_target,
             bool destroy, int hold, bool solo, const Instance* caller) {
    if (hold < 0) hold = secs(6);
    // Done before the new hand is created, or it would be removed too.
    if (solo) instance_destroy_all<obj_help>();
    double depth = -1000;
    if (target_obj != -4) {
        if (!caller) caller = instance_get(target_obj);
        if (caller) depth = caller->depth - 10;
    }
    auto* h = instance_create<obj_help>(-100, -100, depth);
    h->target_x = tx;
    h->target_y = ty;
    h->end_x = ex;
    h->end_y = ey;
    h->target_obj = target_obj;
    h->click = click;
    h->on_target = on_target;
    h->destroy = destroy;
    h->hold = hold;
    // Event 0 reads click, on_target and the target, so it comes after they are set.
    event_user(*h, 0);
    return h->id;
}

void help_remove() { instance_destroy_all<obj_help>(); }
