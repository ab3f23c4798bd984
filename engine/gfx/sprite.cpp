/*
 * Keeps the table of sprites by id and makes records from image files, raw pixels and surfaces. A
 * record holds size, origin and mask settings, while its pictures sit in a reference-counted frame
 * set that duplicates share. Decoded images are cut into frames and placed in the atlas; surfaces
 * stay on the GPU and get their pixel box only on demand. Idle reloadable sets give up their
 * texture places and are marked pending, and later lookups must deal with that state before using
 * a region. The built-in sprites exist between sprites_init and sprites_shutdown.
 */
#include "engine/gfx/sprite.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/gfx/decode_pool.h"
#include "engine/gfx/gfx.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite_store.h"
#include "engine/gfx/sprite_upload.h"
#include "engine/gfx/surface_store.h"
#include "engine/io/debug.h"

// These ids are -1 outside the time between init and shutdown, and no sprite ever has that id.
int spr_gear = -1;
int spr_error = -1;
int skeleton_fake = -1;
int spr_sprite_kind_spine_mesh = -1;

namespace gfx_internal {
Image builtin_gear();
Image builtin_error();
Image builtin_skeleton_fake();

namespace {
// Never destroyed: records free texture pages, which may be gone when statics are torn down.
std::map<int, SpriteData>& sprites = *new std::map<int, SpriteData>;
// Only counts up, even across a shutdown, so an id kept after its sprite was deleted finds nothing
// instead of a newer sprite.
int next_sprite = 0;

// True means the sprite is missing and the caller should return; fn names that caller in the debug
// line.
bool bad(int spr, const char* fn) {
    if (sprite_data(spr)) return false;
    show_debug_message(std::string(fn) + ": no sprite " + std::to_string(spr));
    return true;
}
} // namespace

int sprite_record_add(SpriteData d) {
    int id = next_sprite++;
    sprites[id] = std::move(d);
    return id;
}

// Needs frames of at least 1. The division drops leftover columns on the right: an image 100 wide
// in 3 frames gives 33 each, and the last column is unused.
std::vector<AtlasRegion> place_frames(const Image& img, int frames) {
    const int w = img.w / frames;
    std::vector<AtlasRegion> out;
    for (int f = 0; f < frames; ++f) {
        // A single picture is placed straight from the image, which saves the cropped copy.
        if (frames == 1) {
            out.push_back(atlas_place(img.rgba.data(), w, img.h));
            break;
        }
        const Image part = image_crop(img, f * w, 0, w, img.h);
        out.push_back(atlas_place(part.rgba.data(), w, img.h));
    }
    return out;
}

// Callers must make sure that frames is at least 1 and the image at least that many pixels wide,
// or the frame width would be 0.
SpriteData sprite_from_image(const Image& img, int frames, double xorig, double yorig) {
    SpriteData d;
    d.w = img.w / frames;
    d.h = img.h;
    d.xoff = xorig;
    d.yoff = yorig;
    d.frames = std::make_shared<FrameSet>();
    d.frames->frames = place_frames(img, frames);
    // One box for all frames together; the whole frame when none shows a pixel.
    image_opaque_bbox(img, 0, 0, d.w, d.h, d.bbox[0], d.bbox[1], d.bbox[2], d.bbox[3], frames);
    return d;
}

// Runs when the last sprite sharing the set is gone, so deleting one of several duplicates leaves
// the texture places in use.
FrameSet::~FrameSet() {
    for (auto& f : frames)
        atlas_free(f);
}

// The pointer stays good while other sprites are added, since map nodes do not move, but not once
// this sprite is erased.
SpriteData* sprite_data(int spr) {
    auto it = sprites.find(spr);
    return it == sprites.end() ? nullptr : &it->second;
}

int frame_index(int spr, double frame) {
    SpriteData* d = sprite_data(spr);
    if (!d || d->number() == 0) return -1;
    int n = d->number();
    double f = std::floor(frame);
    // Infinity and NaN have no remainder to wrap, so they show the first frame.
    if (!std::isfinite(f)) return 0;
    // fmod keeps the sign of its input, hence the correction below. With 4 frames, 5.7 floors to 5
    // and gives 1, while -0.5 floors to -1 and gives 3.
    long long i = static_cast<long long>(std::fmod(f, double(n)));
    if (i < 0) i += n;
    return int(i);
}

void sprites_init() {
    // The builtin flag is what makes deletion and skeleton changes refuse these sprites; the
    // placeholder flag makes the *_or size queries answer with the expected size.
    auto make = [](const Image& img) {
        SpriteData d = sprite_from_image(img, 1, img.w / 2.0, img.h / 2.0);
        d.builtin = true;
        d.placeholder = true;
        return sprite_record_add(std::move(d));
    };
    spr_gear = make(builtin_gear());
    spr_error = make(builtin_error());
    skeleton_fake = make(builtin_skeleton_fake());
    // One transparent pixel gives the skeletal template a valid frame and size. It is not flagged
    // as a placeholder, since it stands in for no failed file.
    Image blank;
    blank.w = blank.h = 1;
    blank.rgba.assign(4, 0);
    SpriteData tmpl = sprite_from_image(blank, 1, 0, 0);
    tmpl.builtin = true;
    tmpl.skeletal = true;
    spr_sprite_kind_spine_mesh = sprite_record_add(std::move(tmpl));
}

void sprites_release_idle(long long before) {
    for (auto& [id, d] : sprites) {
        if (!d.frames) continue;
        FrameSet& fs = *d.frames;
        // Only sets with a file to read again can be given up. Those already released or awaiting
        // pixels are skipped, which also covers a set met a second time through a duplicate.
        if (fs.reload_path.empty() || fs.released || fs.pending || fs.used >= before) continue;
        for (AtlasRegion& r : fs.frames) {
            atlas_free(r);
            // A fresh region keeps only the size, so no handle or uv of the freed place survives
            // for a later draw or for the destructor.
            AtlasRegion later;
            later.w = r.w;
            later.h = r.h;
            r = later;
        }
        fs.released = fs.pending = true;
    }
}

// Must run while the texture pages still exist, because clearing the table frees the regions of
// each set no one else holds.
void sprites_shutdown() {
    sprites.clear();
    spr_gear = spr_error = skeleton_fake = spr_sprite_kind_spine_mesh = -1;
}
} // namespace gfx_internal

