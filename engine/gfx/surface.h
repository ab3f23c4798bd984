#pragma once
// Surfaces: framebuffer textures with exact pixel read-back.
//
// Pixels are RGBA bytes, row 0 at the top. Blending is the renderer's: with bm_normal a
// picture's own RGBA lands unchanged wherever it is opaque; a semi-transparent texel
// (r, g, b, a) drawn into a cleared (0, 0, 0, 0) surface leaves (r*a, g*a, b*a, a), because the
// colour is blended by source alpha and the alpha channel by (one, one minus source alpha).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The frame the room is drawn into, display_w x display_h; its handle never changes.
extern int application_surface;

int surface_create(int w, int h); // cleared to transparent black; -1 on a bad size
void surface_free(int s);
bool surface_exists(int s);
int surface_count(); // live surfaces, the drawing surface included; for leak checks
void surface_resize(int s, int w, int h); // the contents are cleared
int surface_get_width(int s);
int surface_get_height(int s);
int surface_get_texture(int s); // a texture handle for shaders and vertex buffers; -1 if none

// Targets form a stack; while a surface is the target, drawing is in its own pixels.
bool surface_set_target(int s);
bool surface_reset_target();
int surface_get_target(); // the surface on top of the stack, -1 when none is set

// Pixel copies, no blending, no filtering.
void surface_copy(int dest, int x, int y, int src);
void surface_copy_part(int dest, int x, int y, int src, int xs, int ys, int ws, int hs);

int surface_getpixel(int s, int x, int y);          // 0xBBGGRR
uint32_t surface_getpixel_ext(int s, int x, int y); // 0xAABBGGRR
bool surface_read_rgba(int s, int x, int y, int w, int h, std::vector<uint8_t>& out);
bool surface_save(int s, const std::string& path);
bool surface_save_part(int s, const std::string& path, int x, int y, int w, int h);
// The same with only the read-back on this frame: the PNG is encoded and written by the background
// writer (engine/io/write_behind.h). Once the write succeeded, `after` runs there next (a rename
// over the old file, say). `done` gets the outcome on this thread later, after the failed write's
// "surface_save: cannot write" line. False, with nothing queued, when the read-back fails.
bool surface_save_part_later(int s, const std::string& path, int x, int y, int w, int h,
                             std::function<void(bool ok)> done, std::function<void()> after = {});

// Presentation of application_surface. Each false asks for one turn-off; each true gives one
// back; it is presented while no turn-off is outstanding.
void application_surface_draw_enable(bool on);
bool application_surface_is_draw_enabled();
int application_surface_draw_off_count();

// As a phone losing its GL context: every surface is gone (surface_exists answers false).
// The drawing surface is made again by the next gfx_begin_frame.
void gfx_lose_context_for_test();
