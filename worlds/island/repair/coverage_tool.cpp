/*
 * Lets a held or demonstrated tool uncover a layer with a brush and measures how much of a picture
 * it has passed over. Two surfaces carry the work: surf is a mask that starts white and loses what
 * the brush touches, and surf_2 is the covering minus that mask, so the covering shows where the
 * tool has been. tool_create() lays out the samples and makes the surfaces, and on_draw() then
 * counts and stamps. Once enough samples are covered, alarm 0 leads to finish_step(), which bakes
 * the result, and on_step() hands over after the tool has glided out to the right.
 */
#include "worlds/island/repair/coverage_tool.h"

#include <algorithm>
#include <cmath>

#include "core/dlog.h"
#include "core/global.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_draw.h"
#include "engine/motion/path.h"
#include "engine/platform/platform.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_hnd.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/repair/obj_weld_wire.h"
#include "worlds/island/repair/repair_curves.h"
#include "worlds/island/repair/repair_window.h"

namespace {
int brush() { return scr_load_sprite("spr_brush_circ", "repair/spr_brush_circ.png"); }
} // namespace

int grid_picture(std::initializer_list<int> pictures) {
    for (int spr : pictures)
        if (sprite_exists(spr) && !sprite_is_placeholder(spr)) return spr;
    return pictures.size() ? *pictures.begin() : -1;
}

repair_window* coverage_tool::host_window() const { return instance_get_as<repair_window>(host); }

int coverage_tool::brush_sprite() const { return brush(); }

// Wears the grid picture for a moment, at its place and angle, so that bbox() and
// instance_point_hit() test that picture; then it puts on the tool's own sprite and returns to the
// saved position. The samples must be taken before the tool's scale and angle are set, or they
// would fit another shape.
void coverage_tool::tool_create(const char* name, const char* file, double scale, double angle, int grid_spr,
                                double gx, double gy, double gangle) {
    const double cx = x, cy = y;
    if (sprite_exists(grid_spr)) {
        // The grid: every 20 px of the picture's box that lies on its precise mask.
        sprite_index = grid_spr;
        x = gx;
        y = gy;
        image_angle = gangle;
        const BBox b = bbox();
        for (double px = b.left; px < b.right; px += 20)
            for (double py = b.top; py < b.bottom; py += 20)
                if (instance_point_hit(*this, px, py, true)) gr_list.push_back({px, py});
        // count() tests one sample in three, so the shuffle spreads the tested third at random
        // over the picture.
        array_shuffle(gr_list);
        array_shuffle(gr_list);
    }
    sprite_index = scr_load_sprite(name, file);
    image_xscale = image_yscale = scale;
    image_angle = angle;
    x = prev_x = cx;
    y = prev_y = cy;
    bob = 0;
    surfaces();
}

// When either surface is gone both are made again, since surf_2 is derived from surf. The mask
// comes back from the snapshot in surf_spr, or as plain white when there is none, meaning nothing
// is uncovered yet. If a creation fails, on_draw() skips the frame and the next call frees the
// surface that was made.
bool coverage_tool::surfaces() {
    if (surface_exists(surf) && surface_exists(surf_2)) return true;
    if (surface_exists(surf)) surface_free(surf);
    if (surface_exists(surf_2)) surface_free(surf_2);
    surf = surface_create(surf_w, surf_h);
    surf_2 = surface_create(surf_w, surf_h);
    if (surf < 0 || surf_2 < 0) return false;
    surface_set_target(surf);
    if (sprite_exists(surf_spr)) {
        draw_clear_alpha(0, 0);
        draw_sprite(surf_spr, 0, 0, 0);
    } else {
        draw_clear_alpha(0xFFFFFF, 1);
    }
    surface_reset_target();
    recompose();
    if (sprite_exists(surf_spr)) {
        // Partly covered pixels keep their colour, and the mask loses what the layer shows.
        surface_set_target(surf_2);
        gpu_set_colorwriteenable(true, true, true, false);
        draw_covering();
        gpu_set_colorwriteenable(true, true, true, true);
        surface_reset_target();
        surface_set_target(surf);
        gpu_set_blendmode(bm_subtract);
        shader_set(shd_colf);
        draw_surface_ext(surf_2, 0, 0, 1, 1, 0, 0xFFFFFF, 1);
        shader_reset();
        gpu_set_blendmode(bm_normal);
        surface_reset_target();
    }
    return true;
}