using namespace gfx_internal;

int sprite_add(const std::string& path, int frames, double xorig, double yorig) {
    // In this mode the whole request is handed over, so the decoding and checks below do not run.
    if (sprite_loads_spread()) return sprite_add_spread(path, frames, xorig, yorig);
    Image img;
    std::string err;
    if (!decode_or_load(path, img, err)) {
        show_debug_message("sprite_add: cannot load " + path + ": " + err);
        return -1;
    }
    if (frames < 1) frames = 1;
    // Guarantees each frame at least one pixel in both directions before the width is divided.
    if (img.w < frames || img.h < 1) {
        show_debug_message("sprite_add: " + path + " is too narrow for " + std::to_string(frames) +
                           " frames");
        return -1;
    }
    return sprite_record_add(sprite_from_image(img, frames, xorig, yorig));
}

int sprite_create_from_rgba(const uint8_t* rgba, int w, int h, double xorig, double yorig) {
    if (!rgba || w < 1 || h < 1) {
        show_debug_message("sprite_create_from_rgba: empty picture");
        return -1;
    }
    Image img;
    img.w = w;
    img.h = h;
    // The pixels are copied, so the caller's buffer need not outlive the call. The size_t cast
    // comes first to keep the product from overflowing int.
    img.rgba.assign(rgba, rgba + size_t(w) * h * 4);
    return sprite_record_add(sprite_from_image(img, 1, xorig, yorig));
}

