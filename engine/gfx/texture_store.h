#pragma once
// The texture table behind texture.h: handles only grow, each names one GL texture.
#include <cstddef>
#include <cstdint>

#include "engine/gfx/gl.h"

namespace gfx_internal {
struct TextureInfo {
    GLuint gl = 0;
    int w = 0, h = 0;
};
// A new texture of w x h; rgba may be null (cleared to transparent).
int texture_create(int w, int h, const uint8_t* rgba);
// Storage only, contents undefined: for pictures whose every row is uploaded before they draw.
int texture_create_unfilled(int w, int h);
long long texture_uploaded_bytes(); // pixels sent to textures since start-up
void texture_upload(int tex, int x, int y, int w, int h, const uint8_t* rgba);
const TextureInfo* texture_info(int tex);
GLuint texture_gl(int tex); // the white texture for -1 or a missing handle
int white_texture();
int texture_count(); // live textures, the white one and the shared pages included
size_t texture_bytes(); // their pixels, as the driver holds them
void textures_init();
void textures_shutdown();
} // namespace gfx_internal