// Subtracting the mask wipes the covering wherever the mask is still white. surf_2 does not follow
// surf by itself, so this has to run after a stamp.
void coverage_tool::recompose() {
    surface_set_target(surf_2);
    draw_clear_alpha(0, 0);
    draw_covering();
    gpu_set_blendmode(bm_subtract);
    draw_surface(surf, 0, 0);
    gpu_set_blendmode(bm_normal);
    surface_reset_target();
}

// Steps by 3 from index 0 just as count() does; both loops must visit the same samples.
int coverage_tool::covered_count() const {
    int n = 0;
    for (size_t i = 0; i < gr_list.size(); i += 3)
        n += gr_list[i].covered ? 3 : 0;
    return n;
}

void coverage_tool::stamp(double hx, double hy) {
    surface_set_target(surf);
    gpu_set_blendmode(bm_subtract);
    shader_set(shd_colf);
    draw_sprite_ext(brush_sprite(), 0, hx, hy, brush_scale, brush_scale, 0, 0xFFFFFF, 1);
    shader_reset();
    gpu_set_blendmode(bm_normal);
    surface_reset_target();
    recompose();
}

void coverage_tool::count() {
    const double hx = x + hot_dx, hy = y + hot_dy;
    bool active = false;
    for (size_t i = 0; i < gr_list.size(); i += 3) {
        CoverSample& s = gr_list[i];
        // A sample covered earlier still sets active, so on_active() reports contact with the
        // picture, not fresh progress.
        if (std::hypot(s.x - hx, s.y - hy) > radius) continue;
        s.covered = true;
        active = true;
    }
    on_active(active);
    stamp(hx, hy);
    // With 100 samples, 34 are tested: 27 covered ones count as 81 and pass the limit of 80, while
    // 26 count as 78 and do not. An empty list passes at the first counting frame. The new xstart
    // beyond the right edge makes on_end_step() glide the tool out once it is let go.
    if (!done && covered_count() >= 0.8 * gr_list.size()) {
        done = true;
        alarm[0] = 180;
        xstart = global.view_x_2 + 100;
    }
}

void coverage_tool::draw_layers() { draw_surface(surf_2, 0, 0); }

void coverage_tool::on_draw() {
    if (!surfaces()) return;
    const bool moved = x != prev_x || y != prev_y;
    if (mt_enable && (md || amd) && counts(moved)) count();
    prev_x = x;
    prev_y = y;
    draw_layers();
    if (auto* c = instance_get_as<obj_weld_wire>(my_wire)) c->draw_cable(c->image_alpha);
    shader_set(shd_rectCutOut);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOut, "v_rect"), 50, 20, room_width - 50,
                         room_height - 20);
    draw_self();
    shader_reset();
}

void coverage_tool::on_step() {
    if (md && platform().device().app_paused() && alarm[7] <= 0) alarm[7] = 1;
    // mt_enable is cleared by finish_step(), so the hand-over cannot overtake the bake.
    if (!md && !finished && done && !mt_enable && x >= global.view_x_2 + 50) hand_over();
}

void coverage_tool::clamp_held() {
    x = std::clamp(mt_mouse_x + grab_dx, 100.0, room_width - 100.0);
    y = mt_mouse_y + grab_dy;
    // With global.ad at 0.5 or more the upper limit moves from 100 to 200 as x falls from 500 to
    // 400; at x 450 it is 150.
    const double top = global.ad >= 0.5 ? 100 + std::clamp(500 - x, 0.0, 100.0) : 100;
    y = std::clamp(y, top, room_height - 100.0);
}

