/*
 * Lets the child scroll the list of vehicles or drag one onto the blueprint. A press only notes
 * positions and starts a short wait; alarm 1 then fixes the mode, the step follows the finger in
 * that mode, and the release either places the vehicle, sends the tile back or lets the list glide
 * on. The tile moves and draws its vehicle until the vehicle is placed or sets out on its own
 * path. The controller's lock_md blocks new presses after a successful drop.
 */
#include "trains/assembly_ride/obj_pzl_inf_el.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/assembly_view.h"
#include "trains/assembly_ride/obj_inf_trans.h"
#include "trains/assembly_ride/obj_infin_ctrl.h"
#include "trains/assembly_ride/straight_path.h"
#include "trains/assembly_ride/train_choice.h"

namespace {
obj_infin_ctrl* controller() { return instance_find<obj_infin_ctrl>(); }

// The list's vertical range for a tile.
void list_bounds(const obj_pzl_inf_el& t, const obj_infin_ctrl& c, double& lo, double& hi) {
    hi = t.stop_y_top;
    // With equal game and room heights, 8 tiles may scroll 1000 up from their start. With 1 tile
    // lo lands 50 below hi, so callers take the smaller of the two, as std::clamp needs ordered
    // bounds.
    lo = t.stop_y_top - 150.0 * c.elements_cnt + 200 + (global.game_height - room_height);
}

// Moves every tile of the list by dy, each within its own range.
void move_list(obj_infin_ctrl& c, double dy, const obj_pzl_inf_el* except) {
    with<obj_pzl_inf_el>([&](obj_pzl_inf_el& t) {
        if (&t == except) return;
        double lo, hi;
        list_bounds(t, c, lo, hi);
        // Each tile is clamped against its own starting y, so the spacing survives at both ends of
        // the list.
        t.y = std::clamp(t.y + dy, std::min(lo, hi), hi);
    });
}

double half_size(const obj_pzl_inf_el& t, bool width) {
    const int spr = t.sprite_index;
    // Without a sprite the tile counts as 150 wide and high.
    const double s = sprite_exists(spr) ? (width ? sprite_get_width(spr) : sprite_get_height(spr)) : 150;
    return s * std::abs(width ? t.image_xscale : t.image_yscale) / 2;
}
} // namespace

void obj_pzl_inf_el::on_create() {
    mtObj::on_create();
    sprite_index = global.mask_spr;
    alarm[0] = 10;
}

void obj_pzl_inf_el::on_alarm(int n) {
    auto* v = instance_get_as<obj_inf_trans>(trr);
    if (n == 0) {
        if (v) x_magnet = v->x_magnet;
    } else if (n == 1 && deciding) {
        deciding = false;
        auto* c = controller();
        // view_y cancels out: with no banner offset, 5 tiles fit when the game height is over 850.
        const bool fits = c && global.view_y + 100 + c->baner_add_pos + c->elements_cnt * 150.0 <
                                   global.view_y + global.game_height;
        const bool vertical = std::abs(mt_mouse_y - press_y) > std::abs(mt_mouse_x - press_x);
        // A list that fits has nothing to scroll, so it always drags. Otherwise only a mainly
        // vertical move scrolls; a finger held still drags.
        mode = !fits && vertical ? "list" : "drug";
        if (mode == "drug") sndPlay("games/trains/welding/sound/gc_drag_start");
        md = true;
    }
}

void obj_pzl_inf_el::on_step() {
    auto* c = controller();
    if (!c) return;
    // Grows with the distance from back_x: 1 up to 100 away, 2 at 200, 3 from 300 on.
    const double s = std::clamp(std::abs(back_x - x) / 100, 1.0, 3.0);
    image_xscale = image_yscale = s;

    if (md && mode == "list") {
        double lo, hi;
        list_bounds(*this, *c, lo, hi);
        const double ny = std::clamp(mt_mouse_y + off_y, std::min(lo, hi), hi);
        const double dy = ny - y;
        y = ny;
        // This tile has already moved, so it is left out; the others shift by the distance it
        // really covered after clamping.
        move_list(*c, dy, this);
        last_list_speed = dy;
    } else if (md) {
        const double hh = half_size(*this, false), hw = half_size(*this, true);
        const double top = global.view_y + hh + (global.ad >= 0.5 ? 60 : 0);
        const double bottom = global.view_y + global.game_height - hh;
        // The inner max keeps the bounds in order when the tile is taller than the space left.
        y = std::clamp(mt_mouse_y + off_y, top, std::max(top, bottom));
        const double right = view_right() - hw - 50;
        // The vehicle cannot be pulled to the left of its place in the list.
        x = std::clamp(mt_mouse_x + off_x, back_x, std::max(back_x, right));
    } else if (gliding) {
        last_list_speed = std::clamp(last_list_speed, -100.0, 100.0);
        // Moves a fifth of the speed and loses 5 per step: a release at 40 glides 8, 7 and so on
        // down to 1, 36 in all.
        move_list(*c, last_list_speed / 5, nullptr);
        last_list_speed =
            last_list_speed > 0 ? std::max(0.0, last_list_speed - 5) : std::min(0.0, last_list_speed + 5);
        if (last_list_speed == 0) gliding = false;
    }

    // Once the vehicle has its own path or is placed, the tile must stop overwriting its position.
    // A third of the tile's scale brings the vehicle to full size at scale 3.
    if (auto* v = instance_get_as<obj_inf_trans>(trr); v && !v->path && !v->placed) {
        v->x = x;
        v->y = y;
        v->image_xscale = v->image_yscale = image_xscale / 3;
    }
}

