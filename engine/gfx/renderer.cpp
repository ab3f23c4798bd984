/*
 * Gathers vertices into one pending batch and sends it to OpenGL when something it depends on is
 * about to change. The state setters compare first, flush the old vertices under the old state,
 * and only then store the new one. Program changes are lazy and are noticed by the next batch_add,
 * while projection and alpha test reach a program as uniforms just before it draws. All of it
 * lives in one static State, which renderer_init must fill while a GL context is current.
 */
#include "engine/gfx/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/gfx/texture_store.h"

namespace gfx_internal {
namespace {
// Checked between batch_add calls, so a flush for size never splits the primitives of one call.
constexpr int max_batch_vertices = 1 << 16;

struct State {
    std::vector<Vertex> verts;
    int tex = -1;
    Prim prim = Prim::triangles;
    GLuint vao = 0, vbo = 0;
    GLuint sampler_clamp = 0, sampler_repeat = 0;
    long long draw_calls = 0;
    // The target in pixels (fbo, tw, th) and the view rectangle it shows; tw, th, vw and vh are
    // kept from being 0, since the view sizes are divisors.
    GLuint fbo = 0;
    int tw = 1, th = 1;
    double vx = 0, vy = 0, vw = 1, vh = 1;
    float proj[16] = {};
    // Starts at 1 while a fresh Program holds 0, so the first prepare of a program uploads the
    // projection.
    unsigned proj_serial = 1;
    Program* def = nullptr;
    Program* prog = nullptr;       // the program draws from now on use
    Program* batch_prog = nullptr; // the program the pending vertices were added under
    BlendState blend;
    bool mask[4] = {true, true, true, true};
    bool alpha_test = false;
    // On the 0..255 scale; divided by 255 when it is sent to a program.
    double alpha_ref = 0;
    bool repeat = false;
};
State st;

void apply_blend() {
    if (st.blend.enable)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glBlendFuncSeparate(st.blend.src, st.blend.dst, st.blend.srca, st.blend.dsta);
    glBlendEquation(st.blend.eq);
}

GLenum gl_mode(Prim p) {
    switch (p) {
    case Prim::lines:
        return GL_LINES;
    case Prim::points:
        return GL_POINTS;
    default:
        return GL_TRIANGLES;
    }
}

// A sampler object overrides the filter and wrap settings of the texture bound to the same unit,
// so one texture can be drawn clamped or repeated without being altered.
GLuint make_sampler(GLenum wrap) {
    GLuint s = 0;
    glGenSamplers(1, &s);
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
    return s;
}
} // namespace

void renderer_init(Program* default_program) {
    // Old GL names are forgotten here without being deleted; renderer_shutdown is what deletes
    // them.
    st = State{};
    st.def = st.prog = st.batch_prog = default_program;
    st.verts.reserve(4096);
    glGenVertexArrays(1, &st.vao);
    glGenBuffers(1, &st.vbo);
    glBindVertexArray(st.vao);
    glBindBuffer(GL_ARRAY_BUFFER, st.vbo);
    // Locations 0, 1 and 2 are position, colour and texture coordinate, the same numbers the
    // shader linker binds by name. Change both together.
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    // Normalised bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, col)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glBindVertexArray(0);
    st.sampler_clamp = make_sampler(GL_CLAMP_TO_EDGE);
    st.sampler_repeat = make_sampler(GL_REPEAT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // GL is brought in line with the defaults in State, because the setters skip calls that seem
    // to change nothing.
    apply_blend();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Pending vertices are dropped, not drawn.
void renderer_shutdown() {
    if (st.vbo) glDeleteBuffers(1, &st.vbo);
    if (st.vao) glDeleteVertexArrays(1, &st.vao);
    if (st.sampler_clamp) glDeleteSamplers(1, &st.sampler_clamp);
    if (st.sampler_repeat) glDeleteSamplers(1, &st.sampler_repeat);
    st = State{};
}

void renderer_prepare_program(Program* p) {
    glUseProgram(p->id);
    // Each program remembers which projection it last received, so switching between programs
    // uploads nothing unless the target has changed since.
    if (p->proj_serial != st.proj_serial) {
        glUniformMatrix4fv(p->loc_proj, 1, GL_FALSE, st.proj);
        p->proj_serial = st.proj_serial;
    }
    // With the test off, -1 lies below any alpha and nothing is discarded. A reference of 51 is
    // sent as 0.2.
    float ref = st.alpha_test ? float(st.alpha_ref / 255.0) : -1.0f;
    if (p->alpha_ref != ref) {
        glUniform1f(p->loc_alpha_ref, ref);
        p->alpha_ref = ref;
    }
}

// Draws the pending vertices with the program they were added under, which may differ from the one
// set now. Target, program, texture and sampler are bound afresh, so helpers may leave other
// bindings behind.
void batch_flush() {
    if (st.verts.empty() || !st.batch_prog) {
        st.verts.clear();
        return;
    }
    renderer_bind_target();
    renderer_prepare_program(st.batch_prog);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_gl(st.tex));
    glBindSampler(0, renderer_sampler());
    glBindVertexArray(st.vao);
    glBindBuffer(GL_ARRAY_BUFFER, st.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(st.verts.size() * sizeof(Vertex)), st.verts.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(gl_mode(st.prim), 0, GLsizei(st.verts.size()));
    glBindVertexArray(0);
    ++st.draw_calls;
    // Clearing keeps the vector's memory for the next batch.
    st.verts.clear();
}

void batch_add(int tex, Prim prim, const Vertex* v, int n) {
    if (n <= 0) return;
    // An empty batch takes on any texture, kind and program without a flush. The program is
    // compared here because renderer_set_program does not flush.
    if (!st.verts.empty() && (tex != st.tex || prim != st.prim || st.prog != st.batch_prog ||
                              st.verts.size() + n > max_batch_vertices))
        batch_flush();
    st.batch_prog = st.prog;
    st.tex = tex;
    st.prim = prim;
    st.verts.insert(st.verts.end(), v, v + n);
}

void batch_flush_if_uses(int tex) {
    if (!st.verts.empty() && st.tex == tex) batch_flush();
}

long long draw_call_count() { return st.draw_calls; }
void count_draw_call() { ++st.draw_calls; }

void renderer_set_target(GLuint fbo, int w, int h, double vx, double vy, double vw, double vh) {
    if (fbo == st.fbo && w == st.tw && h == st.th && vx == st.vx && vy == st.vy && vw == st.vw && vh == st.vh)
        return;
    // Must come before the fields change: the flush binds the target and projection from them.
    batch_flush();
    st.fbo = fbo;
    st.tw = std::max(1, w);
    st.th = std::max(1, h);
    st.vx = vx;
    st.vy = vy;
    st.vw = vw == 0 ? 1 : vw;
    st.vh = vh == 0 ? 1 : vh;
    // Row 0 of every target is its top: room y = vy lands on row 0.
    double sx = 2.0 / st.vw, sy = 2.0 / st.vh;
    std::fill(std::begin(st.proj), std::end(st.proj), 0.0f);
    st.proj[0] = float(sx);
    st.proj[5] = float(sy);
    st.proj[10] = 1;
    // Maps the view to -1..1. For vx = 100 and vw = 200 the scale is 0.01 and the offset -2, so x
    // = 100 lands on -1 and x = 300 on 1.
    st.proj[12] = float(-1 - st.vx * sx);
    st.proj[13] = float(-1 - st.vy * sy);
    st.proj[15] = 1;
    // Marks the projection held by every program as out of date.
    ++st.proj_serial;
    renderer_bind_target();
}

GLuint renderer_fbo() { return st.fbo; }

void renderer_view(double& vx, double& vy, double& vw, double& vh) {
    vx = st.vx;
    vy = st.vy;
    vw = st.vw;
    vh = st.vh;
}

void renderer_bind_target() {
    glBindFramebuffer(GL_FRAMEBUFFER, st.fbo);
    glViewport(0, 0, st.tw, st.th);
}

void renderer_set_program(Program* p) {
    if (!p) p = st.def;
    // Lazy: a shader set and reset around each of a run of draws (the same shader and uniforms
    // each time) keeps them in one batch; the pending batch flushes when a draw needs another.
    st.prog = p;
}

Program* renderer_program() { return st.prog; }
Program* renderer_default_program() { return st.def; }

void renderer_set_blend(const BlendState& b) {
    if (b == st.blend) return;
    // The pending vertices still need the old blend state, which apply_blend replaces in GL at
    // once.
    batch_flush();
    st.blend = b;
    apply_blend();
}

const BlendState& renderer_blend() { return st.blend; }

void renderer_set_colour_mask(bool r, bool g, bool b, bool a) {
    if (r == st.mask[0] && g == st.mask[1] && b == st.mask[2] && a == st.mask[3]) return;
    batch_flush();
    st.mask[0] = r;
    st.mask[1] = g;
    st.mask[2] = b;
    st.mask[3] = a;
    glColorMask(r, g, b, a);
}

void renderer_colour_mask(bool m[4]) { std::copy(std::begin(st.mask), std::end(st.mask), m); }

void renderer_set_alpha_test(bool on, double ref) {
    if (on == st.alpha_test && ref == st.alpha_ref) return;
    // No GL call follows: the new reference is uploaded by renderer_prepare_program at the next
    // flush.
    batch_flush();
    st.alpha_test = on;
    st.alpha_ref = ref;
}

void renderer_set_tex_repeat(bool on) {
    if (on == st.repeat) return;
    batch_flush();
    st.repeat = on;
}

bool renderer_tex_repeat() { return st.repeat; }
GLuint renderer_sampler() { return st.repeat ? st.sampler_repeat : st.sampler_clamp; }

uint32_t pack_colour(int bgr, double alpha) {
    double a = std::clamp(alpha, 0.0, 1.0);
    // Rounded to the nearest step: alpha 0.5 gives 127.5, so 128, and white becomes 0x80FFFFFF.
    uint32_t ab = uint32_t(std::lround(a * 255.0));
    return (uint32_t(bgr) & 0xFFFFFFu) | (ab << 24);
}
} // namespace gfx_internal
