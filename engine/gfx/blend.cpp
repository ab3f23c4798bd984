/*
 * Turns blend mode and factor numbers into OpenGL blend state and passes the write mask and alpha
 * test on to the renderer. Changes to blending start from the renderer's current state, so
 * switching blending on or off and choosing factors do not undo each other. The last mode and the
 * alpha test settings are remembered here, while the enable flag is read back from the renderer.
 */
#include "engine/gfx/blend.h"

#include <algorithm>

#include "engine/gfx/renderer.h"
#include "engine/io/debug.h"

using namespace gfx_internal;

namespace {
int last_mode = bm_normal;
bool alpha_test = false;
int alpha_ref = 0;

// The table follows the order of the bm_ factor constants, which start at 1: bm_src_alpha is 5 and
// picks table[4]. Adding or moving a constant means changing the table and the range check with
// it.
bool factor(int f, GLenum& out) {
    static const GLenum table[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_ALPHA,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_DST_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA_SATURATE};
    if (f < bm_zero || f > bm_src_alpha_sat) {
        show_debug_message("gpu_set_blendmode_ext: unknown factor " + std::to_string(f));
        return false;
    }
    out = table[f - 1];
    return true;
}

void set(GLenum s, GLenum d, GLenum sa, GLenum da, GLenum eq = GL_FUNC_ADD) {
    BlendState b = renderer_blend();
    b.src = s;
    b.dst = d;
    b.srca = sa;
    b.dsta = da;
    b.eq = eq;
    renderer_set_blend(b);
}
} // namespace

void gpu_set_blendmode(int mode) {
    switch (mode) {
    // Alpha uses GL_ONE for the source so an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1.
    case bm_normal:
        set(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case bm_add:
        set(GL_SRC_ALPHA, GL_ONE, GL_SRC_ALPHA, GL_ONE);
        break;
    // This still adds rather than using GL_MAX: an opaque 0.5 over 0.5 gives 0.5 + 0.25 = 0.75.
    case bm_max:
        set(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR);
        break;
    // Takes the source's colour and alpha away from what is there: erasing on a surface.
    case bm_subtract:
        set(GL_ZERO, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case bm_multiply:
        set(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        break;
    // Returning early keeps both the blend state and last_mode as they were.
    default:
        show_debug_message("gpu_set_blendmode: unknown mode " + std::to_string(mode));
        return;
    }
    last_mode = mode;
}

void gpu_set_blendmode_ext(int src, int dest) { gpu_set_blendmode_ext_sepalpha(src, dest, src, dest); }

void gpu_set_blendmode_ext_sepalpha(int src, int dest, int srca, int desta) {
    GLenum s, d, sa, da;
    // All four factors are translated before the state is touched, so one bad number changes
    // nothing.
    if (!factor(src, s) || !factor(dest, d) || !factor(srca, sa) || !factor(desta, da)) return;
    set(s, d, sa, da);
    last_mode = -1;
}

int gpu_get_blendmode() { return last_mode; }

void gpu_set_blendenable(bool on) {
    BlendState b = renderer_blend();
    b.enable = on;
    renderer_set_blend(b);
}

bool gpu_get_blendenable() { return renderer_blend().enable; }

void gpu_set_colorwriteenable(bool r, bool g, bool b, bool a) { renderer_set_colour_mask(r, g, b, a); }

void gpu_set_alphatestenable(bool on) {
    alpha_test = on;
    renderer_set_alpha_test(alpha_test, alpha_ref);
}

void gpu_set_alphatestref(int ref) {
    // The reference is kept even while the test is off, and is sent again when the test is
    // switched on; 300 becomes 255.
    alpha_ref = std::clamp(ref, 0, 255);
    renderer_set_alpha_test(alpha_test, alpha_ref);
}

bool gpu_get_alphatestenable() { return alpha_test; }
int gpu_get_alphatestref() { return alpha_ref; }
