/*
 * Makes a small blurred copy of the screen as a sprite, and draws soft shadows with the same
 * shader. The copy is shrunk into one surface, blurred sideways into a second and downwards back
 * into the first, which becomes the sprite.
 */
#include "worlds/island/repair/blur_back.h"

#include "core/global.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_draw.h"

namespace {
// Made on first need and freed after each blur, so none stays between windows.
int& blur_surf(int n) {
    static int s[2] = {-1, -1};
    return s[n];
}

void ready(int n, int w, int h) {
    int& s = blur_surf(n);
    if (!surface_exists(s))
        s = surface_create(w, h);
    else if (surface_get_width(s) != w || surface_get_height(s) != h)
        surface_resize(s, w, h);
}

void pass(int from, int to, float dx, float dy) {
    const int shd = repair_shader("shd_blur_5");
    surface_set_target(to);
    draw_clear_alpha(0xFFFFFF, 1);
    shader_set(shd);
    shader_set_uniform_f(shader_get_uniform(shd, "v_ps"), dx, dy);
    draw_surface(from, 0, 0);
    shader_reset();
    surface_reset_target();
}
} // namespace

// The shader folder is added once, before the first lookup, so shaders are to be fetched through
// here.
int repair_shader(const char* name) {
    static bool added = false;
    if (!added) {
        added = true;
        gfx_add_shader_dir(GAME_ISLAND_SHADER_DIR);
    }
    return shader_find(name);
}

// Returns -1 without a usable screen surface or width; otherwise the caller owns the sprite.
// Height keeps the screen's shape: width 256 from 1920 x 1080 gives 144, and at least 1.
int get_blur_back(int width) {
    if (!surface_exists(application_surface)) return -1;
    const int sw = surface_get_width(application_surface), sh = surface_get_height(application_surface);
    if (sw <= 0 || sh <= 0 || width <= 0) return -1;
    const int w = width, h = std::max(1, w * sh / sw);
    ready(0, w, h);
    ready(1, w, h);
    surface_set_target(blur_surf(0));
    draw_clear_alpha(0xFFFFFF, 1);
    gpu_set_blendenable(false);
    // The clear above has already made the surface opaque; with alpha writes off, the screen's own
    // alpha cannot make the copy see-through.
    gpu_set_colorwriteenable(true, true, true, false);
    draw_surface_stretched(application_surface, 0, 0, w, h);
    surface_reset_target();
    pass(blur_surf(0), blur_surf(1), 1.0f / w, 0);
    pass(blur_surf(1), blur_surf(0), 0, 1.0f / h);
    gpu_set_blendenable(true);
    gpu_set_colorwriteenable(true, true, true, true);
    const int spr = sprite_create_from_surface(blur_surf(0), 0, 0, w, h, 0, 0);
    for (int n = 0; n < 2; ++n) {
        surface_free(blur_surf(n));
        blur_surf(n) = -1;
    }
    return spr;
}

// Draws the silhouette in black, 10 px right and down, blurred sideways only.
void draw_soft_shadow(int silhouette, int w, double alpha) {
    const int blur = repair_shader("shd_blur_5");
    shader_set(blur);
    shader_set_uniform_f(shader_get_uniform(blur, "v_ps"), 1.0f / w, 0);
    shader_set_uniform_f(shader_get_uniform(blur, "f_rad"), 4);
    draw_sprite_ext(silhouette, 0, 10, 10, 1, 1, 0, 0x000000, alpha);
    shader_reset();
}
