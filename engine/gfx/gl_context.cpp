/*
 * Makes a GL ES 3.0 context current on the calling thread, through EGL without a surface or
 * through SDL for a window, and later tears it down. Both routes keep what they made in static
 * handles, and the window handle doubles as the mode flag: swap and size calls do nothing while it
 * is null. GL calls need a successful create first; context_destroy clears the context handles so
 * that either route can be taken again.
 */
#include "engine/gfx/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL2/SDL.h>

#include "engine/io/debug.h"

namespace gfx_internal {
namespace {
EGLDisplay egl_display = EGL_NO_DISPLAY;
EGLContext egl_context = EGL_NO_CONTEXT;
SDL_Window* window = nullptr;
SDL_GLContext sdl_context = nullptr;

bool make_egl_context() {
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    // No config is needed because no EGL surface is ever attached; drawing has to go to
    // framebuffer objects.
    egl_context = eglCreateContext(egl_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attrs);
    if (egl_context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(egl_display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_context)) {
        show_debug_message("gfx: could not make a GL ES 3.0 context current");
        if (egl_context != EGL_NO_CONTEXT) eglDestroyContext(egl_display, egl_context);
        egl_context = EGL_NO_CONTEXT;
        return false;
    }
    return true;
}
} // namespace

bool context_create_headless() {
    if (egl_display != EGL_NO_DISPLAY) return make_egl_context();
    auto get_display =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!get_display) {
        show_debug_message("gfx: eglGetPlatformDisplayEXT is missing");
        return false;
    }
    egl_display = get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (egl_display == EGL_NO_DISPLAY || !eglInitialize(egl_display, &major, &minor)) {
        show_debug_message("gfx: no surfaceless EGL display");
        // Cleared so that the next call tries the display afresh instead of taking the early
        // return above.
        egl_display = EGL_NO_DISPLAY;
        return false;
    }
    return make_egl_context();
}

bool context_create_window(SDL_Window* win) {
    // SDL reads these attributes while creating the context, so they must be set before it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    sdl_context = SDL_GL_CreateContext(win);
    if (!sdl_context) {
        show_debug_message(std::string("gfx: SDL GL context failed: ") + SDL_GetError());
        return false;
    }
    window = win;
    SDL_GL_MakeCurrent(win, sdl_context);
    SDL_GL_SetSwapInterval(1);
    return true;
}

void context_destroy() {
    if (sdl_context) SDL_GL_DeleteContext(sdl_context);
    sdl_context = nullptr;
    window = nullptr;
    // The display stays initialised: a later start reuses it and the driver stays loaded.
    if (egl_display != EGL_NO_DISPLAY) {
        // Released first, since EGL puts off destroying a context that is still current.
        eglMakeCurrent(egl_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (egl_context != EGL_NO_CONTEXT) eglDestroyContext(egl_display, egl_context);
    }
    egl_context = EGL_NO_CONTEXT;
}

bool context_is_window() { return window != nullptr; }

void context_swap() {
    if (window) SDL_GL_SwapWindow(window);
}

void context_window_drawable_size(int& w, int& h) {
    // Without a window, w and h keep the caller's values.
    if (window) SDL_GL_GetDrawableSize(window, &w, &h);
}
} // namespace gfx_internal
