#pragma once
// Spread loads: a picture load returns its sprite at once with its size, and its pixels reach the
// textures a band of rows at a time, within a budget per frame, once its decode is done; until
// then it draws nothing. Off by default (tests and recordings: a load has its pixels at once).
#include <cstddef>
#include <string>

// Starts decoding a picture file that a load will soon ask for (see decode_pool.h).
void sprite_decode_ahead(const std::string& path);
// Drops what was decoded ahead and not yet loaded, unless a load waits for it.
void sprite_decode_ahead_drop();
void sprite_loads_set_spread(bool on);
bool sprite_loads_spread();
// Once a frame: moves decoded pixels into textures, about `budget` bytes of them.
void sprite_uploads_step(size_t budget = size_t(3) << 19);
// Pictures whose pixels are not all in yet.
int sprite_uploads_pending();

namespace gfx_internal {
struct FrameSet;
int sprite_add_spread(const std::string& path, int frames, double xorig, double yorig);
// Everything now, waiting for the decode when it has to.
void sprite_upload_finish(FrameSet& fs);
// The frames' texture places, taken now if their first band has not gone in yet.
void sprite_upload_reserve(FrameSet& fs);
void sprite_uploads_clear();
} // namespace gfx_internal
