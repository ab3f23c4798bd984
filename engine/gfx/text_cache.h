#pragma once
// Rendered strings kept on texture pages, least recently drawn dropped first.
#include <string>

#include "engine/gfx/atlas.h"
#include "engine/gfx/text_render.h"

namespace gfx_internal {
const AtlasRegion* text_cache_find(const std::string& key);
const AtlasRegion* text_cache_put(const std::string& key, const TextImage& img);
int text_cache_count();
void text_cache_shutdown();
} // namespace gfx_internal
