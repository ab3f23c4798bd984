// Exact-pixel tests of sprite frames. Frames live on texture pages only, so the pixels of a frame
// are read back from its page the first time it is tested, and only then.
#include <algorithm>

#include "engine/gfx/gl.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_mask.h"
#include "engine/gfx/sprite_store.h"
#include "engine/gfx/sprite_upload.h"
#include "engine/gfx/texture_store.h"

using namespace gfx_internal;

namespace gfx_internal {
// The result has w * h * 4 bytes whatever happens: they stay zero when the framebuffer is not
// complete, and there are none when either side is below 1.
std::vector<uint8_t> read_region_rgba(const AtlasRegion& r) {
    std::vector<uint8_t> rgba(static_cast<size_t>(std::max(r.w, 0)) * std::max(r.h, 0) * 4, 0);
    if (r.w < 1 || r.h < 1) return rgba;
    batch_flush();
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_gl(r.tex), 0);
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Rows come back in upload order, the picture's top row first.
        glReadPixels(r.x, r.y, r.w, r.h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    // The read binding was borrowed, so the renderer's own target is bound again before anything
    // else draws.
    renderer_bind_target();
    return rgba;
}
} // namespace gfx_internal

namespace {
std::vector<uint8_t> read_frame_alpha(const AtlasRegion& r) {
    const std::vector<uint8_t> rgba = read_region_rgba(r);
    std::vector<uint8_t> out(rgba.size() / 4);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = rgba[i * 4 + 3];
    return out;
}
} // namespace

bool sprite_pixel_opaque(int spr, double frame, int px, int py) {
    SpriteData* d = sprite_data(spr);
    if (!d || d->skeletal || !d->frames || px < 0 || py < 0 || px >= d->w || py >= d->h) return false;
    const int f = frame_index(spr, frame);
    if (f < 0) return false;
    FrameSet& set = *d->frames;
    if (set.pending) sprite_upload_finish(set); // a spread load's pixels must be in to be tested
    // An empty entry means "not read yet"; growing the list adds such entries.
    if (set.opaque.size() != set.frames.size()) set.opaque.resize(set.frames.size());
    std::vector<uint8_t>& mask = set.opaque[f];
    if (mask.empty()) mask = read_frame_alpha(set.frames[f]);
    // Taken only after the finish call: reading a released picture again replaces set.frames,
    // which would leave an earlier reference dangling.
    const AtlasRegion& r = set.frames[f];
    // The mask is laid out by the region's own size. An empty region leaves the mask empty, and
    // this test keeps it from being indexed.
    if (px >= r.w || py >= r.h) return false;
    // Rows are r.w apart: pixel (3, 2) of a frame 10 wide is byte 2 * 10 + 3 = 23. With mask_alpha
    // 0 an alpha of 1 already counts.
    return mask[static_cast<size_t>(py) * r.w + px] > set.mask_alpha;
}

bool sprite_has_mask(int spr) {
    const SpriteData* d = sprite_data(spr);
    return d && !d->skeletal && d->frames;
}

bool sprite_mask_pixel(int spr, double frame, int px, int py) {
    return sprite_pixel_opaque(spr, frame, px, py);
}

// Each successful call reads the page again; set.opaque is neither used nor filled. On failure
// `out` is empty and both sizes are 0.
bool sprite_frame_alpha(int spr, double frame, std::vector<uint8_t>& out, int& w, int& h) {
    w = h = 0;
    out.clear();
    if (!sprite_has_mask(spr)) return false;
    const int f = frame_index(spr, frame);
    if (f < 0) return false;
    FrameSet& set = *sprite_data(spr)->frames;
    if (set.pending) sprite_upload_finish(set);
    const AtlasRegion& r = set.frames[f];
    out = read_frame_alpha(r);
    w = r.w;
    h = r.h;
    return true;
}

// Kept masks hold raw alpha and the threshold is applied at each test, so a change needs no new
// read-back. The clamp turns 300 into 254, so a fully opaque pixel (255) still passes.
void sprite_mask_alpha(int spr, int alpha) {
    SpriteData* d = sprite_data(spr);
    if (!d || d->skeletal || !d->frames) return;
    d->frames->mask_alpha = std::clamp(alpha, 0, 254);
}
