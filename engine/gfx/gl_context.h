#pragma once
// The one GL ES 3.0 context: an EGL surfaceless one headless, or the SDL window's.
struct SDL_Window;

namespace gfx_internal {
bool context_create_headless();
bool context_create_window(SDL_Window* win);
void context_destroy();
bool context_is_window();
void context_swap();                               // window only
void context_window_drawable_size(int& w, int& h); // window only
} // namespace gfx_internal
