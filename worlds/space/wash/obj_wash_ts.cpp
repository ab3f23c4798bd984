/*
 * Bakes the washed suit's outline at creation and derives from it the points to foam and two
 * picture layers, dirt and soap. The layers are not redrawn afterwards: the brush moves dirt_x and
 * soap_xa, the edges of the windows through which on_draw shows them. The foam comes in through
 * prog_set, which marks points under a mask and hands a point's place over in xxx and yyy to user
 * event 0, where the liquid bubbles are made. The end of the "action" animation destroys the suit
 * and starts the next game.
 */
#include "worlds/space/wash/obj_wash_ts.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/pose_box.h"
#include "core/sprite_loading.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/sprite_mask.h"
#include "engine/gfx/surface.h"
#include "engine/physics/liquid.h"
#include "engine/runtime/collision_mask.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/builtin_sprites.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/wash/obj_wash_controll.h"
#include "worlds/space/wash/wash_tools.h"

namespace {
constexpr double shift_down = 15; // the suit moves down by this once its grids stand

// The grid points of the picture's box (its top-left at the room's origin) that its mask covers.
std::vector<WashPoint> grid(Instance& self, int spr, double step, double dy) {
    // The mask test reads the sprite self wears at the moment, so sprite_index must already be
    // spr. dy is added after the test: a point is stored where the suit will stand, not where it
    // was tested.
    std::vector<WashPoint> out;
    if (!sprite_exists(spr)) return out;
    const double w = sprite_get_width(spr), h = sprite_get_height(spr);
    const double left = self.x - sprite_get_xoffset(spr), top = self.y - sprite_get_yoffset(spr);
    // A picture 1024 wide gives 43 columns at step 24 (42.67 rounded), the last at 1008, and 13 at
    // step 80, the last at 960.
    const int cols = static_cast<int>(std::lround(w / step)), rows = static_cast<int>(std::lround(h / step));
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j) {
            const double px = left + step * i, py = top + step * j;
            if (collision_mask_point(self, px, py)) out.push_back({px, py + dy, 0});
        }
    return out;
}

// Multiplies what the target holds by the silhouette's alpha (only the alpha when colour is off).
void cut_to(int silhouette, double x, double y) {
    // Source times zero plus target times source alpha: a target value of 0.8 under silhouette
    // alpha 0.5 becomes 0.4, and under a clear pixel 0.
    gpu_set_blendmode_ext(bm_zero, bm_src_alpha);
    if (sprite_exists(silhouette)) draw_sprite(silhouette, 0, x, y);
    gpu_set_blendmode(bm_normal);
}

// The layer through the window from left to right, drawn only where the suit can be: the rest of
// its canvas is clear, and the cut-out shader costs every pixel it is given.
void window(int spr, const std::array<double, 4>& box, double left, double right, double x, double y,
            double alpha) {
    if (!sprite_exists(spr)) return;
    const double ox = x - sprite_get_xoffset(spr), oy = y - sprite_get_yoffset(spr);
    // left and right are room positions while box is in layer pixels, hence the subtraction. With
    // ox 0, a box from 200 to 800 and a window from 0 to 500, columns 200 to 500 are drawn.
    // Rounding outwards keeps the column a fractional edge cuts through.
    const double l = std::max(box[0], std::floor(left - ox)), r = std::min(box[2], std::ceil(right - ox));
    if (r <= l) return;
    shader_set(shd_rectCutOutSmooth);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOutSmooth, "v_rect"), static_cast<float>(left), 0.f,
                         static_cast<float>(right), 575.f);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOutSmooth, "f_border"), 20.f);
    draw_sprite_part_ext(spr, 0, l, box[1], r - l, box[3] - box[1], ox + l, oy + box[1], 1, 1, 0xFFFFFF,
                         alpha);
    shader_reset();
}
constexpr double contour_h = 420; // the contour picture's height; its origin is its centre
} // namespace

