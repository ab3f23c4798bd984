#pragma once
// Sprites: one picture or a horizontal strip of frames, drawn without smoothing.
#include <cstdint>
#include <memory>
#include <string>

struct SkeletonData; // the skeleton layer's

// Built in, made in code at start-up, never deleted.
extern int spr_gear;                   // stands in for a picture that failed to load
extern int spr_error;                  // error picture; loaders hand out copies of it
extern int skeleton_fake;              // stands in for a skeletal animation that failed to load
extern int spr_sprite_kind_spine_mesh; // skeletal kind, no skeleton data: the template of skeletal loads

// Loads a PNG as one picture (frames 1) or a strip of equal frames. -1 when it fails (with a
// debug line); nothing is thrown.
int sprite_add(const std::string& path, int frames = 1, double xorig = 0, double yorig = 0);
// A region of a surface as a one-frame sprite, origin in its pixels.
int sprite_create_from_surface(int surf, int x, int y, int w, int h, double xorig, double yorig);
// The whole surface as a one-frame sprite that takes its pixels over without a copy; the surface
// is freed. -1 (with a debug line) when there is no such surface or it is the drawing surface.
int sprite_take_surface(int surf, double xorig, double yorig);
// Rows of RGBA, top first, as a one-frame sprite.
int sprite_create_from_rgba(const uint8_t* rgba, int w, int h, double xorig, double yorig);
int sprite_duplicate(int spr); // shares the pictures and the skeleton data
// For a picture kept for the whole run, loaded from `path`: its texture places are given back at
// a room change once it has gone undrawn for two seconds, and the file is read again (on the frame
// that needs it) when it is next drawn. A file gone by then leaves it empty, with a debug line.
void sprite_set_reloadable(int spr, const std::string& path);
bool sprite_exists(int spr);
void sprite_delete(int spr); // the built-in ones are refused
int sprite_count();          // live sprites, built-in ones included

int sprite_get_width(int spr);
int sprite_get_height(int spr);
// Whether the sprite stands in for a file that could not be read: spr_gear, spr_error,
// skeleton_fake or a copy of one.
bool sprite_is_placeholder(int spr);
// The size of a picture that things are placed by: `expected` (the real picture's) when the sprite
// is missing or a placeholder, so a missing file leaves the layout as it was meant.
int sprite_width_or(int spr, int expected);
int sprite_height_or(int spr, int expected);
int sprite_get_number(int spr);
double sprite_get_xoffset(int spr);
double sprite_get_yoffset(int spr);
void sprite_set_offset(int spr, double xorig, double yorig);
// The box of pixels with alpha above 0 over all frames, pixel edges inclusive; the whole
// picture when no pixel is.
int sprite_get_bbox_left(int spr);
int sprite_get_bbox_top(int spr);
int sprite_get_bbox_right(int spr);
int sprite_get_bbox_bottom(int spr);

// How an instance's shape comes from its mask sprite: the box of opaque pixels (the default), a
// box set by hand in sprite pixels with open far edges (skeletal sprites too, in place of the
// pose's bounds), or the opaque pixels themselves inside their box.
enum class SpriteMask { opaque_box, manual_box, precise };
void sprite_collision_mask(int spr, SpriteMask kind, int left = 0, int top = 0, int right = 0,
                           int bottom = 0);
SpriteMask sprite_mask_kind(int spr);

// Where a frame lives: a texture handle and its uv rectangle (left, top, right, bottom).
bool sprite_get_frame_texture(int spr, int frame, int& tex, float uv[4]);
int sprite_get_texture(int spr, int frame);

// Whether the pixel (px, py) of a frame (wrapped into range) has alpha above 0; false outside the
// picture. The frame's pixels are read back once and kept while the sprite lives.
bool sprite_pixel_opaque(int spr, double frame, int px, int py);

bool sprite_is_skeletal(int spr);
std::shared_ptr<SkeletonData> sprite_get_skeleton(int spr);
// Data makes the sprite skeletal; null makes it a plain picture again (a failed read).
void sprite_set_skeleton(int spr, std::shared_ptr<SkeletonData> data);

namespace gfx_internal {
void sprites_init(); // the built-in ones
void sprites_shutdown();
int frame_index(int spr, double frame); // wrapped into range; -1 when the sprite has no frames
} // namespace gfx_internal
