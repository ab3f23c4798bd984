/*
 * Moves one part between its bar cell, the finger and its slot. While mt_enable holds, on_step
 * either eases the part home or, when md is set, keeps it in front and tries snap_test. A
 * successful snap clears both flags, starts a short path to the slot, removes that slot and closes
 * the gap in the bar. on_path_end then settles the part and, if none is left, sets the
 * controller's end alarm. Press and release also pause and resume the controller's hints.
 */
#include "worlds/dino/puzzle/obj_map_puzle_part.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/global.h"
#include "engine/gfx/sprite.h"
#include "engine/motion/path.h"
#include "engine/platform/platform.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/world.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/puzzle/obj_map_puzle_controll.h"
#include "worlds/dino/puzzle/obj_map_puzle_el.h"

namespace {
obj_map_puzle_controll* owner(int id) { return instance_get_as<obj_map_puzle_controll>(id); }
void play(const std::string& name) { snd(sound_asset(name)); }
} // namespace

void obj_map_puzle_part::on_create() {
    obj_drag::on_create();
    // The controller assigns sprite_index only after creation, so the mask, which needs the
    // picture's size, is built one tick later.
    alarm[0] = 1;
}

void obj_map_puzle_part::on_alarm(int n) {
    if (n != 0 || !sprite_exists(sprite_index)) return;
    // A square as wide as the picture's longer side: a thin part is still easy to take.
    const int side = std::max({1, sprite_get_width(sprite_index), sprite_get_height(sprite_index)});
    // Every byte is 255, so the whole square is opaque and counts as touchable; its origin is the
    // middle, in line with the part's centre.
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4, 255);
    mask_spr = sprite_create_from_rgba(rgba.data(), side, side, side / 2.0, side / 2.0);
    global.load_res.push_back(mask_spr);
    if (!md) mask_index = mask_spr;
}

void obj_map_puzle_part::on_step() {
    obj_drag::on_step();
    if (!mt_enable) return;
    const double d = std::max(0.0, x - xstart);
    // Full size is reached 130 to the right of the cell. From a bar_scale of 0.5, a part 65 away
    // is drawn at 0.5 + 0.5 * 0.5 = 0.75.
    image_xscale = image_yscale = bar_scale + (1 - bar_scale) * std::min(d / grow_distance, 1.0);
    if (!md) {
        move_in_bar();
        return;
    }
    depth = -100;
    x = std::max(x, xstart);
    // A pause counts as letting go, so the part does not stay stuck to a finger whose release may
    // never arrive.
    if (platform().device().app_paused()) {
        on_mt_global_release(mt_devId_p);
        return;
    }
    if (!started_drug && std::hypot(x - xstart, y - ystart) > 5) {
        started_drug = true;
        dino_send("2_start_detail+" + std::to_string(ind));
    }
    // Tested on each step of the drag, so a part snaps as soon as it is near enough, without
    // waiting for the release.
    snap_test();
}

void obj_map_puzle_part::move_in_bar() {
    if (auto_helper_path >= 0) return; // a hint hand carries it
    const double h = sprite_get_height(sprite_index) * image_yscale;
    // With the view ending at 720, a part 100 high in a cell at 680 reaches 730, so it waits at
    // 780 with its top edge at 730.
    double ty = ystart;
    // A cell reaching the bottom of the view waits wholly below it until the cells above empty.
    if (ystart + h / 2 >= global.view_y2 && std::abs(x - xstart) < 1) ty = ystart + h;
    x += (xstart - x) * ease;
    y += (ty - y) * ease;
    if (std::hypot(xstart - x, ystart - y) < 10) depth = -10;
}

bool obj_map_puzle_part::snap_test() {
    if (!mt_enable) return false;
    obj_map_puzle_el* nearest = nullptr;
    double best = 0;
    with<obj_map_puzle_el>([&](obj_map_puzle_el& s) {
        const double dist = std::hypot(s.x - x, s.y - y);
        if (!nearest || dist < best) {
            nearest = &s;
            best = dist;
        }
    });
    // The nearest slot has to be the part's own. If another slot is closer, the snap is refused
    // even when the right one is within 120.
    if (!nearest || nearest->ind != ind || best >= snap_distance) return false;
    auto* c = owner(controller);
    if (c) {
        play(c->setup.snd_success);
        c->first_start_help = false;
    }
    dino_send("5_success_detail_" + std::to_string(ind));
    // Both flags fall before the flight: on_step then leaves the part alone, and on_path_end can
    // tell a landing from a hand's carry.
    md = false;
    mt_enable = false;
    place_path = path_add();
    path_set_closed(place_path, false);
    // A part exactly on its slot would give a path of no length, so the start is moved one pixel
    // aside.
    path_add_point(place_path, best == 0 ? x - 1 : x, y, 10);
    path_add_point(place_path, nearest->x, nearest->y, 10);
    path_start(*this, place_path, 140, 0, true);
    instance_destroy(nearest);
    with<obj_map_puzle_part>([this](obj_map_puzle_part& p) {
        // Parts in lower cells move up by one step of 160. pos itself stays as dealt, which keeps
        // the order valid for later comparisons.
        if (p.mt_enable && p.pos > pos) p.ystart -= obj_map_puzle_controll::cell_step;
    });
    return true;
}

void obj_map_puzle_part::on_mt_press(int dev) {
    bool held = false;
    with<obj_map_puzle_part>([&](obj_map_puzle_part& p) { held |= p.md; });
    if (held) return; // one part at a time
    auto* c = owner(controller);
    if (c) c->stop_helper();
    obj_drag::on_mt_press(dev);
    if (c) play(c->setup.snd_start);
    with<obj_map_puzle_part>([this](obj_map_puzle_part& p) {
        if (&p != this) p.md = false;
    });
    started_drug = false;
    // Drops the square, so while held the part no longer uses the enlarged touch area; a failed
    // release puts it back.
    mask_index = -1;
}

void obj_map_puzle_part::on_mt_global_release(int dev) {
    auto* c = owner(controller);
    if (c) c->start_helper();
    if (!md) return;
    // Cleared before the last snap attempt, so the part counts as released whichever way the
    // attempt ends.
    md = false;
    if (snap_test()) return;
    mask_index = mask_spr;
    if (c) play(c->setup.snd_fail);
    if (!started_drug) dino_send("3_tap_detail+" + std::to_string(ind));
}

void obj_map_puzle_part::on_path_end() {
    if (mt_enable) return; // the end of a hint hand's carry, not a landing
    if (path_exists(place_path)) path_delete(place_path);
    place_path = -1;
    auto* c = owner(controller);
    if (c) c->start_helper();
    image_xscale = image_yscale = 1;
    depth = tar_depth;
    bool any = false;
    with<obj_map_puzle_part>([&](obj_map_puzle_part& p) { any |= p.mt_enable; });
    if (!any && c) c->alarm[2] = 15;
}

// Covers a part destroyed in mid-flight; after a landing place_path is already -1.
void obj_map_puzle_part::on_destroy() {
    if (path_exists(place_path)) path_delete(place_path);
    place_path = -1;
}
