/*
 * Keeps the table that maps integer handles to GL textures, and creates, fills, measures and frees
 * them. textures_init has to run first with a live GL context, because it makes the white pixel
 * that untextured drawing and texture_gl fall back on. Changing or freeing a texture first flushes
 * the batch if it uses that texture, so queued triangles are drawn with the pixels they were
 * queued with.
 */
#include "engine/gfx/texture.h"

#include <map>
#include <vector>

#include "engine/gfx/decode_pool.h"
#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_store.h"
#include "engine/io/debug.h"

namespace gfx_internal {
namespace {
std::map<int, TextureInfo> textures;
int next_texture = 1;
int white = -1;
long long uploaded = 0;

// Sides below 1 are raised to 1. A null rgba with fill uploads zeros, which count towards
// uploaded; without fill only storage is reserved and nothing is counted.
int create(int w, int h, const uint8_t* rgba, bool fill) {
    TextureInfo t;
    t.w = std::max(1, w);
    t.h = std::max(1, h);
    std::vector<uint8_t> clear;
    if (!rgba && fill) {
        clear.assign(size_t(t.w) * t.h * 4, 0);
        rgba = clear.data();
    }
    if (rgba) uploaded += (long long)t.w * t.h * 4;
    glGenTextures(1, &t.gl);
    glBindTexture(GL_TEXTURE_2D, t.gl);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.w, t.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    int id = next_texture++;
    textures[id] = t;
    return id;
}
} // namespace

int texture_create(int w, int h, const uint8_t* rgba) { return create(w, h, rgba, true); }

int texture_create_unfilled(int w, int h) { return create(w, h, nullptr, false); }

long long texture_uploaded_bytes() { return uploaded; }

void texture_upload(int tex, int x, int y, int w, int h, const uint8_t* rgba) {
    auto it = textures.find(tex);
    if (it == textures.end() || w <= 0 || h <= 0) return;
    batch_flush_if_uses(tex);
    uploaded += (long long)w * h * 4;
    glBindTexture(GL_TEXTURE_2D, it->second.gl);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// The pointer refers to the map's own entry: adding other textures leaves it valid, freeing this
// one does not.
const TextureInfo* texture_info(int tex) {
    auto it = textures.find(tex);
    return it == textures.end() ? nullptr : &it->second;
}

// Gives 0, GL's default texture, when the white texture is missing too.
GLuint texture_gl(int tex) {
    auto it = textures.find(tex);
    if (it == textures.end()) it = textures.find(white);
    return it == textures.end() ? 0 : it->second.gl;
}

int white_texture() { return white; }

int texture_count() { return int(textures.size()); }

size_t texture_bytes() {
    size_t n = 0;
    for (auto& [id, t] : textures)
        n += size_t(t.w) * t.h * 4;
    return n;
}

void textures_init() {
    const uint8_t px[4] = {255, 255, 255, 255};
    white = texture_create(1, 1, px);
}

// next_texture is not reset, so a handle from before the shutdown cannot come to name a newer
// texture.
void textures_shutdown() {
    for (auto& [id, t] : textures)
        glDeleteTextures(1, &t.gl);
    textures.clear();
    white = -1;
}
} // namespace gfx_internal

using namespace gfx_internal;

// w and h are written only on success; a failed load leaves the caller's values as they were.
int texture_load_png(const std::string& path, int* w, int* h) {
    Image img;
    std::string err;
    if (!decode_or_load(path, img, err)) {
        show_debug_message("texture_load_png: cannot load " + path + ": " + err);
        return -1;
    }
    if (w) *w = img.w;
    if (h) *h = img.h;
    return texture_create(img.w, img.h, img.rgba.data());
}

// The white texture counts as missing here, which also keeps texture_free from deleting it.
bool texture_exists(int tex) { return tex != white && texture_info(tex) != nullptr; }

void texture_free(int tex) {
    if (!texture_exists(tex)) {
        show_debug_message("texture_free: no texture " + std::to_string(tex));
        return;
    }
    batch_flush_if_uses(tex);
    glDeleteTextures(1, &textures[tex].gl);
    textures.erase(tex);
}

void draw_textured_triangles(int tex, const TexVertex* verts, int count) {
    // The cast below reads TexVertex as Vertex, so both need the same fields in the same order;
    // this check covers only their size.
    static_assert(sizeof(TexVertex) == sizeof(Vertex));
    // Drops an incomplete last triangle: 8 vertices draw as 6.
    count -= count % 3;
    if (count <= 0) return;
    if (tex != -1 && !texture_info(tex)) {
        show_debug_message("draw_textured_triangles: no texture " + std::to_string(tex));
        return;
    }
    batch_add(tex == -1 ? white_texture() : tex, Prim::triangles, reinterpret_cast<const Vertex*>(verts),
              count);
}
