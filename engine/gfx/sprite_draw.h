#pragma once
// Drawing sprite frames. Angles are degrees counterclockwise with y down; colours 0xBBGGRR.
// The plain forms draw white at the draw alpha; frames wrap round the frame count.
#include <functional>

void draw_sprite(int spr, double frame, double x, double y);
void draw_sprite_ext(int spr, double frame, double x, double y, double xscale, double yscale, double angle,
                     int col, double alpha);
// A part (left, top, width, height in the frame's pixels) with its top-left at (x, y).
void draw_sprite_part(int spr, double frame, double left, double top, double w, double h, double x, double y);
void draw_sprite_part_ext(int spr, double frame, double left, double top, double w, double h, double x,
                          double y, double xscale, double yscale, int col, double alpha);
// The whole frame stretched over the rectangle (x, y, w, h); the origin is not used.
void draw_sprite_stretched(int spr, double frame, double x, double y, double w, double h);
void draw_sprite_stretched_ext(int spr, double frame, double x, double y, double w, double h, int col,
                               double alpha);
// The frame into four corners: top-left, top-right, bottom-right, bottom-left.
void draw_sprite_pos(int spr, double frame, double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4, double alpha);
// Repeats the frame over the whole view of the current target, one copy at (x, y).
void draw_sprite_tiled(int spr, double frame, double x, double y);

// Skeletal sprites are drawn by the skeleton layer through this hook.
using SkeletalDrawHook = std::function<void(int spr, double frame, double x, double y, double xscale,
                                            double yscale, double angle, int col, double alpha)>;
void sprite_set_skeletal_draw_hook(SkeletalDrawHook hook);

// Sprite frames drawn since start-up, for benchmarks.
long long sprite_draw_count();
