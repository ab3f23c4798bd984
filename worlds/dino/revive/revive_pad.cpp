// The pad whose screen the stylus wears away, and the stylus in its box.
#include <algorithm>
#include <cmath>

#include "core/expected_size.h"
#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/gfx_api.h"
#include "engine/gfx/mask_draw.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/revive/obj_dino_revive_controll.h"
#include "worlds/dino/revive/revive_parts.h"

namespace {
const std::string folder = "games/dino/game_revive/";
constexpr double sweep_radius = 70, box_end = 945;

// Null when there is no controller or its id no longer names the bones, so callers must check.
obj_dino_revive* bones() {
    auto* c = revive_controller();
    return c ? instance_get_as<obj_dino_revive>(c->bones) : nullptr;
}
obj_revive_pad* the_pad() {
    auto* c = revive_controller();
    return c ? instance_get_as<obj_revive_pad>(c->pad) : nullptr;
}
} // namespace

void obj_revive_pad::on_create() {
    mtObj::on_create();
    spr_frame = loadSprite(folder + "pad_frame.png", "spr_pad_frame");
    spr_screen = loadSprite(folder + "pad.png", "spr_pad");
    sprite_index = spr_frame;
    expect_sprite_size(*this, 820, 560); // the frame's size: a press on the pad takes the stylus
}

void obj_revive_pad::on_step() {
    // Keeps marks that were never drawn from piling up; the list holds at most this step's tip.
    rubs.clear();
    auto* p = instance_get_as<obj_revive_pen>(pen);
    auto* b = bones();
    if (p && p->rubbing()) {
        double tx = 0, ty = 0;
        p->tip(tx, ty);
        // Turns the tip from room coordinates into mask coordinates, measured from the mask's top
        // left corner. With a screen picture of 773 by 511, a tip at the pad's centre lands at
        // 386.5, 255.5.
        rubs.emplace_back(tx - x + sprite_get_width(spr_screen) / 2.0,
                          ty - y + sprite_get_height(spr_screen) / 2.0);
        // Progress is counted on the bones' grid, not on the mask's pixels. The visible wear and
        // the finish are separate, so a change to the circle's size needs a look at sweep_radius
        // too.
        if (b) b->grid.sweep(tx, ty, sweep_radius);
    }
    // clean_stop makes the finish happen once. A grid that is empty from the start finishes on the
    // first step.
    if (b && b->grid.left() == 0 && !clean_stop) {
        clean_stop = lvl_end = true;
        mt_enable = false;
        clean_check = false;
        // Bones with no point at all are done before the stylus exists.
        if (p) {
            // Takes the stylus out of the child's or the hint hand's grip, so nothing rubs during
            // the fade.
            p->md = p->amd = false;
            p->mt_enable = false;
            if (p->stilus_snd >= 0) audio_sound_gain(p->stilus_snd, 0, 50);
        }
        if (auto* c = revive_controller()) c->stage = 1;
    }
    if (!clean_check) {
        alpha -= 0.05;
        // The screen fades in 20 steps of 0.05; the tolerance absorbs their rounding. Setting
        // clean_check again then stops this block, so the arm is sent up once.
        if (alpha <= 1e-9) {
            alpha = 0;
            clean_check = true;
            snd(sound_asset("gc_lab_up"));
            auto* c = revive_controller();
            if (auto* arm = c ? instance_get_as<obj_robo_hand>(c->arm) : nullptr) arm->play("move_up");
        }
    }
}

void obj_revive_pad::on_draw() {
    draw_sprite(spr_frame, 0, x, y);
    // Made whole again when lost: the screen shows again, swept points stay swept.
    if (!surface_exists(mask_surf)) {
        mask_surf = surface_create(mask_w, mask_h);
        // A new surface has no defined content, so it is filled with opaque white before any mark
        // is cut.
        if (surface_set_target(mask_surf)) {
            draw_clear_alpha(0xFFFFFF, 1);
            surface_reset_target();
        }
    }
    if (!rubs.empty() && surface_set_target(mask_surf)) {
        // Subtracting the circle cuts a hole that stays in the surface, so each frame adds only
        // the new marks. The blend mode is global and must be put back before anything else draws.
        gpu_set_blendmode(bm_subtract);
        for (auto [mx, my] : rubs)
            draw_sprite(builtin_sprite("spr_circle_mask"), 0, mx, my);
        gpu_set_blendmode(bm_normal);
        surface_reset_target();
        rubs.clear();
    }
    draw_sprite_masked(spr_screen, 0, x, y, mask_surf, alpha);
}

void obj_revive_pad::on_mt_press(int dev) {
    // Passes the press on, so the child can take the stylus by touching anywhere on the pad.
    // Before the stylus exists nothing happens.
    if (Instance* p = instance_get(pen)) p->on_mt_press(dev);
}

void obj_revive_pad::on_cleanup() {
    if (surface_exists(mask_surf)) surface_free(mask_surf);
    mask_surf = -1;
}

