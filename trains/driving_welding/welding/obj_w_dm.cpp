/*
 * Shows the crack and records how far the repair has come. repair_stage decides both what on_step
 * counts and what on_draw adds: the weld, then the polish, then the gradual removal of the polish
 * under the sprayer. The visible result builds up on a room-sized surface, and a snapshot sprite
 * taken every 60 steps can restore it if the surface is lost. on_step marks check points under a
 * trigger and, when enough are marked, tells the tool through its own flags and its release
 * method.
 */
#include "trains/driving_welding/welding/obj_w_dm.h"

#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_draw.h"
#include "engine/io/debug.h"
#include "engine/runtime/collision_mask.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "trains/driving_welding/welding/obj_w_ctrl.h"
#include "trains/driving_welding/welding/obj_w_grinder.h"
#include "trains/driving_welding/welding/obj_w_pulver.h"
#include "trains/driving_welding/welding/obj_w_svarka.h"
#include "trains/driving_welding/welding/tool_parts.h"

obj_w_dm* w_dm() { return instance_find<obj_w_dm>(); }

namespace {
// Drawing that takes alpha away only: each destination alpha times (1 - source alpha).
void erase_mode() { gpu_set_blendmode_ext_sepalpha(bm_zero, bm_one, bm_zero, bm_inv_src_alpha); }

// A point counts when it lies under any trigger instance, whichever tool owns it.
bool under_trigger(double px, double py) {
    bool hit = false;
    with<obj_w_trigger>([&](obj_w_trigger& t) { hit = hit || collision_mask_point(t, px, py); });
    return hit;
}
} // namespace

void obj_w_dm::setup(const std::array<int, 3>& pictures, const std::vector<std::array<double, 4>>& points) {
    repair_stage = "svarka";
    spr_schel = pictures[0];
    spr_show = pictures[1];
    spr_shlif = pictures[2];
    col_list = points;
    sprite_index = spr_schel;
    image_xscale = image_yscale = 0.5;
}

void obj_w_dm::on_create() {
    const int s = surface_create(128, 128);
    if (s >= 0) {
        surface_set_target(s);
        draw_clear_alpha(0, 0);
        draw_set_colour(0xFFFFFF);
        // Ten circles are laid over each other, from radius 62 at alpha 0.1 down to radius 53 at
        // alpha 1, which gives an opaque middle with a soft rim.
        for (int k = 1; k <= 10; ++k) {
            const double a = k / 10.0;
            draw_set_alpha(a);
            draw_circle(64, 64, 63 - 10 * a, false);
        }
        draw_set_alpha(1);
        surface_reset_target();
        spr_substract = sprite_create_from_surface(s, 0, 0, 128, 128, 64, 64);
        surface_free(s);
    }
    alarm[0] = 60;
}

int obj_w_dm::welded_count() const { return flagged(2); }
int obj_w_dm::polished_count() const { return flagged(3); }
// field is used as an index without a check; 2 and 3 are the two flags of a check point.
int obj_w_dm::flagged(size_t field) const {
    int n = 0;
    for (const auto& p : col_list)
        n += p[field] != 0;
    return n;
}

void obj_w_dm::on_step() {
    const int n = int(col_list.size());
    if (repair_stage == "svarka") {
        obj_w_svarka* w = instance_find<obj_w_svarka>();
        if (!w || !(w->md || w->lt_hand_alpha > 0.5)) return;
        int count = 0;
        // A point marked in this pass is counted from the next step on, so completion comes one
        // step after the last hit.
        for (auto& p : col_list) {
            if (p[2] == 0) {
                if (under_trigger(p[0], p[1])) p[2] = 1;
            } else {
                ++count;
            }
        }
        // A few points may be missed: with 8 points the seam counts as welded at 7, with 12 points
        // at 10. The welder is not taken from the hand until all of them are marked.
        const int loss = n <= 9 ? 1 : 2;
        if (count + loss >= n && !w->welded) {
            w->welded = true;
            show_debug_message("ЗАВАРЕНО!");
        }
        // Switching mt_enable off also closes this condition, so the forced release happens once.
        if (count >= n && w->mt_enable) {
            w->on_mt_global_release(0);
            w->mt_enable = false;
        }
    } else if (repair_stage == "grinder" && !shlifed) {
        obj_w_grinder* g = instance_find<obj_w_grinder>();
        if (!g || !g->md || !g->col) return;
        int count = 0;
        for (auto& p : col_list) {
            if (p[3] == 0) {
                if (under_trigger(p[0], p[1])) p[3] = 1;
            } else {
                ++count;
            }
        }
        // Unlike welding, polishing allows no missed point. The grinder's flag is set before its
        // release is called, because the release reads it to choose between leaving and flying
        // home.
        if (count == n) {
            shlifed = true;
            show_debug_message("Зашлифовано!");
            g->shlifed = true;
            g->on_mt_global_release(0);
        }
    }
}

// A surface can vanish at any time, for instance when the graphics device is reset. A new one
// starts transparent and gets the last snapshot back, so what was added only to the surface since
// then is missing.
void obj_w_dm::rebuild() {
    if (!surface_exists(surf)) surf = surface_create(room_width, room_height);
    if (surf < 0) return;
    surface_set_target(surf);
    draw_clear_alpha(0, 0);
    if (sprite_exists(spr_bufer)) draw_sprite(spr_bufer, 0, 0, 0);
    surface_reset_target();
}

