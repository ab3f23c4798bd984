#pragma once
// The batch and the pipeline state behind every draw. Every state change flushes first, so a
// batch only ever holds vertices that share texture, primitive, blend, shader and target.
#include <cstdint>

#include "engine/gfx/gl.h"

namespace gfx_internal {
struct Vertex {
    float x, y; // units of the current target's view
    float u, v;
    uint32_t col; // 0xAABBGGRR
};
enum class Prim { triangles, lines, points };

// A linked program and the locations the renderer feeds.
struct Program {
    GLuint id = 0;
    GLint loc_proj = -1, loc_alpha_ref = -1;
    unsigned proj_serial = 0;
    float alpha_ref = -2;
};

struct BlendState {
    bool enable = true;
    GLenum src = GL_SRC_ALPHA, dst = GL_ONE_MINUS_SRC_ALPHA, srca = GL_ONE, dsta = GL_ONE_MINUS_SRC_ALPHA;
    GLenum eq = GL_FUNC_ADD;
    bool operator==(const BlendState&) const = default;
};

void renderer_init(Program* default_program);
void renderer_shutdown();

void batch_add(int tex, Prim prim, const Vertex* v, int n);
void batch_flush();
// Flushes when the pending batch samples this texture (before it is changed or freed).
void batch_flush_if_uses(int tex);
long long draw_call_count();
void count_draw_call(); // a draw made outside the batch (vertex buffers)

// The target: a framebuffer of w x h pixels showing the view rectangle (vx, vy, vw, vh).
void renderer_set_target(GLuint fbo, int w, int h, double vx, double vy, double vw, double vh);
GLuint renderer_fbo();
void renderer_view(double& vx, double& vy, double& vw, double& vh);
void renderer_bind_target(); // rebinds the target after a helper used other framebuffers

void renderer_set_program(Program* p); // nullptr: the default program
Program* renderer_program();
Program* renderer_default_program();
// Points a program at the current projection and alpha test before drawing with it.
void renderer_prepare_program(Program* p);

void renderer_set_blend(const BlendState& b);
const BlendState& renderer_blend();
void renderer_set_colour_mask(bool r, bool g, bool b, bool a);
void renderer_colour_mask(bool m[4]);
void renderer_set_alpha_test(bool on, double ref);
void renderer_set_tex_repeat(bool on);
bool renderer_tex_repeat();
GLuint renderer_sampler();

// Colour and alpha as the vertex colour the shaders multiply with.
uint32_t pack_colour(int bgr, double alpha);
} // namespace gfx_internal
