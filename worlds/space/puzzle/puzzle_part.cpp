/*
 * Moves puzzle parts from the bar onto their outlines. A press lifts a part, each step of the hold
 * looks for a slot to snap to, and both a snap and a release start a two-point path, so
 * on_path_end settles the landing, the way home and the closing-up of the bar alike. The busy and
 * arrived flags tell these cases apart. The controller is shared through its hint alarm, which a
 * press stops and a path end starts again, and through part_rested, called once for each landing.
 */
#include "worlds/space/puzzle/puzzle_part.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/world.h"
#include "services/banner_keepout.h"
#include "shell/builtin_sprites.h"
#include "shell/sound_api.h"
#include "worlds/space/puzzle/obj_help_drag.h"
#include "worlds/space/scene/obj_space_action_controll.h"

namespace {
double sw(int spr) { return sprite_exists(spr) ? sprite_get_width(spr) : 0; }
double sh(int spr) { return sprite_exists(spr) ? sprite_get_height(spr) : 0; }
} // namespace

puzzle_controller* puzzle_ctrl() { return instance_find<puzzle_controller>(); }

puzzle_slot* first_slot(int ind) {
    puzzle_slot* best = nullptr;
    // The lowest id wins, so the order in which the slots are visited does not matter.
    with<puzzle_slot>([&](puzzle_slot& s) {
        if (s.ind == ind && (!best || s.id < best->id)) best = &s;
    });
    return best;
}

bool any_part_held() {
    bool held = false;
    with<puzzle_part>([&](puzzle_part& p) { held |= p.md; });
    return held;
}

puzzle_part* top_part(int last_cell) {
    puzzle_part* best = nullptr;
    with<puzzle_part>([&](puzzle_part& p) {
        if (!p.busy && p.pos <= last_cell && (!best || p.pos < best->pos)) best = &p;
    });
    return best;
}

void puzzle_slot::on_draw() {
    if (sprite_exists(sprite_index)) draw_self();
}

void puzzle_part::on_create() {
    obj_drag::on_create();
    bar_mask();
}

void puzzle_part::bar_mask() { mask_index = builtin_sprite("spr_mask_puzzle"); }
void puzzle_part::own_mask() { mask_index = spr; }

void puzzle_part::jump_home() {
    x = xstart;
    y = ystart;
    depth = -10;
    bar_mask();
}

void puzzle_part::glide(double tx, double ty, double speed) {
    // The path starts where the part is now, so a new glide can replace one still under way; the
    // old path is freed first.
    if (path_ >= 0) path_delete(path_);
    path_ = path_add();
    path_set_closed(path_, false);
    path_add_point(path_, x, y, 10);
    path_add_point(path_, tx, ty, 10);
    path_start(*this, path_, speed, 0, true);
}

void puzzle_part::on_step() {
    // Only distance to the right of home counts. With bar_scale 0.5, a part 65 to the right is
    // drawn at 0.5 + 0.5 * 0.5 = 0.75, and from 130 on at full size. A busy part still scales
    // while it flies.
    const double d = std::max(0.0, x - xstart);
    spr_image_xscale = spr_image_yscale = bar_scale + (1 - bar_scale) * std::min(d / 130, 1.0);
    if (busy) return;
    obj_drag::on_step();
    if (md) snap_test();
}

void puzzle_part::snap_test() {
    // The nearest slot is sought among all indices and only then is its index compared: with the
    // right slot 80 away and a wrong one 60 away, nothing snaps.
    puzzle_slot* near = nullptr;
    double best = 0;
    with<puzzle_slot>([&](puzzle_slot& s) {
        const double d = std::hypot(s.x - x, s.y - y);
        if (!near || d < best) {
            near = &s;
            best = d;
        }
    });
    if (!near || near->ind != ind || best >= 120) return;
    global.help_destr = true;
    snd(sound_asset("gc_drag_success"));
    md = false;
    busy = true;
    inst = near->id;
    // The target is copied before the transport puzzle destroys the slot.
    const double tx = near->x, ty = near->y;
    if (transport) instance_destroy(near);
    // One pixel aside keeps the two path points apart when the part already lies exactly on the
    // slot.
    if (x == tx && y == ty) x -= 1;
    glide(tx, ty, 140);
}

