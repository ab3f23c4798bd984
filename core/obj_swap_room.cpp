/*
 * Covers a room change by drawing both the old and the new picture to the window itself. Event 0
 * captures the screen as a sprite and switches off the automatic drawing of the application
 * surface; on_post_draw then paints one step per frame and raises event 1 when pos reaches 1. The
 * caller must set type before event 0, which reads it. The object is persistent so that it
 * outlives the room it was made in.
 */
#include "core/obj_swap_room.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_draw.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/world.h"

double swap_room_ease(double t) {
    // The clamp keeps the result within 0 to 1. For example 0.25 gives about 0.146 and 0.5 gives
    // 0.5.
    t = std::clamp(t, 0.0, 1.0);
    return (1 - std::cos(M_PI * t)) / 2;
}

namespace {
// One texel's width in texture coordinates: what the blur steps by.
double sprite_texel_width(int spr) {
    int tex;
    float uv[4];
    int w = sprite_get_width(spr);
    if (w <= 0 || !sprite_get_frame_texture(spr, 0, tex, uv)) return 0;
    // The frame may fill only part of its texture: 512 pixels spanning 0.25 to 0.5 give 0.25 /
    // 512, that is 1/2048.
    return (uv[2] - uv[0]) / w;
}
} // namespace

void obj_swap_room::on_create() {
    persistent = true;
    pos = 0;
    type = 0;
    anim_sped = 0.1;
    u_blur_lvl = shader_get_uniform(shd_hrz_blur, "blur_lvl");
    u_pixel_size = shader_get_uniform(shd_hrz_blur, "pixel_size");
}

void obj_swap_room::on_user(int ev) {
    if (ev == 0) {
        if (type == -1) {
            instance_destroy(this);
            return;
        }
        sprite_index = screen_to_sprite();
        pos = 0;
        application_surface_draw_enable(false);
        presentation_off = true;
    } else if (ev == 1) {
        sprite_delete_safe(sprite_index);
        instance_destroy(this);
        give_presentation_back();
    }
}

void obj_swap_room::on_post_draw() {
    if (!presentation_off) return;
    double dw = global.display_w, dh = global.display_h;
    // Centres the display area: a 1920 wide window with a 1440 wide display leaves 240 on each
    // side.
    double dx = (window_get_width() - dw) / 2, dy = (window_get_height() - dh) / 2;
    bool old_exists = sprite_exists(sprite_index);
    if (type != 1) {
        anim_sped = 0.1;
        // Blending is off so the old picture replaces what is there, then on so the new one covers
        // it by pos.
        gpu_set_blendenable(false);
        if (old_exists) draw_sprite_stretched(sprite_index, 0, dx, dy, dw, dh);
        gpu_set_blendenable(true);
        draw_surface_ext(application_surface, dx, dy, 1, 1, 0, 0xFFFFFF, pos);
    } else {
        anim_sped = 0.04;
        draw_clear_alpha(0, 1);
        shader_set(shd_hrz_blur);
        double e = swap_room_ease(pos);
        // The blur is 0 at both ends of the slide and peaks at 20 when e is 0.5.
        shader_set_uniform_f(u_blur_lvl, static_cast<float>(20 * std::sin(M_PI * e)));
        double l = e * dw;
        gpu_set_blendenable(false);
        if (old_exists) {
            shader_set_uniform_f(u_pixel_size, static_cast<float>(sprite_texel_width(sprite_index)));
            draw_sprite_stretched(sprite_index, 0, dx - l, dy, dw, dh);
        }
        int sw = surface_get_width(application_surface);
        shader_set_uniform_f(u_pixel_size, sw > 0 ? 1.0f / sw : 0.0f);
        // The new picture starts where the old one ends, so the two move left as one strip without
        // a gap.
        draw_surface(application_surface, dx + dw - l, dy);
        gpu_set_blendenable(true);
        shader_reset();
    }
    // Ten steps of 0.1 (or 25 of 0.04) end it whatever their sum's rounding.
    pos = std::clamp(pos + anim_sped, 0.0, 1.0);
    if (pos >= 1 - 0.00001) event_user(*this, 1);
}

void obj_swap_room::on_cleanup() { give_presentation_back(); }

void obj_swap_room::give_presentation_back() {
    // The flag lets event 1 and on_cleanup both call this. An instance destroyed midway still
    // turns the automatic drawing back on.
    if (!presentation_off) return;
    presentation_off = false;
    application_surface_draw_enable(true);
}
