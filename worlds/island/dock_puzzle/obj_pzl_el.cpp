/*
 * Moves one puzzle part between the bar, the finger and its slot. A press takes it out of the
 * easing in the step event, and a release asks the controller for a slot: with none it eases back,
 * otherwise it is marked placed and a path carries it there. Its landing is what the controller
 * counts.
 */
#include "worlds/island/dock_puzzle/obj_pzl_el.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/json.h"

#include "core/dlog.h"
#include "core/global.h"
#include "engine/gfx/sprite.h"
#include "engine/motion/path.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/world.h"
#include "services/banner_keepout.h"
#include "shell/snd.h"
#include "worlds/island/dock_puzzle/obj_pzl_controller.h"

namespace {
obj_pzl_controller* controller() { return instance_find<obj_pzl_controller>(); }
} // namespace

void obj_pzl_el::on_create() {
    mtObj::on_create();
    auto size = get_banner_size();
    banner_w = size[0];
    banner_h = size[1];
}

// Shrinks the picture to fit 176 x 118 without ever enlarging it. The touch square shrinks with
// it, so its side is divided by the scale: a 100 x 236 picture gets scale 0.5 and a side of 300,
// which is 150 on screen.
void obj_pzl_el::setup(int spr, int slot) {
    sprite_index = spr;
    bar_x = global.view_x + 90;
    bar_y = global.view_y + 166.0 * slot;
    x = bar_x;
    y = bar_y;
    double w = std::max(1, sprite_get_width(spr)), h = std::max(1, sprite_get_height(spr));
    bar_scale = std::min({1.0, 176 / w, 118 / h});
    // A square of at least 150 px on screen in the bar, so small parts are easy to take.
    int side = static_cast<int>(std::ceil(std::max({w, h, 150 / bar_scale})));
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4, 255);
    square_ = sprite_create_from_rgba(rgba.data(), side, side, side / 2.0, side / 2.0);
    mask_index = square_;
    image_xscale = image_yscale = bar_scale;
}

// Size follows the distance from the bar: at scale 0.5, a part 75 px to the right is drawn at
// 0.75, and from 150 px on at full size.
void obj_pzl_el::grow() {
    if (placed) {
        image_xscale = image_yscale = 1;
        return;
    }
    double t = std::clamp((x - bar_x) / 150, 0.0, 1.0);
    image_xscale = image_yscale = bar_scale + (1 - bar_scale) * t;
}

void obj_pzl_el::on_step() {
    if (held) {
        if (platform().device().app_paused()) {
            release();
            return;
        }
        x = mt_mouse_x + grab_dx;
        y = mt_mouse_y + grab_dy;
    } else if (!placed) {
        x += (bar_x - x) * 0.3;
        y += (bar_y - y) * 0.3;
        // The part keeps its raised depth until it is nearly home, so it passes over the others on
        // the way back.
        if (std::hypot(bar_x - x, bar_y - y) < 15) depth = -23;
    }
    grow();
}

// Pushes a held part to 10 px below the banner after the step has put it at the finger. A drop is
// judged from this pushed position.
void obj_pzl_el::on_end_step() {
    if (!held || global.ad < 0.5 || !can_banner_create() || !platform().ads().banner_on_display()) return;
    BBox b = bbox();
    if (b.top < global.view_y + banner_h && b.left < global.view_x + banner_w + 10)
        y += global.view_y + banner_h + 10 - b.top;
}

void obj_pzl_el::on_mt_press(int dev) {
    if (placed || held) return;
    auto* c = controller();
    if (c) snd(c->snd_pick);
    held = true;
    grab_dx = x - mt_mouse_x;
    grab_dy = y - mt_mouse_y;
    depth = -49;
    if (c) c->cancel_hint();
    // Drops the touch square while held, so that its empty border does not count in the banner
    // test.
    mask_index = -1;
}

void obj_pzl_el::on_mt_global_release(int dev) {
    if (held) release();
}

void obj_pzl_el::on_async(const nlohmann::json& map) {
    if (held && map.value("event_type", "") == "app_paused" && map.value("paused", false)) release();
}

// Clearing held first keeps a release, a pause event and the step's pause test from dropping the
// part twice.
void obj_pzl_el::release() {
    held = false;
    mask_index = square_;
    auto* c = controller();
    if (!c) return;
    event_user(*c, 4);
    int s = c->slot_near(index, x, y);
    if (s < 0) {
        snd(c->snd_fail);
        return;
    }
    PuzzleSlot& slot = c->slots[s];
    placed = true;
    mt_enable = false;
    target_x = c->contour_x + slot.dx;
    target_y = c->contour_y + slot.dy;
    depth = 10 - slot.order;
    // Filled at the drop, so no other part can take the slot during the flight.
    slot.filled = true;
    event_user(*this, 0);
}

void obj_pzl_el::on_user(int n) {
    if (n != 0) return;
    if (path_ >= 0) path_delete(path_);
    path_ = path_add();
    path_set_closed(path_, false);
    path_add_point(path_, x, y, 50);
    path_add_point(path_, x + 1, y, 50);
    path_add_point(path_, target_x, target_y, 20);
    path_start(*this, path_, 30, 0, true);
    // The bar closes up behind the part that left it.
    const double my_bar = bar_y;
    // With parts at 166, 332 and 498, taking the one at 332 moves the last to 332; the step event
    // eases it there.
    with<obj_pzl_el>([&](obj_pzl_el& other) {
        if (&other != this && other.bar_y > my_bar) other.bar_y -= 166;
    });
}

void obj_pzl_el::on_path_end() {
    x = target_x;
    y = target_y;
    auto* c = controller();
    if (c) snd(c->snd_place);
    dlog("placed el" + std::to_string(index));
    // Stays last: on the final landing the controller destroys the parts, this one included.
    if (c) event_user(*c, 1);
}

void obj_pzl_el::on_destroy() {
    if (path_ >= 0) path_delete(path_);
    path_ = -1;
    if (square_ >= 0) sprite_delete(square_);
    square_ = -1;
}