void obj_revive_pen::on_create() {
    mtObj::on_create();
    mt_global = true;
    sprite_index = loadSprite(folder + "pen_0.png", "spr_pen_0");
    spr_box = loadSprite(folder + "pen_box.png", "spr_pen_box");
    base_x = x;
    base_y = y;
    last_x = x;
    last_y = y;
    stilus_snd = snd(sound_asset("gc_lab_stilus"), true);
    // The loop runs from the start but silent; on_step raises its volume with the movement.
    if (stilus_snd >= 0) audio_sound_gain(stilus_snd, 0, 0);
    dino_send("2_stilus_appeared");
}

void obj_revive_pen::tip(double& tx, double& ty) const {
    const double h = sprite_get_height(sprite_index) / 2.0;
    // The tip lies half the picture's height from the centre, straight up at angle 0. At 30
    // degrees with a half height of 100 it is 50 px left and about 87 px up.
    tx = x - h * dsin(image_angle);
    ty = y - h * dcos(image_angle);
}

bool obj_revive_pen::rubbing() const {
    auto* pad = the_pad();
    // Held by the child or the hint hand, out of its box and in front of the pad: a smaller depth
    // is nearer the viewer.
    return (md || amd) && free && pad && depth < pad->depth;
}

void obj_revive_pen::follow_pad(const obj_revive_pad& pad) {
    base_y = pad.y + 40;
    ystart = pad.y + 40;
    // While the arm carries the pad the stylus rides along and any hold is dropped.
    if (pad.lvl_start || pad.lvl_end) {
        y = pad.y + 40;
        md = amd = false;
        return;
    }
    // From 816, where the arm leaves it, the box needs nine steps of up to 15 px to reach 945.
    // Until then x and y are forced to the box, so an early press cannot pull the stylus away.
    base_x = std::min(base_x + 15, box_end);
    xstart = base_x;
    if (base_x < box_end) {
        x = xstart;
        y = ystart;
    } else if (!free) {
        free = true;
        // Brings the stylus from behind the pad to the front, which rubbing() also requires.
        depth = pad.depth - 1;
    }
}

void obj_revive_pen::on_step() {
    if (md) {
        // The held stylus covers 30% of the way each step, at most 40 px on each axis. The goal is
        // right of and below the pointer because the tilted tip points up and left.
        x += clamp((mt_mouse_x + 30 - x) * 0.3, -40, 40);
        y += clamp((mt_mouse_y + 70 - y) * 0.3, -40, 40);
    } else if (!amd) {
        x += (xstart - x) * 0.3;
        y += (ystart - y) * 0.3;
    }
    // Runs after the movement above so that the box's position wins, and before the view limits so
    // that they have the last word.
    if (auto* pad = the_pad()) follow_pad(*pad);
    // Inside the view, the bottom up to 220 px below it.
    BBox b = bbox();
    if (b.top < global.view_y) y += global.view_y - b.top;
    if (b.bottom > global.view_y2 + 220) y -= b.bottom - (global.view_y2 + 220);
    if (b.left < global.view_x) x += global.view_x - b.left;
    if (b.right > global.view_x2) x -= b.right - global.view_x2;
    // The shifts above moved the stylus, so its box is measured again before the banner test.
    b = bbox();
    const double banner_bottom = global.view_y + global.banner_h;
    if (platform().ads().banner_on_display() && b.left < global.view_x + global.banner_w &&
        b.top < banner_bottom)
        y += banner_bottom - b.top;
    double gain = 0;
    if (md || amd) {
        image_angle += (30 - image_angle) * 0.4;
        // Each axis gives half the volume, full at 7 px in a step: a purely sideways stroke
        // reaches 0.5 at most.
        gain = (std::min(std::abs(x - last_x) / 7, 1.0) + std::min(std::abs(y - last_y) / 7, 1.0)) / 2;
    } else {
        image_angle += (0 - image_angle) * 0.4;
    }
    if (stilus_snd >= 0) audio_sound_gain(stilus_snd, gain, 50);
    last_x = x;
    last_y = y;
}

void obj_revive_pen::on_draw() {
    draw_sprite_ext(spr_box, 0, base_x, base_y, -1, 1, 0, 0xFFFFFF, 1);
    draw_self();
}

void obj_revive_pen::on_mt_press(int dev) {
    if (md) return;
    md = true;
    if (auto* c = revive_controller()) c->stop_helper();
    if (!anl_first_taken) {
        anl_first_taken = true;
        dino_send("3_stilus_taken");
    }
}

void obj_revive_pen::on_mt_global_release(int dev) {
    // Any release ends the hint hand's hold, but only one that ends the child's own hold is
    // counted and schedules a hint.
    amd = false;
    if (!md) return;
    md = false;
    if (auto* b = bones()) ++b->slitus_released_count;
    if (auto* c = revive_controller()) c->start_helper();
}

void obj_revive_pen::on_destroy() {
    if (stilus_snd >= 0) audio_stop_sound(stilus_snd);
}