void obj_pzl_inf_el::on_mt_press(int) {
    auto* c = controller();
    if (!c || c->lock_md) return;
    // Any accepted touch stops a gliding list, even when the press is then refused because a tile
    // is still returning.
    with<obj_pzl_inf_el>([](obj_pzl_inf_el& t) {
        t.gliding = false;
        t.last_list_speed = 0;
    });
    bool any_returning = false;
    with<obj_pzl_inf_el>([&](obj_pzl_inf_el& t) { any_returning = any_returning || t.returning; });
    if (any_returning) return;
    depth = -90;
    off_x = x - mt_mouse_x;
    off_y = y - mt_mouse_y;
    press_x = mt_mouse_x;
    press_y = mt_mouse_y;
    // The place to return to after a failed drop, also used as the left limit of the drag.
    back_x = x;
    back_y = y;
    if (auto* v = instance_get_as<obj_inf_trans>(trr)) x_magnet = v->x_magnet;
    deciding = true;
    alarm[1] = 3;
}

void obj_pzl_inf_el::on_mt_global_release(int) {
    if (deciding) {
        // A quick tap: neither a scroll nor a drag.
        deciding = false;
        // Cancels the pending decision, which would otherwise turn the finished tap into a hold.
        alarm[1] = -1;
        depth = 90;
        return;
    }
    if (!md) return;
    md = false;
    depth = 90;
    auto* c = controller();
    if (!c) return;
    auto* v = instance_get_as<obj_inf_trans>(trr);
    // The drop counts within 170 of the magnet point, whose height is fixed at 288.
    if (v && point_distance(x, y, x_magnet, 288) <= snap_radius) {
        c->lock_md = true;
        visible = false;
        mt_enable = false;
        const int stage = c->puzzle_etap;
        train_choice_set(stage, name_transport);
        // The stage may lie outside the list, so it is checked before the vehicle is recorded.
        if (stage >= 0 && stage < static_cast<int>(c->placed_ins.size()))
            c->placed_ins[static_cast<size_t>(stage)] = v->id;
        sndPlay("games/trains/welding/sound/gc_drag_success");
        v->x = x;
        v->y = y;
        v->depth = depth - 1;
        v->image_alpha = 1;
        v->image_speed = 0;
        v->is_loco = stage == 0;
        // Exactly on the spot there is no way to travel, so the vehicle comes to rest directly.
        if (x == x_magnet && y == 288) {
            v->rest();
        } else {
            v->path = true;
            straight_path_start(*v, v->own_path, x_magnet, 288, 10);
        }
        // Sent last, when the choice, the placed vehicle and its state are all set.
        event_user(*c, 0);
        return;
    }
    if (mode == "drug") {
        // An unmoved tile needs no path; returning would also block every press until that path
        // ended.
        if (x != back_x || y != back_y) {
            returning = true;
            straight_path_start(*this, own_path, back_x, back_y, 50);
            sndPlay("games/trains/welding/sound/gc_drag_fail");
        }
    } else {
        gliding = true;
    }
}

void obj_pzl_inf_el::on_path_end() { returning = false; }

void obj_pzl_inf_el::on_draw() {
    auto* c = controller();
    auto* v = instance_get_as<obj_inf_trans>(trr);
    // A vehicle that is moving on its own or placed is no longer the tile's to draw.
    if (!v || !v->measured() || v->path || v->placed) return;
    v->draw_at(x, y, image_xscale / 3, c && c->puzzle_etap == 0);
}

void obj_pzl_inf_el::on_draw_end() {
    // Drawn again in the later pass, so a returning vehicle passes over the other tiles.
    if (returning) on_draw();
}

void obj_pzl_inf_el::on_cleanup() { straight_path_free(own_path); }
