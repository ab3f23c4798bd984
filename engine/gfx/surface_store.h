#pragma once
// Surface storage and the target stack, for the renderer's other parts.
#include "engine/gfx/gl.h"

namespace gfx_internal {
struct SurfaceData {
    int w = 0, h = 0;
    int tex = -1;
    GLuint fbo = 0;
    bool alive = false;
};
SurfaceData* surface_data(int s); // nullptr unless it exists
// Makes (or remakes) the storage of a handle; application_surface uses it after a loss.
bool surface_storage(int s, int w, int h);
void surfaces_init(int w, int h);
void surfaces_shutdown();
void surfaces_lose(); // every surface's storage is gone

// The target under every pushed surface: the drawing surface in the draw phase, the
// backbuffer in the window phase.
void target_set_base_surface(int s, double vx, double vy, double vw, double vh);
void target_set_base_fbo(GLuint fbo, int w, int h, double vx, double vy, double vw, double vh);
void target_set_base_view(double vx, double vy, double vw, double vh);
// Where drawing goes when the base surface is gone (the backbuffer).
void target_set_fallback(GLuint fbo, int w, int h);
void target_apply();
bool target_is(int s);
int target_depth();
void target_stack_clear();

// Reads rows top first from a framebuffer into out (w * h * 4 bytes).
void read_fbo(GLuint fbo, int x, int y, int w, int h, uint8_t* out);
// Frees the surface but keeps its texture, which the caller now owns; -1 when it does not exist.
int surface_release_texture(int s);
// Copies w x h from a framebuffer at (x, y) into a texture at (tx, ty), on the GPU.
void copy_fbo_to_texture(GLuint fbo, int x, int y, int w, int h, int tex, int tx, int ty);
} // namespace gfx_internal