int sprite_create_from_surface(int surf, int x, int y, int w, int h, double xorig, double yorig) {
    SurfaceData* s = surface_data(surf);
    if (!s) {
        show_debug_message("sprite_create_from_surface: no surface " + std::to_string(surf));
        return -1;
    }
    // The far edges are taken before x and y are clamped, so a region starting off the surface is
    // cut, not moved: x = -5 with w = 20 gives columns 0 to 14.
    int x2 = std::min(x + w, s->w), y2 = std::min(y + h, s->h);
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (x2 <= x || y2 <= y) {
        show_debug_message("sprite_create_from_surface: region outside the surface");
        return -1;
    }
    // Copied on the GPU: reading a large surface back and uploading it again cost a frame its
    // budget. Its box is read back only when it is asked for.
    SpriteData d;
    d.w = x2 - x;
    d.h = y2 - y;
    d.xoff = xorig;
    d.yoff = yorig;
    // The whole picture serves as the box until the real one is read; box_unread below asks for
    // that.
    d.bbox[2] = d.w - 1;
    d.bbox[3] = d.h - 1;
    d.frames = std::make_shared<FrameSet>();
    const AtlasRegion r = atlas_reserve(d.w, d.h, false);
    copy_fbo_to_texture(s->fbo, x, y, d.w, d.h, r.tex, r.x, r.y);
    d.frames->frames.push_back(r);
    d.frames->box_unread = true;
    return sprite_record_add(std::move(d));
}

int sprite_take_surface(int surf, double xorig, double yorig) {
    SurfaceData* s = surface_data(surf);
    // The size is taken first because the surface record may not outlive the release of its
    // texture.
    const int w = s ? s->w : 0, h = s ? s->h : 0;
    const int tex = surface_release_texture(surf);
    if (tex < 0) {
        show_debug_message("sprite_take_surface: no surface " + std::to_string(surf) + " to take");
        return -1;
    }
    SpriteData d;
    d.w = w;
    d.h = h;
    d.xoff = xorig;
    d.yoff = yorig;
    d.bbox[2] = w - 1;
    d.bbox[3] = h - 1;
    d.frames = std::make_shared<FrameSet>();
    AtlasRegion r;
    r.tex = tex;
    r.w = w;
    r.h = h;
    r.own = true;
    r.uv[2] = r.uv[3] = 1;
    d.frames->frames.push_back(r);
    d.frames->box_unread = true;
    return sprite_record_add(std::move(d));
}

// The copy has its own origin and mask but shares the frame set. It loses the builtin flag, so it
// can be deleted, and keeps the placeholder flag.
int sprite_duplicate(int spr) {
    if (bad(spr, "sprite_duplicate")) return -1;
    SpriteData d = *sprite_data(spr);
    d.builtin = false;
    return sprite_record_add(std::move(d));
}

bool sprite_exists(int spr) { return sprite_data(spr) != nullptr; }

// The path belongs to the frame set, so it applies to all duplicates. Stamping the current frame
// starts the idle time here, not at zero. Unsuitable sprites are ignored silently.
void sprite_set_reloadable(int spr, const std::string& path) {
    SpriteData* d = sprite_data(spr);
    if (!d || !d->frames || d->builtin || d->skeletal) return;
    d->frames->reload_path = path;
    d->frames->used = gfx_frame_number();
}

void sprite_delete(int spr) {
    if (bad(spr, "sprite_delete")) return;
    if (sprite_data(spr)->builtin) {
        show_debug_message("sprite_delete: built-in sprite " + std::to_string(spr) + " is kept");
        return;
    }
    sprites.erase(spr);
}

int sprite_count() { return int(sprites.size()); }

int sprite_get_width(int spr) {
    SpriteData* d = sprite_data(spr);
    return d ? d->w : 0;
}
int sprite_get_height(int spr) {
    SpriteData* d = sprite_data(spr);
    return d ? d->h : 0;
}
bool sprite_is_placeholder(int spr) {
    SpriteData* d = sprite_data(spr);
    return d && d->placeholder;
}
// For example, a copy of the 64 x 64 gear asked with expected 200 answers 200, not 64.
int sprite_width_or(int spr, int expected) {
    SpriteData* d = sprite_data(spr);
    return d && !d->placeholder ? d->w : expected;
}
int sprite_height_or(int spr, int expected) {
    SpriteData* d = sprite_data(spr);
    return d && !d->placeholder ? d->h : expected;
}
int sprite_get_number(int spr) {
    SpriteData* d = sprite_data(spr);
    return d ? d->number() : 0;
}
double sprite_get_xoffset(int spr) {
    SpriteData* d = sprite_data(spr);
    return d ? d->xoff : 0;
}
double sprite_get_yoffset(int spr) {
    SpriteData* d = sprite_data(spr);
    return d ? d->yoff : 0;
}
void sprite_set_offset(int spr, double xorig, double yorig) {
    if (bad(spr, "sprite_set_offset")) return;
    sprite_data(spr)->xoff = xorig;
    sprite_data(spr)->yoff = yorig;
}

