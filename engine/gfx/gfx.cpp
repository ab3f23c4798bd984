#include "engine/gfx/gfx.h"
#include "engine/gfx/decode_pool.h"
#include "engine/gfx/sprite_upload.h"

#include <SDL2/SDL_ttf.h>

#include "engine/gfx/atlas.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/font_faces.h"
#include "engine/gfx/gl_context.h"
#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_store.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_store.h"
#include "engine/gfx/text_cache.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_store.h"
#include "engine/gfx/vertex_buffer.h"
#include "engine/io/debug.h"

using namespace gfx_internal;

namespace {
bool ready = false;
// What is shown: the window (or headless stand-in) as a framebuffer of its own.
struct Backbuffer {
    int tex = -1;
    GLuint fbo = 0;
    int w = 0, h = 0;
} back;
long long frames_begun = 0;
// Two seconds: a room's own texts and faces are in use at its end; the freeing room between two
// rooms is shorter than this.
constexpr long long idle_frames = 120;
bool presented = false; // the drawing surface is on the backbuffer this frame
bool back_cleared = false;

void make_backbuffer(int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    if (back.fbo && back.w == w && back.h == h) return;
    batch_flush();
    if (back.fbo) glDeleteFramebuffers(1, &back.fbo);
    if (back.tex >= 0) texture_free(back.tex);
    back.w = w;
    back.h = h;
    back.tex = texture_create(w, h, nullptr);
    glGenFramebuffers(1, &back.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, back.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_gl(back.tex), 0);
    target_set_fallback(back.fbo, w, h);
    renderer_bind_target();
}

void clear_back_once() {
    if (back_cleared) return;
    back_cleared = true;
    target_set_base_fbo(back.fbo, back.w, back.h, 0, 0, back.w, back.h);
    draw_clear_alpha(0, 1);
}

// The drawing surface centred on the backbuffer, pixel for pixel, replacing what is there.
void composite() {
    if (presented || !application_surface_is_draw_enabled()) return;
    presented = true;
    clear_back_once();
    SurfaceData* app = surface_data(application_surface);
    if (!app) return;
    batch_flush();
    int dx = (back.w - app->w) / 2, dy = (back.h - app->h) / 2;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, app->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, back.fbo);
    glBlitFramebuffer(0, 0, app->w, app->h, dx, dy, dx + app->w, dy + app->h, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    renderer_bind_target();
}

bool start(int w, int h) {
    textures_init();
    shaders_init();
    make_backbuffer(w, h);
    surfaces_init(w, h);
    target_set_base_surface(application_surface, 0, 0, w, h);
    sprites_init();
    if (!TTF_WasInit() && TTF_Init() != 0)
        show_debug_message(std::string("gfx: TTF_Init failed: ") + TTF_GetError());
    gpu_set_blendmode(bm_normal);
    ready = true;
    return true;
}
} // namespace

bool gfx_init_headless(int window_w, int window_h) {
    if (ready) {
        gfx_window_resized(window_w, window_h);
        return true;
    }
    if (!context_create_headless()) return false;
    return start(window_w, window_h);
}

bool gfx_init_window(SDL_Window* window) {
    if (ready) return true;
    if (!context_create_window(window)) return false;
    int w = 1, h = 1;
    context_window_drawable_size(w, h);
    return start(w, h);
}

void gfx_shutdown() {
    if (!ready) return;
    batch_flush();
    text_cache_shutdown();
    sprite_uploads_clear();
    decode_shutdown();
    sprites_shutdown();
    vertex_buffers_shutdown();
    surfaces_shutdown();
    atlas_shutdown();
    if (back.fbo) glDeleteFramebuffers(1, &back.fbo);
    back = Backbuffer{};
    shaders_shutdown();
    renderer_shutdown();
    textures_shutdown();
    context_destroy();
    ready = false;
}

bool gfx_ready() { return ready; }

long long gfx_frame_number() { return frames_begun; }

void gfx_release_idle() {
    if (!ready) return;
    batch_flush();
    text_cache_drop_idle(frames_begun - idle_frames);
    fonts_close_idle(frames_begun - idle_frames);
    shaders_release_idle(frames_begun - idle_frames);
    sprites_release_idle(frames_begun - idle_frames);
}

void gfx_window_resized(int w, int h) {
    if (ready) make_backbuffer(w, h);
}

void gfx_begin_frame(int display_w, int display_h) {
    if (!ready) return;
    ++frames_begun;
    if (target_depth() > 0) {
        show_debug_message("gfx: a surface was still the target at the end of the frame");
        target_stack_clear();
    }
    presented = false;
    back_cleared = false;
    if (surface_get_width(application_surface) != display_w ||
        surface_get_height(application_surface) != display_h)
        surface_resize(application_surface, display_w, display_h);
    target_set_base_surface(application_surface, 0, 0, display_w, display_h);
}

void gfx_set_view(double x, double y, double w, double h) {
    if (ready) target_set_base_view(x, y, w, h);
}

void gfx_begin_gui(int w, int h) {
    if (!ready) return;
    composite();
    clear_back_once();
    target_set_base_fbo(back.fbo, back.w, back.h, 0, 0, w, h);
}

void gfx_present(int window_w, int window_h) {
    if (!ready) return;
    if (window_w != back.w || window_h != back.h) {
        // A size change since the frame began: show this frame at the new size.
        make_backbuffer(window_w, window_h);
        back_cleared = false;
        presented = false;
    }
    composite();
    clear_back_once();
    batch_flush();
    if (context_is_window()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, back.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Our rows run top first; the window's run bottom first.
        glBlitFramebuffer(0, 0, back.w, back.h, 0, back.h, back.w, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        context_swap();
        renderer_bind_target();
    } else if (sprite_loads_spread()) {
        // As a window's swap does: the frame is drawn to its end here, so the next frame's loads
        // never wait for the software renderer to finish this one.
        glFinish();
    }
}

bool gfx_read_presented(std::vector<uint8_t>& rgba, int& w, int& h) {
    if (!ready) return false;
    w = back.w;
    h = back.h;
    rgba.resize(size_t(w) * h * 4);
    read_fbo(back.fbo, 0, 0, w, h, rgba.data());
    // A window shows no alpha: what is read is what a player sees.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return true;
}

bool gfx_screenshot(const std::string& path) {
    Image img;
    if (!gfx_read_presented(img.rgba, img.w, img.h)) return false;
    if (!image_save_png(path, img)) {
        show_debug_message("gfx_screenshot: cannot write " + path);
        return false;
    }
    return true;
}

long long gfx_draw_calls() { return draw_call_count(); }
void gfx_flush() { batch_flush(); }

void gfx_lose_context_for_test() {
    if (!ready) return;
    surfaces_lose();
}
