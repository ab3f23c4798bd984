/*
 * Turns raw device state into touch events on the receivers, once a frame. Sampling stores each
 * device's press, release and room position, then one of two passes walks the receivers: single
 * mode binds just the nearest one hit, after the walk, while multi mode binds receivers as it
 * meets them. The binding, kept in mt_devId_p, makes a receiver follow its device until that
 * lifts. Handlers may destroy the receiver they run on, so it is checked again before further use.
 */
#include "core/obj_mtPool.h"

#include <limits>

#include "core/back_key.h"
#include "core/dlog.h"
#include "core/global.h"
#include "core/mtObj.h"
#include "engine/input/input.h"
#include "engine/io/debug.h"
#include "engine/platform/platform.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"

namespace {
// Receivers visit in instance order; a handler may destroy any of them, so each is looked up again.
template <class F> void each_receiver(F&& f) {
    for (int id : world().snapshot())
        if (auto* r = dynamic_cast<mtObj*>(world().get(id)); r && r->mt_enable) f(*r);
}
bool gone(const mtObj& r) { return r.destroyed(); }

// The finger a receiver is bound to moves it along; it is over while the finger is on it.
void follow_bound(mtObj& r, int d, double x, double y, bool hit) {
    // Both passes call this before handling a release, so the handlers already see the finger's
    // final position.
    if (r.mt_devId_p != d) return;
    r.mt_set_position(x, y);
    r.mt_over = hit;
}

// The bound finger lifts: a release while still on the receiver, always a global release, then
// the receiver is free. False when a handler destroyed it.
bool release_bound(mtObj& r, int d, bool hit) {
    // The binding stays set while both handlers run and is cleared only afterwards.
    r.mt_devId_r = d;
    if (hit) r.on_mt_release(d);
    if (gone(r)) return false;
    r.on_mt_global_release(d);
    if (gone(r)) return false;
    r.mt_devId_p = -1;
    r.mt_over = false;
    return true;
}
} // namespace

void obj_mtPool::on_create() {
    double s = platform().device().display_scale();
    scale_diff = global.os_type == OS::iOS ? s : 1;
    show_debug_message("Debug: Display scale = " + value_to_text(scale_diff) + ";");
}

void obj_mtPool::sample() {
    const View& v = view0();
    const auto& m = input_mapping();
    for (int d = 0; d < devices; ++d) {
        mt_left_pressed[d] = device_mouse_check_button_pressed(d);
        mt_left_released[d] = device_mouse_check_button_released(d);
        if (scale_diff != 1) {
            // The gui position is scaled, then mapped from gui size to view size. With scale 2, a
            // gui width of 1000 and a view 500 wide at x = 100, a touch at 200 lands at 100 + 200
            // * 2 * 0.5 = 300.
            mt_pressed_coord_x[d] = v.x + device_mouse_x_to_gui(d) * scale_diff * (v.w / m.gui_w);
            mt_pressed_coord_y[d] = v.y + device_mouse_y_to_gui(d) * scale_diff * (v.h / m.gui_h);
        } else {
            mt_pressed_coord_x[d] = device_mouse_x(d);
            mt_pressed_coord_y[d] = device_mouse_y(d);
        }
    }
}

void obj_mtPool::back_key() {
    if (!keyboard_check_pressed(vk_backspace)) return;
    keyboard_clear(vk_backspace);
    Instance* best = nullptr;
    for (auto& p : world().list) {
        if (p->destroyed() || p->depth >= 99999) continue;
        auto* t = dynamic_cast<BackKeyTracker*>(p.get());
        if (!t || !t->track_back_key) continue;
        // The smallest depth wins; the strict comparison leaves the key with the first in the list
        // among equals.
        if (!best || p->depth < best->depth) best = p.get();
    }
    if (best) best->on_key_press(vk_backspace);
}

void obj_mtPool::single_pass() {
    int cand = noone, cand_dev = -1;
    double cand_depth = std::numeric_limits<double>::infinity();
    each_receiver([&](mtObj& r) {
        if (r.mt_global) {
            for (int d = 0; d < devices && !gone(r); ++d) {
                if (mt_left_pressed[d]) {
                    r.mt_globalDevId = d;
                    r.mt_set_position(mt_pressed_coord_x[d], mt_pressed_coord_y[d]);
                    r.on_mt_global_press(d);
                    if (gone(r)) return;
                }
                if (mt_left_released[d]) {
                    r.mt_set_position(mt_pressed_coord_x[d], mt_pressed_coord_y[d]);
                    r.on_mt_global_release(d);
                    if (gone(r)) return;
                }
                if (d == r.mt_globalDevId) r.mt_set_position(mt_pressed_coord_x[d], mt_pressed_coord_y[d]);
            }
        }
        for (int d = 0; d < devices; ++d) {
            if (gone(r) || !r.mt_enable) return;
            const double x = mt_pressed_coord_x[d], y = mt_pressed_coord_y[d];
            const bool hit = r.mt_hit(x, y);
            follow_bound(r, d, x, y, hit);
            // This only notes a candidate, as a nearer receiver may still come. With hits at
            // depths 10, -5 and -5 the second is kept, since an equal depth does not replace it.
            if (mt_left_pressed[d] && hit && r.depth < cand_depth) {
                cand = r.id;
                cand_dev = d;
                cand_depth = r.depth;
            }
            if (mt_left_released[d] && r.mt_devId_p == d && !release_bound(r, d, hit)) return;
        }
    });
    // The candidate is looked up again by id because a handler later in the walk may have
    // destroyed it. At most one press is delivered per frame, even when several devices go down
    // together.
    if (auto* r = dynamic_cast<mtObj*>(instance_get(cand))) {
        r->mt_devId_p = cand_dev;
        r->mt_set_position(mt_pressed_coord_x[cand_dev], mt_pressed_coord_y[cand_dev]);
        r->mt_over = true;
        r->on_mt_press(cand_dev);
    }
}

void obj_mtPool::multi_pass() {
    std::array<bool, devices> bypassed{};
    each_receiver([&](mtObj& r) {
        for (int d = 0; d < devices; ++d) {
            if (gone(r) || !r.mt_enable) return;
            const double x = mt_pressed_coord_x[d], y = mt_pressed_coord_y[d];
            const bool hit = r.mt_hit(x, y);
            follow_bound(r, d, x, y, hit);
            if (mt_left_pressed[d] && hit && !bypassed[d]) {
                r.mt_devId_p = d;
                r.mt_set_position(x, y);
                r.mt_over = true;
                // Cleared before the press so that only this handler's request counts. The result
                // is kept per device, so stopping one finger's press leaves another's free to go
                // on.
                mt_bypass = false;
                r.on_mt_press(d);
                if (mt_bypass) bypassed[d] = true;
                mt_bypass = false;
                if (gone(r)) return;
            }
            if (mt_left_released[d] && r.mt_devId_p == d && !release_bound(r, d, hit)) return;
        }
    });
}

void obj_mtPool::on_begin_step() {
    sample();
    if (mt_singleMode) {
        back_key();
        single_pass();
    } else {
        multi_pass();
    }
    // Clearing comes last because sampling has to read the button first.
    mouse_clear(mb_left);
}