namespace {
// Reads the first frame only, which is enough for the one-frame sprites made from surfaces. The
// result is stored in the shared set, so duplicates do not repeat the read.
void read_box(FrameSet& fs, int w, int h) {
    Image img;
    img.w = w;
    img.h = h;
    img.rgba = read_region_rgba(fs.frames.front());
    image_opaque_bbox(img, 0, 0, w, h, fs.bbox[0], fs.bbox[1], fs.bbox[2], fs.bbox[3], 1);
    fs.has_bbox = true;
    fs.box_unread = false;
}

// A box asked of a picture still on its way finishes it first: the answer never depends on timing.
int bbox_side(int spr, int k) {
    SpriteData* d = sprite_data(spr);
    if (!d) return 0;
    // Manual boxes have open far edges while this answer is inclusive: a box from 0 to 16 reports
    // left 0 and right 15.
    if (d->mask == SpriteMask::manual_box) return d->manual_box[k] - (k >= 2 ? 1 : 0);
    if (d->frames && d->frames->pending) sprite_upload_finish(*d->frames);
    // Comes after the pending upload is finished, since it reads the pixels back from the texture.
    // A box held by the set then takes precedence over the one in the record.
    if (d->frames && d->frames->box_unread) read_box(*d->frames, d->w, d->h);
    return d->frames && d->frames->has_bbox ? d->frames->bbox[k] : d->bbox[k];
}
} // namespace

void sprite_collision_mask(int spr, SpriteMask kind, int left, int top, int right, int bottom) {
    if (bad(spr, "sprite_collision_mask")) return;
    SpriteData* d = sprite_data(spr);
    d->mask = kind;
    // The corners may come in any order and are sorted here. Other kinds leave the stored manual
    // box as it was.
    if (kind == SpriteMask::manual_box) {
        d->manual_box[0] = std::min(left, right);
        d->manual_box[1] = std::min(top, bottom);
        d->manual_box[2] = std::max(left, right);
        d->manual_box[3] = std::max(top, bottom);
    }
}
SpriteMask sprite_mask_kind(int spr) {
    SpriteData* d = sprite_data(spr);
    return d ? d->mask : SpriteMask::opaque_box;
}

int sprite_get_bbox_left(int spr) { return bbox_side(spr, 0); }
int sprite_get_bbox_top(int spr) { return bbox_side(spr, 1); }
int sprite_get_bbox_right(int spr) { return bbox_side(spr, 2); }
int sprite_get_bbox_bottom(int spr) { return bbox_side(spr, 3); }

// On false, tex and uv are left untouched. A missing sprite gives no debug line here.
bool sprite_get_frame_texture(int spr, int frame, int& tex, float uv[4]) {
    int i = frame_index(spr, frame);
    if (i < 0) return false;
    FrameSet& fs = *sprite_data(spr)->frames;
    sprite_frames_touch(fs);
    // Must come before the region is read: a released set holds regions with only a size, and the
    // handle and uv are copied out just below.
    if (fs.pending) sprite_upload_reserve(fs);
    const AtlasRegion& r = fs.frames[size_t(i)];
    tex = r.tex;
    for (int k = 0; k < 4; ++k)
        uv[k] = r.uv[k];
    return true;
}

int sprite_get_texture(int spr, int frame) {
    int tex = -1;
    float uv[4];
    return sprite_get_frame_texture(spr, frame, tex, uv) ? tex : -1;
}

bool sprite_is_skeletal(int spr) {
    SpriteData* d = sprite_data(spr);
    return d && d->skeletal;
}

std::shared_ptr<SkeletonData> sprite_get_skeleton(int spr) {
    SpriteData* d = sprite_data(spr);
    return d ? d->skeleton : nullptr;
}

void sprite_set_skeleton(int spr, std::shared_ptr<SkeletonData> data) {
    if (bad(spr, "sprite_set_skeleton")) return;
    SpriteData* d = sprite_data(spr);
    if (d->builtin) {
        show_debug_message("sprite_set_skeleton: built-in sprite " + std::to_string(spr) + " is kept");
        return;
    }
    // The flag is set before the move, which leaves data null.
    d->skeletal = data != nullptr;
    d->skeleton = std::move(data);
}
