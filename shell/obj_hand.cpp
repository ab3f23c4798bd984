/*
 * Animates a pointing hand through a queue of small actions. Each step runs one frame of the
 * current action; when it reports its end, the next is taken from the queue, and an empty queue
 * either refills for a cabin hint or destroys the hand. The autoclicker variants also act on an
 * item: an alarm one step after creation takes it over, and destruction gives it back. The helper
 * functions at the end create a hand, fill its queue and set run_hand, without which the step
 * takes nothing from the queue.
 */
#include "shell/obj_hand.h"

#include <algorithm>

#include "core/mtObj.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "shell/hand_carried.h"

std::function<int()> hand_zoomed_segments_in_view;

namespace {
constexpr double tol = equal_tolerance;
constexpr double near_target = 2;
} // namespace

void obj_hand::on_create() {
    depth = -999;
    scale_def = 0.9;
    // The hook is tested because calling an empty std::function throws. Each segment divides the
    // scale by 1.4, so one segment gives 0.9 / 1.4, about 0.64.
    if (room == room_id("rm_wagons_mech") && hand_zoomed_segments_in_view)
        for (int n = hand_zoomed_segments_in_view(); n > 0; --n)
            scale_def /= 1.4;
    // With scale_def at 0.9, press goes down to 0.8 and release comes back up to 0.85.
    scale_release = scale_def - 0.05;
    image_xscale = image_yscale = scale_def;
    sprite_index = builtin_sprite("spr_hand", 2);
    image_index = 0;
    image_speed = 0;
    image_alpha = 0;
}

// The end test comes before the change, so a fade or scaling that reaches its goal reports the end
// one step later, with the value snapped to the exact goal.
bool obj_hand::run_action() {
    switch (id_hand_act) {
    case fade_out:
        if (image_alpha <= tol) {
            image_alpha = 0;
            return true;
        }
        image_alpha = std::max(0.0, image_alpha - alpha_spd / 3);
        return false;
    case fade_in:
        if (image_alpha >= 1 - tol) {
            image_alpha = 1;
            return true;
        }
        image_alpha = std::min(1.0, image_alpha + alpha_spd);
        return false;
    case press: {
        const double pressed = scale_def - scale_val;
        if (image_yscale <= pressed + tol) {
            image_xscale = image_yscale = pressed;
            return true;
        }
        image_index = 1;
        image_xscale = image_yscale = std::max(0.0, image_yscale - scale_spd);
        return false;
    }
    case release:
        if (image_yscale >= scale_release - tol) {
            image_xscale = image_yscale = scale_release;
            return true;
        }
        image_index = 0;
        image_xscale = image_yscale = image_yscale + scale_spd / 2;
        // Tells the autoclicker's on_destroy that the release was really shown, so it may release
        // the item too.
        zakonchiv_path = true;
        return false;
    case move: {
        const double d = point_distance(x, y, target_x, target_y);
        if (d < near_target) return true;
        // k is the share of the remaining way covered this step. Starting from 1, the first step
        // gives t = 0.015 and k about 0.0007; at t = 0.5 k is 0.5, and at t = 1 the hand lands on
        // the target.
        spd_var_for_move += svfm_step;
        const double t = clamp(spd_var_for_move, 1, 100) / 100;
        const double k = 3 * t * t - 2 * t * t * t; // eases in: almost still at first
        x += (target_x - x) * k;
        y += (target_y - y) * k;
        return false;
    }
    case appear:
        image_alpha = 1;
        return true;
    default:
        return true;
    }
}

void obj_hand::on_step() {
    // A finished action is replaced in the same step, but the new one first runs in the next.
    if (id_hand_act != -4) {
        if (!run_action()) return;
        id_hand_act = -4;
    }
    ready = true;
    if (!run_hand) return;
    if (action_list.empty() && !repeat_cabin_hint()) {
        run_hand = false;
        instance_destroy(this);
        return;
    }
    id_hand_act = action_list.front();
    action_list.pop_front();
    ready = false;
}

