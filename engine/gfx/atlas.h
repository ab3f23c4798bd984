#pragma once
// Texture pages shared by sprite frames and cached texts, so a room full of different
// pictures still draws in a handful of batches. Large pictures get a texture of their own.
#include <cstdint>

namespace gfx_internal {
struct AtlasRegion {
    int tex = -1;     // texture handle of the page (or of the own texture)
    int x = 0, y = 0; // inner top-left in the texture
    int w = 0, h = 0; // inner size
    bool own = false;
    float uv[4] = {0, 0, 0, 0}; // left, top, right, bottom
};

// A region of w x h with a transparent border around it, cleared to transparent inside. Unless
// `clear`, the inside is left as it is (its owner uploads every row before it is drawn).
AtlasRegion atlas_reserve(int w, int h, bool clear = true);
// Reserve and fill from rows of RGBA (stride w * 4).
AtlasRegion atlas_place(const uint8_t* rgba, int w, int h);
void atlas_free(const AtlasRegion& r);
int atlas_page_count();
void atlas_shutdown();
} // namespace gfx_internal
