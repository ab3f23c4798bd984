#pragma once
// Per-pixel collision masks: the pixels of a frame whose alpha is above 0 (or the sprite's own
// threshold). A frame's mask is read from its picture the first time it is asked for and kept
// while the sprite lives; pictures made from surfaces have theirs like any other. Skeletal
// sprites have none.
#include <cstdint>
#include <vector>

// Whether pixel (px, py) of the frame, counted from its top-left, is opaque; false outside the
// frame, for a missing sprite and for a skeletal one.
bool sprite_mask_pixel(int spr, double frame, int px, int py);
// The alpha of every pixel of a frame, rows from the top (w x h bytes); false for a missing or
// skeletal sprite. Shapes with an alpha threshold of their own are read from it.
bool sprite_frame_alpha(int spr, double frame, std::vector<uint8_t>& out, int& w, int& h);
// Whether the sprite's frame has a mask (it exists and is a plain picture).
bool sprite_has_mask(int spr);
// Pixels count for the mask when their alpha (0 to 255) is above this (0 to 254); for every
// duplicate of the sprite.
void sprite_mask_alpha(int spr, int alpha);
