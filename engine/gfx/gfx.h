#pragma once
// Start-up, frames and presentation of the renderer.
//
// A frame: gfx_begin_frame makes application_surface the target and the room is drawn into
// it through gfx_set_view; gfx_begin_gui switches to the window (the drawing surface is put
// on it first unless presentation is off) for the GUI and post-draw layers; gfx_present
// finishes the frame and, in the window, shows it.
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

// Headless: an EGL surfaceless context and an offscreen backbuffer of the window's size.
bool gfx_init_headless(int window_w, int window_h);
bool gfx_init_window(SDL_Window* window);
void gfx_shutdown();
bool gfx_ready();
void gfx_window_resized(int w, int h);

void gfx_begin_frame(int display_w, int display_h);
// The room rectangle shown on the drawing surface (or on the base target of the phase).
void gfx_set_view(double x, double y, double w, double h);
// Window pixels: w x h units over the whole window.
void gfx_begin_gui(int w, int h);
void gfx_present(int window_w, int window_h);
bool gfx_read_presented(std::vector<uint8_t>& rgba, int& w, int& h);
bool gfx_screenshot(const std::string& path);

// Frames begun since start-up.
long long gfx_frame_number();
// At a room change: cached texts and font faces no frame of the last two seconds used are let go
// (the texts beyond a small reserve), so what one room drew does not stay for the rest of the run.
void gfx_release_idle();

// Draw calls since start-up (flushed batches and vertex buffer submissions).
long long gfx_draw_calls();
// Pending batched vertices are drawn now (before reading pixels from outside the renderer).
void gfx_flush();