// tmp is a mask of what to remove. It starts opaque, and the discs and the existing content of
// surf each cut holes into it; the picture is then drawn whole on surf and erased wherever tmp is
// still opaque. Under a disc of alpha 0.5 on an empty surface, tmp drops to 0.5 and half the
// picture stays; the same disc on the next draw leaves tmp at 0.25 and 0.75 of the picture, so
// soft rims harden.
template <class F> void obj_w_dm::reveal(int picture, F&& discs) {
    // A lost surface is only restored in this draw; revealing goes on in the next one.
    if (!surface_exists(surf)) {
        rebuild();
        return;
    }
    const int tmp = surface_create(room_width, room_height);
    if (tmp < 0) return;
    surface_set_target(tmp);
    draw_clear_alpha(0xFFFFFF, 1);
    erase_mode();
    discs();
    draw_surface(surf, 0, 0);
    gpu_set_blendmode(bm_normal);
    surface_reset_target();
    surface_set_target(surf);
    draw_sprite_ext(picture, 0, x, y, 0.5, 0.5, 0, 0xFFFFFF, 1);
    erase_mode();
    draw_surface(tmp, 0, 0);
    gpu_set_blendmode(bm_normal);
    surface_reset_target();
    surface_free(tmp);
}

void obj_w_dm::on_draw() {
    if (sprite_exists(sprite_index)) draw_sprite_ext(sprite_index, 0, x, y, 0.5, 0.5, 0, 0xFFFFFF, 1);
    auto show = [&] {
        if (surface_exists(surf))
            draw_surface(surf, 0, 0);
        else
            rebuild();
    };
    if (repair_stage == "svarka") {
        if (!instance_exists<obj_w_svarka>()) return;
        // All welded points are stamped again on each draw, so the weld comes back after a rebuild
        // even without a recent snapshot.
        reveal(spr_show, [&] {
            for (const auto& p : col_list)
                if (p[2] != 0)
                    draw_sprite_ext(spr_substract, 0, p[0], p[1], welding_scale, welding_scale, 0, 0xFFFFFF,
                                    1);
        });
        show();
    } else if (repair_stage == "grinder") {
        obj_w_grinder* g = instance_find<obj_w_grinder>();
        if (!g) return;
        // Only the grinder's present position is added here, so earlier strokes exist just on the
        // surface and in the snapshot.
        if (g->md && g->col)
            reveal(spr_shlif, [&] {
                draw_sprite_ext(g->spr_col_mask, 0, g->x, g->y, 1, 1, g->image_angle, 0xFFFFFF, 1);
            });
        show();
    } else if (repair_stage == "pulver") {
        obj_w_pulver* p = instance_find<obj_w_pulver>();
        if (!p) return;
        if (surface_exists(surf)) {
            surface_set_target(surf);
            erase_mode();
            // Each draw takes a fifth of the remaining alpha away under the middle of the disc: 1,
            // 0.8, 0.64 and so on.
            draw_sprite_ext(spr_substract, 0, p->x - 150, p->y + 30, 1, 1, 0, 0xFFFFFF, 0.2);
            gpu_set_blendmode(bm_normal);
            surface_reset_target();
        } else if (sprite_exists(spr_bufer)) {
            rebuild();
        } else {
            // With neither surface nor snapshot, the polish picture is put on a fresh surface. The
            // plain sprite is then switched off, because it would still show through where the
            // sprayer erases.
            surf = surface_create(room_width, room_height);
            if (surf >= 0) {
                surface_set_target(surf);
                draw_clear_alpha(0, 0);
                draw_sprite_ext(spr_shlif, 0, x, y, 0.5, 0.5, 0, 0xFFFFFF, 1);
                surface_reset_target();
            }
            sprite_index = -1;
        }
        if (!p->painted && surface_exists(surf)) draw_surface(surf, 0, 0);
    }
}

void obj_w_dm::on_alarm(int n) {
    if (n != 0) return;
    event_user(*this, 1);
    alarm[0] = 60;
}

void obj_w_dm::on_user(int n) {
    if (n != 1 || !surface_exists(surf)) return;
    if (sprite_exists(spr_bufer)) sprite_delete(spr_bufer);
    // The origin at 0, 0 lets rebuild draw the snapshot back without any shift.
    spr_bufer =
        sprite_create_from_surface(surf, 0, 0, surface_get_width(surf), surface_get_height(surf), 0, 0);
}

void obj_w_dm::free_reveal(bool drop_snapshot) {
    if (surface_exists(surf)) surface_free(surf);
    surf = -1;
    if (drop_snapshot && sprite_exists(spr_bufer)) sprite_delete(spr_bufer);
    if (drop_snapshot) spr_bufer = -1;
}

// on_destroy calls this too; the ids are reset to -1, so a second run finds nothing left to free.
void obj_w_dm::on_room_end() {
    free_reveal(true);
    if (sprite_exists(spr_substract)) sprite_delete(spr_substract);
    spr_substract = -1;
    col_list.clear();
}
