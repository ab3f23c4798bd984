#include "engine/gfx/sprite_mask.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/gfx/sprite_store.h"
#include "engine/gfx/surface_store.h"
#include "engine/gfx/texture_store.h"

using namespace gfx_internal;

namespace {
struct MaskSet {
    std::weak_ptr<FrameSet> frames; // a sprite whose pictures were replaced reads its masks anew
    std::vector<std::vector<uint8_t>> bits;
};
std::map<int, MaskSet>& masks() {
    static auto* m = new std::map<int, MaskSet>;
    return *m;
}

std::vector<uint8_t> read_region(const AtlasRegion& r) {
    std::vector<uint8_t> rgba(size_t(r.w) * r.h * 4, 0), out(size_t(r.w) * r.h, 0);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_gl(r.tex), 0);
    const bool ok = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (ok) read_fbo(fbo, r.x, r.y, r.w, r.h, rgba.data());
    glDeleteFramebuffers(1, &fbo);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = rgba[i * 4 + 3] > 0;
    return out;
}

const MaskSet* mask_set(int spr) {
    SpriteData* d = sprite_data(spr);
    if (!d || d->skeletal || !d->frames) return nullptr;
    auto& all = masks();
    auto it = all.find(spr);
    if (it != all.end() && it->second.frames.lock() == d->frames) return &it->second;
    // Handles are never reused: the masks of deleted sprites can go.
    for (auto i = all.begin(); i != all.end();)
        i = sprite_data(i->first) ? std::next(i) : all.erase(i);
    MaskSet s;
    s.frames = d->frames;
    for (const AtlasRegion& r : d->frames->frames)
        s.bits.push_back(read_region(r));
    return &(all[spr] = std::move(s));
}
} // namespace

bool sprite_has_mask(int spr) { return mask_set(spr) != nullptr; }

bool sprite_mask_pixel(int spr, double frame, int px, int py) {
    const MaskSet* s = mask_set(spr);
    if (!s) return false;
    const int f = frame_index(spr, frame);
    const SpriteData* d = sprite_data(spr);
    if (f < 0 || f >= int(s->bits.size()) || px < 0 || py < 0 || px >= d->w || py >= d->h) return false;
    const auto& r = d->frames->frames[size_t(f)];
    if (px >= r.w || py >= r.h) return false;
    return s->bits[size_t(f)][size_t(py) * r.w + px] != 0;
}