void coverage_tool::on_end_step() {
    if (destroyed()) return;
    if (md) {
        clamp_held();
    } else if (path_index < 0) {
        x = lerp(x, xstart, done ? 0.2 : 0.3);
        // The snap makes the exact comparison below come true, which starts the bobbing.
        if (std::fabs(x - xstart) < 3) x = xstart;
        y = lerp(y, ystart + 15 * repair_bob_curve(bob), 0.3);
        if (x == xstart) {
            bob += 0.01;
            if (bob > 1) bob = 0;
        } else {
            bob = lerp(bob, 0, 0.3);
        }
    }
    if (auto* c = instance_get_as<obj_weld_wire>(my_wire)) {
        c->x = x + cable_sx;
        c->y = y + cable_sy;
        c->x1 = x + cable_c1x;
        c->y1 = y + cable_c1y;
        // With xstart 820 the offset is 600 at x 820 and 750 at x 410. An xstart of 0 would divide
        // by zero, so it takes 600.
        c->x2 = x + lerp(900, 600, xstart != 0 ? x / xstart : 1);
        c->y2 = y + cable_c2y;
        c->depth = depth + 1;
        c->image_alpha = image_alpha;
    }
}

void coverage_tool::on_alarm(int n) {
    if (n == 0) {
        finish_step();
    } else if (n == 1) {
        event_user(*this, 2);
        alarm[1] = 60;
    } else if (n == 7) {
        event_user(*this, 14);
    }
}

// Releasing a tool that is still held sets alarm 0 again, because done is set; the cleared
// mt_enable makes that second run return. The release comes first so that the tool is silent and
// its mask snapshotted before the bake.
void coverage_tool::finish_step() {
    if (!mt_enable) return;
    event_user(*this, 14);
    mt_enable = false;
    if (!bake()) dlog("repair: no layer to bake the tool's work into");
    on_finish();
    dlog(done_line);
}

void coverage_tool::grab_look() {
    if (SkeletonInstance* s = skeleton()) s->set_animation(grab_anim);
}

void coverage_tool::on_user(int n) {
    repair_window* win = host_window();
    if (n == 15) {
        if (image_alpha <= 0 || md || !mt_enable) return;
        // A grab during a demonstration takes over from it, so the path must end or it would go on
        // steering the tool.
        if (amd) {
            amd = false;
            if (path_index >= 0) path_end(*this);
        }
        md = true;
        grab_dx = x - mt_mouse_x;
        grab_dy = y - mt_mouse_y;
        grab_look();
        on_grab_sound();
        alarm[1] = 60;
        if (win) {
            win->alarm[1] = 60;
            win->alarm[4] = -1;
        }
        with<obj_hnd>([](obj_hnd& h) { event_user(h, 0); });
    } else if (n == 14) {
        // Room start and any global release also end up here, so a tool that is neither held nor
        // demonstrated must be left alone.
        if (!md && !amd) return;
        md = amd = false;
        if (path_index >= 0) path_end(*this);
        if (SkeletonInstance* s = skeleton()) s->set_animation(release_anim);
        silence();
        event_user(*this, 2);
        alarm[1] = -1;
        if (done)
            alarm[0] = 1;
        else if (win)
            event_user(*win, 4);
    } else if (n == 2) {
        repair_snapshot(snapshot_surface(), surf_spr);
    } else if (n == 3) {
        surfaces();
    }
}

// The gesture points are offsets from where the hand stands now. Setting amd lets on_draw() count
// and stamp as if the tool were held, so the demonstration does real work.
void coverage_tool::demonstrate(obj_hnd& hand) {
    const int p = path_add();
    path_set_closed(p, false);
    for (auto [dx, dy] : gesture)
        path_add_point(p, hand.x + dx, hand.y + dy, 50);
    hand.path = p;
    hand.drug_obj = id;
    hand.change_drug_depth = false;
    path_start(hand, p, obj_hnd::drag_speed, 0, true);
    amd = true;
    demo_start();
}

void coverage_tool::on_destroy() {
    if (surface_exists(surf)) surface_free(surf);
    if (surface_exists(surf_2)) surface_free(surf_2);
    if (sprite_exists(surf_spr)) sprite_delete(surf_spr);
    silence();
}