void obj_wash_ts::on_create() {
    depth = -10;
    physics_particle_set_radius(1);
    physics_particle_set_max_count(50000);
    physics_particle_set_density(0);
    physics_particle_set_damping(0);
    auto* c = wash_ctrl();
    transport = c ? c->transport : "";
    const std::string t = transport;
    sprite_index = loadSprite("games/space/transport/" + t + "/" + t + "_kontur.png", "spr_contour");
    // The contour serves just to set the height: its bottom comes to rest at 495, or y becomes 495
    // - 210 = 285 without the picture. This has to precede the surfaces below, which are drawn in
    // room positions.
    if (sprite_is_placeholder(sprite_index))
        y = 495 - contour_h / 2.0; // the suit stands where its contour's bottom would have put it
    else if (sprite_exists(sprite_index))
        y += 495 - bbox().bottom;

    // The silhouette: the suit's first "action" pose without its faint pixels.
    const int garage = loadSprite("games/space/garage/" + t + ".json", "spr_garage_ts");
    sprite_index = garage;
    image_speed = 0;
    if (SkeletonInstance* sk = skeleton()) sk->set_animation("action");
    int silhouette = -1;
    if (const int surf = surface_create(1024, 1024); surf >= 0) {
        surface_set_target(surf);
        draw_clear_alpha(0, 0);
        gpu_set_alphatestenable(true);
        gpu_set_alphatestref(160);
        if (sprite_exists(garage)) draw_self();
        gpu_set_alphatestenable(false);
        surface_reset_target();
        // One is added to the far edges because they are open. The bottom stops at 575, the height
        // of the layers, although the silhouette's surface is 1024 high.
        if (std::array<double, 4> b; surface_alpha_box(surf, 0, b))
            layer_box = {std::max(0.0, b[0]), std::max(0.0, b[1]), std::min(1024.0, b[2] + 1),
                         std::min(575.0, b[3] + 1)};
        silhouette = sprite_create_from_surface(surf, 0, 0, 1024, 1024, x, y);
        surface_free(surf);
    }
    if (silhouette >= 0) {
        sprite_collision_mask(silhouette, SpriteMask::precise);
        sprite_mask_alpha(silhouette, 20);
    }
    // The silhouette is worn while the grids are taken, as the mask test needs it. The fine points
    // get the 15 pixel shift now; the coarse ones do not, because their splats are baked into a
    // layer that later moves down with the suit.
    sprite_index = silhouette;
    llist = grid(*this, silhouette, 24, shift_down);
    llist_big = grid(*this, silhouette, 80, 0);

    // Dirt: splats at the coarse points, summed in alpha only and cut to the outline.
    if (const int surf = surface_create(1024, 575); surf >= 0) {
        surface_set_target(surf);
        // Brown is laid down with alpha 0 and colour writes then go off, so the splats change
        // alpha alone: overlaps grow more opaque, up to 1, but keep this one colour.
        draw_clear_alpha(make_colour_rgb(51, 31, 13), 0);
        gpu_set_colorwriteenable(false, false, false, true);
        gpu_set_blendmode_ext(bm_one, bm_one);
        const int splat = builtin_sprite("spr_dirt", 4);
        for (const WashPoint& p : llist_big)
            draw_sprite_ext(splat, irandom(3), p.x, p.y, 0.5, 0.5, 0, 0xFFFFFF, 1);
        cut_to(silhouette, x, y);
        // Colour writes are shared draw state; left off, the soap layer below would get no colour.
        gpu_set_colorwriteenable(true, true, true, true);
        surface_reset_target();
        dirt = sprite_create_from_surface(surf, 0, 0, 1024, 575, x, y);
        surface_free(surf);
    }
    // Soap: the foam picture cut to the outline.
    if (const int surf = surface_create(1024, 575); surf >= 0) {
        surface_set_target(surf);
        draw_clear_alpha(0, 0);
        draw_sprite_ext(builtin_sprite("spr_foam"), 0, x, y, 1, 1, 0, 0xFFFFFF, 1);
        cut_to(silhouette, x, y);
        surface_reset_target();
        soap = sprite_create_from_surface(surf, 0, 0, 1024, 575, x, y);
        surface_free(surf);
    }
    // Dirt's window now runs from 0 to 1024 and soap's from 1024 to 1024, so the suit starts fully
    // dirty and without soap.
    dirt_x = soap_xa = pos = 1024;
    if (silhouette >= 0) sprite_delete(silhouette);
    sprite_index = garage;
    image_speed = 1;
    if (SkeletonInstance* sk = skeleton()) sk->set_animation("__setup");
    // This must follow the baking: both layers took the old x and y as origin, so drawing them at
    // the new y lowers them by 15, in line with the fine points already shifted.
    y += shift_down;
}

void obj_wash_ts::on_draw() {
    if (sprite_exists(sprite_index)) draw_self();
    window(dirt, layer_box, 0, dirt_x, x, y, 0.7);
    if (instance_exists<obj_shetka>()) window(soap, layer_box, soap_xa, 1024, x, y, 0.6);
    if (instance_exists<obj_gwash_pistol>()) window(dirt, layer_box, 0, dirt_x, x, y, 0.7);
    const int bubble = builtin_sprite("spr_g2_buble");
    if (sprite_exists(bubble)) physics_particle_draw_ext(bubble, 0, 0.3, 0.3, 0, 0xFFFFFF, 0.9);
}

void obj_wash_ts::on_user(int n) {
    if (n == 0) {
        // Four bubbles start at rest and a fifth with a speed of 1 to 5 along y, scattered by up
        // to 13 pixels on both axes.
        auto jitter = [] { return irandom_range(-13, 13); };
        for (int i = 0; i < 4; ++i)
            physics_particle_create(xxx + jitter(), yyy + jitter(), 0, 0);
        const double bx = xxx + jitter(), by = yyy + jitter();
        physics_particle_create(bx, by, 0, irandom_range(1, 5));
    } else if (n == 1) {
        instance_destroy(this);
        next_space_game();
    }
}

void obj_wash_ts::on_animation_end(const std::string& anim) {
    // The "action" pose set in on_create does not get here: "__setup" replaces it within the same
    // call.
    if (anim == "action") event_user(*this, 1);
}

void obj_wash_ts::on_destroy() {
    if (dirt >= 0) sprite_delete(dirt);
    if (soap >= 0) sprite_delete(soap);
    dirt = soap = -1;
}

// Points marked by this very call are not in the result: with 4 of 10 marked and 3 more under the
// mask it returns 4, and the next call 7. A caller's threshold is therefore met one call late.
int prog_set(Instance& self, std::vector<WashPoint>& list, bool mode) {
    auto* ts = instance_find<obj_wash_ts>();
    int count = 0;
    for (WashPoint& p : list) {
        if (p.mark == 1) {
            ++count;
            continue;
        }
        if (!collision_mask_point(self, p.x, p.y)) continue;
        if (ts) {
            ts->xxx = p.x;
            ts->yyy = p.y;
        }
        if (mode) {
            // From the first foamed point on, a new hint hand destroys itself in its on_create.
            global.help_destr = true;
            if (ts) event_user(*ts, 0);
        }
        p = {p.x, p.y, 1};
    }
    return count;
}