// The cabin's hints show their gesture again and again until they are removed, following the
// instances they point at.
bool obj_hand::repeat_cabin_hint() {
    if (to == -4) return false;
    Instance* t = instance_get(to);
    Instance* f = from == -4 ? nullptr : instance_get(from);
    // A lost target, or a lost start that was asked for, ends the hint and with it the hand.
    if (!t || (from != -4 && !f)) return false;
    image_alpha = 0;
    image_index = 0;
    image_xscale = image_yscale = scale_def;
    // Otherwise a repeated move would begin at the speed the last one reached.
    spd_var_for_move = 1;
    if (f) {
        x = f->x;
        y = f->y;
        target_x = t->x;
        target_y = t->y;
        action_list = {fade_in, press, move, release, fade_out};
    } else {
        x = t->x;
        y = t->y;
        action_list = {fade_in, press, release, fade_out};
    }
    return true;
}

void obj_hand::on_draw_end() {
    if (sprite_index >= 0)
        draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, c_white, image_alpha);
}

void obj_hand::on_room_end() { instance_destroy(this); }

void obj_hand_autoclicker::on_create() {
    obj_hand::on_create();
    // One step later the maker has had time to set id_item.
    alarm[0] = 1;
}

void obj_hand_autoclicker::on_alarm(int n) {
    if (n != 0) return;
    auto* item = instance_get_as<mtObj>(id_item);
    if (!item) return;
    if (help) {
        if (auto* c = dynamic_cast<hand_carried*>(item)) c->hand_use = true;
        item->mt_set_position(x, y);
        item->x = x;
        item->y = y;
        item->visible = true;
        item->on_mt_press(0);
    } else {
        item->mt_enable = false;
        if (hides_item) item->image_alpha = 0;
    }
}

void obj_hand_autoclicker::on_begin_step() {
    if (!help) return;
    // Done before the step events, so the item already has the hand's position as its touch when
    // it steps.
    if (auto* item = instance_get_as<mtObj>(id_item)) item->mt_set_position(x, y);
}

void obj_hand_autoclicker::on_destroy() {
    auto* item = instance_get_as<mtObj>(id_item);
    if (!item) return;
    // Undoes the idle case of the alarm, which disabled the item and may have hidden it.
    item->mt_enable = true;
    item->image_alpha = 1;
    if (help && zakonchiv_path) item->on_mt_global_release(0);
}

namespace {
template <class T> int make_hand(double x, double y, const std::vector<int>& actions, double tx, double ty) {
    auto* h = instance_create<T>(x, y);
    h->start_x = x;
    h->start_y = y;
    h->target_x = tx;
    h->target_y = ty;
    h->action_list.assign(actions.begin(), actions.end());
    h->run_hand = true;
    return h->id;
}
const std::vector<int> tap{obj_hand::fade_in, obj_hand::press, obj_hand::release, obj_hand::fade_out};
const std::vector<int> tap_shown{obj_hand::appear, obj_hand::press, obj_hand::release, obj_hand::fade_out};
const std::vector<int> drag{obj_hand::fade_in, obj_hand::press, obj_hand::move, obj_hand::release,
                            obj_hand::fade_out};
} // namespace

int helper_custom(double x, double y, const std::vector<int>& actions, double tx, double ty) {
    return make_hand<obj_hand>(x, y, actions, tx, ty);
}
int helper_click(double x, double y) { return helper_custom(x, y, tap); }
int helper_click_ms(double x, double y) { return helper_custom(x, y, tap_shown); }
int helper_dnd(double x, double y, double tx, double ty) { return helper_custom(x, y, drag, tx, ty); }
int helper_ac_custom(double x, double y, const std::vector<int>& actions, double tx, double ty) {
    return make_hand<obj_hand_autoclicker>(x, y, actions, tx, ty);
}
int helper_ac_stock_custom(double x, double y, const std::vector<int>& actions, double tx, double ty) {
    return make_hand<obj_hand_autoclicker_stock>(x, y, actions, tx, ty);
}
int helper_ac_dnd(double x, double y, double tx, double ty) { return helper_ac_custom(x, y, drag, tx, ty); }
int helper_ac_stock_dnd(double x, double y, double tx, double ty) {
    return helper_ac_stock_custom(x, y, drag, tx, ty);
}

void helper_destroy(int type) {
    with<obj_hand>([type](obj_hand& h) {
        // make_hand leaves destroy_type at 0, the group that the default argument removes.
        if (h.destroy_type == type) instance_destroy(&h);
    });
}