void puzzle_part::on_end_step() {
    if (!md) return;
    const double hw = sw(spr) * spr_image_xscale / 2, hh = sh(spr) * spr_image_yscale / 2;
    const double vx = global.view_x, vy = global.view_y;
    const double vx2 = vx + global.game_width, vy2 = vy + global.game_height;
    if (y - hh < vy)
        y = vy + hh;
    else if (y + hh > vy2)
        y = vy2 - hh;
    if (x - hw < vx)
        x = vx + hw;
    else if (x + hw > vx2)
        x = vx2 - hw;
    if (global.ad < 0.5) return;
    const auto banner = get_banner_size();
    if (y - hh < vy + banner[1] && x - sw(spr) / 2 < vx + banner[0]) y = vy + banner[1] + hh;
}

void puzzle_part::on_mt_press(int dev) {
    if (busy) return;
    // A press takes over from the hint hand: another part it carries goes back to its cell at
    // once, even if the press itself is refused below.
    if (auto* hand = instance_find<obj_help_drag>(); hand && hand->mode == 0) {
        auto* carried = instance_get_as<puzzle_part>(hand->idd);
        if (carried && carried != this) carried->jump_home();
        instance_destroy(hand);
    }
    if (any_part_held() || gliding()) return;
    auto* c = puzzle_ctrl();
    if (c && transport) c->active = false;
    obj_drag::on_mt_press(dev);
    snd(sound_asset("gc_drag_start"));
    if (c) c->alarm[1] = -1;
    own_mask();
    depth = held_depth;
}

void puzzle_part::on_mt_global_release(int dev) {
    if (!md) return;
    obj_drag::on_mt_global_release(dev);
    snd(sound_asset("gc_drag_fail"));
    const double d = std::hypot(x - xstart, y - ystart);
    if (d == 0) y += 1;
    // Speed grows with distance: from 400 away it is 200 + 280 = 480, or 48 pixels a step.
    glide(xstart, ystart, 200 + 0.7 * d);
}

void puzzle_part::on_path_end() {
    auto* c = puzzle_ctrl();
    if (c) c->alarm[1] = space_seconds(global.help_timer);
    if (!busy) {
        bar_mask();
        depth = -10;
        return;
    }
    if (arrived) return;
    arrived = true;
    if (auto* s = instance_get(inst)) instance_destroy(s);
    if (auto* hand = instance_find<obj_help_drag>()) hand->part_arrived();
    depth = tar_depth;
    own_mask();
    // The bar closes up: the parts below this one in bar order take the cells above them. A part
    // still flying to its outline keeps its place in that order, so its own landing closes up
    // the cells below where it stands now.
    with<puzzle_part>([&](puzzle_part& o) {
        // When the part in cell 1 lands, those in 2 and 3 become 1 and 2 and their homes rise by
        // one cell_step.
        if (o.arrived || o.pos <= pos) return;
        o.ystart -= cell_step;
        --o.pos;
        // A held or flying part only gets its new numbers; a held one glides to the raised home
        // when released.
        if (!o.busy && !o.md) o.glide(o.xstart, o.ystart, 100);
    });
    if (c) c->part_rested(*this);
}

void puzzle_part::on_draw() {
    if (sprite_exists(spr)) draw_sprite_ext(spr, 0, x, y, spr_image_xscale, spr_image_yscale, 0, 0xFFFFFF, 1);
}

void puzzle_part::on_destroy() {
    if (path_ >= 0) path_delete(path_);
    path_ = -1;
}

// Each frame, drawn or not, so the end does not wait for drawing.
void puzzle_controller::on_end_step() {
    if (bar_hide && bar_width > 0) bar_width -= 10;
}

void puzzle_controller::draw_bar() {
    if (bar_width <= 0) return;
    draw_set_colour(0);
    draw_set_alpha(0.5);
    draw_rectangle(global.view_x, global.view_y, global.view_x + bar_width,
                   global.view_y + global.game_height, false);
    draw_set_alpha(1);
    draw_set_colour(0xFFFFFF);
}
