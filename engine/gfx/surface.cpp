/*
 * Keeps a table of off-screen pictures, each a texture with its own framebuffer, under integer
 * handles, and decides which of them drawing goes to. Storage is made in surface_storage and
 * released in drop_storage; an entry may outlive its storage, and surface_data then treats it as
 * missing. The target comes from a stack of handles over a base, which target_apply turns into one
 * renderer call. Code that binds framebuffers itself flushes the batch first and ends with
 * renderer_bind_target, so that queued drawing and later drawing both reach the intended target.
 */
#include "engine/gfx/surface.h"

#include <algorithm>
#include <map>

#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/surface_store.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_store.h"
#include "engine/io/debug.h"
#include "engine/io/write_behind.h"

// Gets its handle at the first surfaces_init. Neither surfaces_shutdown nor surfaces_lose resets
// it, so new storage comes back under the same number.
int application_surface = -1;

namespace gfx_internal {
namespace {
// A map keeps its elements in place, so a SurfaceData pointer stays valid while other surfaces
// come and go, until its own entry is erased.
std::map<int, SurfaceData> surfaces;
// Only counts up, so the handle of a freed surface is not given to a later one.
int next_surface = 0;
int off_count = 0;

// Where drawing goes when the stack is empty. With surf at 0 or above the surface is used and fbo,
// w and h are ignored; vx to vh are the view rectangle in both cases.
struct Base {
    int surf = -1;
    GLuint fbo = 0;
    int w = 1, h = 1;
    double vx = 0, vy = 0, vw = 1, vh = 1;
};
Base base;
// The last element is the current target. The same surface may be in it more than once.
std::vector<int> stack;
// Stands in for a base surface that has no storage, as after surfaces_lose.
GLuint fallback_fbo = 0;
int fallback_w = 1, fallback_h = 1;

// Leaves the map entry and its w and h alone. It can run twice on one entry, since the handles are
// reset after the first time.
void drop_storage(SurfaceData& d) {
    if (d.tex >= 0 && texture_exists(d.tex)) texture_free(d.tex);
    if (d.fbo) glDeleteFramebuffers(1, &d.fbo);
    d.tex = -1;
    d.fbo = 0;
    d.alive = false;
}

// True means there is no such surface, and that has been reported. Callers that already know it is
// missing return !bad(...), which is then false.
bool bad(int s, const char* fn) {
    if (surface_data(s)) return false;
    show_debug_message(std::string(fn) + ": no surface " + std::to_string(s));
    return true;
}

// Takes out every occurrence, not just the top one, and sets the target again only if the stack
// changed.
void remove_from_stack(int s) {
    size_t before = stack.size();
    stack.erase(std::remove(stack.begin(), stack.end(), s), stack.end());
    if (stack.size() != before) target_apply();
}
} // namespace

// A new surface starts transparent. Cleared by the renderer rather than uploaded from a buffer of
// zeros, which cost a large surface's frame its budget; whatever the game's mask and scissor are.
static void clear_whole_target() {
    GLboolean mask[4];
    GLfloat colour[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // glClear obeys the scissor box and the colour mask, and the texture was created unfilled:
    // with either still in force, some of its contents would stay undefined.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

SurfaceData* surface_data(int s) {
    auto it = surfaces.find(s);
    return it != surfaces.end() && it->second.alive ? &it->second : nullptr;
}

// Gives handle s new storage, adding its entry if needed. A bad size is refused before anything is
// touched, so the old storage survives it; an incomplete framebuffer is found only after the old
// storage is gone, and leaves a dead entry.
bool surface_storage(int s, int w, int h) {
    GLint max_size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    if (w < 1 || h < 1 || w > max_size || h > max_size) {
        show_debug_message("surface: bad size " + std::to_string(w) + "x" + std::to_string(h));
        return false;
    }
    batch_flush();
    SurfaceData& d = surfaces[s];
    drop_storage(d);
    d.w = w;
    d.h = h;
    d.tex = texture_create_unfilled(w, h);
    glGenFramebuffers(1, &d.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_gl(d.tex), 0);
    d.alive = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Has to come while d.fbo is still bound, before the renderer's target is put back below.
    if (d.alive) clear_whole_target();
    if (!d.alive) {
        show_debug_message("surface: framebuffer incomplete");
        drop_storage(d);
    }
    renderer_bind_target();
    return d.alive;
}

void surfaces_init(int w, int h) {
    if (application_surface < 0) application_surface = next_surface++;
    surface_storage(application_surface, w, h);
}

void surfaces_shutdown() {
    for (auto& [id, d] : surfaces)
        drop_storage(d);
    surfaces.clear();
    stack.clear();
    base = Base{};
}

void target_set_base_surface(int s, double vx, double vy, double vw, double vh) {
    // The 0, 1, 1 are unused fillers: target_apply takes the framebuffer and size from the surface
    // each time, so a resized base surface is followed.
    base = Base{s, 0, 1, 1, vx, vy, vw, vh};
    target_apply();
}

void target_set_base_fbo(GLuint fbo, int w, int h, double vx, double vy, double vw, double vh) {
    base = Base{-1, fbo, w, h, vx, vy, vw, vh};
    target_apply();
}

// Only stored; it takes effect the next time target_apply finds the base surface without storage.
void target_set_fallback(GLuint fbo, int w, int h) {
    fallback_fbo = fbo;
    fallback_w = w;
    fallback_h = h;
}

// The entries stay in the map without storage, so the handles answer as missing. With the stack
// emptied, a base that is a surface now resolves to the fallback.
void surfaces_lose() {
    batch_flush();
    for (auto& [id, d] : surfaces)
        drop_storage(d);
    stack.clear();
    target_apply();
}

void target_set_base_view(double vx, double vy, double vw, double vh) {
    base.vx = vx;
    base.vy = vy;
    base.vw = vw;
    base.vh = vh;
    target_apply();
}

// The top of the stack wins, then the base surface, then the plain base framebuffer. A stacked
// surface is viewed in its own pixels, from 0, 0 to w, h; the base view applies only below the
// stack. If the top has no storage the base is used, not the next surface down.
void target_apply() {
    if (!stack.empty()) {
        if (SurfaceData* d = surface_data(stack.back())) {
            renderer_set_target(d->fbo, d->w, d->h, 0, 0, d->w, d->h);
            return;
        }
    }
    if (base.surf >= 0) {
        if (SurfaceData* d = surface_data(base.surf)) {
            renderer_set_target(d->fbo, d->w, d->h, base.vx, base.vy, base.vw, base.vh);
            return;
        }
        renderer_set_target(fallback_fbo, fallback_w, fallback_h, base.vx, base.vy, base.vw, base.vh);
        return;
    }
    renderer_set_target(base.fbo, base.w, base.h, base.vx, base.vy, base.vw, base.vh);
}

bool target_is(int s) { return !stack.empty() && stack.back() == s; }
int target_depth() { return int(stack.size()); }

void target_stack_clear() {
    stack.clear();
    target_apply();
}

// `out` must have room for w * h * 4 bytes, and the rectangle is not clipped here. Pack alignment
// 1 keeps the rows free of padding whatever was set before.
void read_fbo(GLuint fbo, int x, int y, int w, int h, uint8_t* out) {
    batch_flush();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    renderer_bind_target();
}

// Copies on the GPU, from (x, y) of the framebuffer to (tx, ty) of the texture, without passing
// the pixels through memory. Nothing is clipped here.
void copy_fbo_to_texture(GLuint fbo, int x, int y, int w, int h, int tex, int tx, int ty) {
    batch_flush();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glBindTexture(GL_TEXTURE_2D, texture_gl(tex));
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, tx, ty, x, y, w, h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    renderer_bind_target();
}
} // namespace gfx_internal

using namespace gfx_internal;

int surface_create(int w, int h) {
    int id = next_surface++;
    if (!surface_storage(id, w, h)) {
        // A failed surface_storage can leave a dead entry behind; the handle number is spent
        // either way.
        surfaces.erase(id);
        return -1;
    }
    return id;
}

namespace gfx_internal {
// Hands the texture to the caller, who then has to free it. The drawing surface is refused with
// -1.
int surface_release_texture(int s) {
    SurfaceData* d = surface_data(s);
    if (!d || s == application_surface) return -1;
    batch_flush();
    const int tex = d->tex;
    // Cleared before surface_free, so that drop_storage deletes the framebuffer but not the
    // texture.
    d->tex = -1;
    surface_free(s);
    return tex;
}
} // namespace gfx_internal

void surface_free(int s) {
    if (bad(s, "surface_free")) return;
    if (s == application_surface) {
        show_debug_message("surface_free: the drawing surface is not freed");
        return;
    }
    batch_flush();
    // Off the stack before its storage goes, so a stacked surface stops being the target while its
    // framebuffer still exists.
    remove_from_stack(s);
    drop_storage(surfaces[s]);
    surfaces.erase(s);
}

bool surface_exists(int s) { return surface_data(s) != nullptr; }
int surface_count() {
    // Entries without storage are still in the map after surfaces_lose, hence the count by alive
    // rather than the map's size.
    return int(std::count_if(surfaces.begin(), surfaces.end(), [](auto& e) { return e.second.alive; }));
}

void surface_resize(int s, int w, int h) {
    SurfaceData* d = surface_data(s);
    if (!d) {
        // The drawing surface comes back at its new size, as after a lost context.
        if (s == application_surface && application_surface >= 0) {
            surface_storage(s, w, h);
            return;
        }
        bad(s, "surface_resize");
        return;
    }
    // The same size returns early and keeps the contents.
    if (d->w == w && d->h == h) return;
    if (surface_storage(s, w, h)) {
        // The renderer may still hold the old framebuffer and size, which surface_storage has just
        // replaced.
        target_apply();
    } else {
        surfaces.erase(s);
        remove_from_stack(s);
    }
}

int surface_get_width(int s) {
    SurfaceData* d = surface_data(s);
    return d ? d->w : -1;
}

int surface_get_height(int s) {
    SurfaceData* d = surface_data(s);
    return d ? d->h : -1;
}

int surface_get_texture(int s) {
    SurfaceData* d = surface_data(s);
    return d ? d->tex : -1;
}

bool surface_set_target(int s) {
    if (bad(s, "surface_set_target")) return false;
    stack.push_back(s);
    target_apply();
    return true;
}

bool surface_reset_target() {
    if (stack.empty()) {
        show_debug_message("surface_reset_target: no surface is the target");
        return false;
    }
    stack.pop_back();
    target_apply();
    return true;
}

int surface_get_target() { return stack.empty() ? -1 : stack.back(); }

void surface_copy(int dest, int x, int y, int src) {
    SurfaceData* s = surface_data(src);
    if (s)
        surface_copy_part(dest, x, y, src, 0, 0, s->w, s->h);
    else
        bad(src, "surface_copy");
}

void surface_copy_part(int dest, int x, int y, int src, int xs, int ys, int ws, int hs) {
    if (bad(dest, "surface_copy_part") || bad(src, "surface_copy_part")) return;
    SurfaceData* d = surface_data(dest);
    SurfaceData* s = surface_data(src);
    // Clip the source rectangle to both surfaces.
    if (xs < 0) {
        // With xs = -4, ws = 10 and x = 2 the first four columns do not exist: x becomes 6, ws 6
        // and xs 0.
        x -= xs;
        ws += xs;
        xs = 0;
    }
    if (ys < 0) {
        y -= ys;
        hs += ys;
        ys = 0;
    }
    if (x < 0) {
        // The same from the other side: x = -5, ws = 20, xs = 0 gives xs = 5, ws = 15, x = 0.
        xs -= x;
        ws += x;
        x = 0;
    }
    if (y < 0) {
        ys -= y;
        hs += y;
        y = 0;
    }
    // The far edges come last because they depend on the corrected xs and x. A rectangle wholly
    // outside ends up with a size of zero or less and is dropped below.
    ws = std::min({ws, s->w - xs, d->w - x});
    hs = std::min({hs, s->h - ys, d->h - y});
    if (ws <= 0 || hs <= 0) return;
    batch_flush();
    if (src == dest) {
        // Overlapping blits are undefined: go through a copy.
        std::vector<uint8_t> px(size_t(ws) * hs * 4);
        read_fbo(s->fbo, xs, ys, ws, hs, px.data());
        texture_upload(d->tex, x, y, ws, hs, px.data());
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d->fbo);
    glBlitFramebuffer(xs, ys, xs + ws, ys + hs, x, y, x + ws, y + hs, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    renderer_bind_target();
}

// Every call flushes the batch and reads back from the GPU, so surface_read_rgba suits many pixels
// better. Outside the surface the answer is 0, the same as transparent black.
uint32_t surface_getpixel_ext(int s, int x, int y) {
    SurfaceData* d = surface_data(s);
    if (!d) {
        bad(s, "surface_getpixel");
        return 0;
    }
    if (x < 0 || y < 0 || x >= d->w || y >= d->h) return 0;
    uint8_t px[4] = {};
    read_fbo(d->fbo, x, y, 1, 1, px);
    // Red is the lowest byte: (255, 128, 0, 255) gives 0xFF0080FF.
    return uint32_t(px[0]) | uint32_t(px[1]) << 8 | uint32_t(px[2]) << 16 | uint32_t(px[3]) << 24;
}

int surface_getpixel(int s, int x, int y) { return int(surface_getpixel_ext(s, x, y) & 0xFFFFFFu); }

// Unlike surface_copy_part, this does not clip: a region that sticks out is refused and `out` is
// left as it was.
bool surface_read_rgba(int s, int x, int y, int w, int h, std::vector<uint8_t>& out) {
    SurfaceData* d = surface_data(s);
    if (!d) return !bad(s, "surface_read_rgba");
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > d->w || y + h > d->h) {
        show_debug_message("surface_read_rgba: region outside the surface");
        return false;
    }
    out.resize(size_t(w) * h * 4);
    read_fbo(d->fbo, x, y, w, h, out.data());
    return true;
}

bool surface_save_part(int s, const std::string& path, int x, int y, int w, int h) {
    Image img;
    if (!surface_read_rgba(s, x, y, w, h, img.rgba)) return false;
    img.w = w;
    img.h = h;
    if (!image_save_png(path, img)) {
        show_debug_message("surface_save: cannot write " + path);
        return false;
    }
    return true;
}

bool surface_save_part_later(int s, const std::string& path, int x, int y, int w, int h,
                             std::function<void(bool ok)> done, std::function<void()> after) {
    Image img;
    if (!surface_read_rgba(s, x, y, w, h, img.rgba)) return false;
    img.w = w;
    img.h = h;
    // The job owns its pixels and path and makes no GL calls, so the surface may be redrawn or
    // freed before the file is written.
    io_write_behind(
        [path, img = std::move(img), after = std::move(after)] {
            if (!image_save_png(path, img)) {
                show_debug_message("surface_save: cannot write " + path);
                return false;
            }
            if (after) after();
            return true;
        },
        std::move(done));
    // Means the write was queued, not that it succeeded.
    return true;
}

bool surface_save(int s, const std::string& path) {
    SurfaceData* d = surface_data(s);
    if (!d) return !bad(s, "surface_save");
    return surface_save_part(s, path, 0, 0, d->w, d->h);
}

// Turn-offs are counted: off, off, on leaves 1, still not presented. A surplus `true` is ignored,
// so the count cannot go below 0 and cancel a later turn-off.
void application_surface_draw_enable(bool on) {
    if (!on)
        ++off_count;
    else if (off_count > 0)
        --off_count;
}

bool application_surface_is_draw_enabled() { return off_count == 0; }
int application_surface_draw_off_count() { return off_count; }
