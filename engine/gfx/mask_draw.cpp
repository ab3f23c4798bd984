/*
 * Draws a sprite frame through a mask surface by switching to a masking shader, feeding it the
 * frame's page rectangle and a size ratio, then restoring the shader that was set before.
 */
#include "engine/gfx/mask_draw.h"

#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"

void draw_sprite_masked(int spr, int frame, double x, double y, int mask, double alpha) {
    if (!surface_exists(mask) || !sprite_exists(spr)) return;
    int tex = -1;
    float uv[4];
    if (!sprite_get_frame_texture(spr, frame, tex, uv)) return;
    const int mw = surface_get_width(mask), mh = surface_get_height(mask);
    if (mw < 1 || mh < 1) return;
    const int prev = shader_current();
    shader_set(shd_inv_alpha);
    shader_set_uniform_f(shader_get_uniform(shd_inv_alpha, "v_uvs"), uv[0], uv[1], uv[2], uv[3]);
    // A 64 pixel wide sprite under a 128 pixel wide mask gives 0.5: the picture spans half the
    // mask.
    shader_set_uniform_f(shader_get_uniform(shd_inv_alpha, "v_scale"),
                         static_cast<float>(sprite_get_width(spr)) / mw,
                         static_cast<float>(sprite_get_height(spr)) / mh);
    texture_set_stage(shader_get_sampler_index(shd_inv_alpha, "s_tex"), surface_get_texture(mask));
    draw_sprite_ext(spr, frame, x, y, 1, 1, 0, 0xFFFFFF, alpha);
    // -1 stands for the default program, which shader_set cannot take.
    if (prev >= 0)
        shader_set(prev);
    else
        shader_reset();
}
