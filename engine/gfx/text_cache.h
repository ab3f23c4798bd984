#pragma once
// Rendered strings kept on texture pages, least recently drawn dropped first.
#include <string>

#include "engine/gfx/atlas.h"
#include "engine/gfx/text_render.h"

namespace gfx_internal {
const AtlasRegion* text_cache_find(const std::string& key);
const AtlasRegion* text_cache_put(const std::string& key, const TextImage& img);
int text_cache_count();
size_t text_cache_pixels();
// Drops the texts last drawn before the frame `before`, least recently drawn first, down to a
// small reserve kept for the rooms that come back.
void text_cache_drop_idle(long long before);
void text_cache_shutdown();
} // namespace gfx_internal
