#pragma once
// Sprite records for the drawing code.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/atlas.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite.h"

namespace gfx_internal {
// The frames' places on texture pages; shared by duplicates, freed with the last of them.
struct FrameSet {
    std::vector<AtlasRegion> frames;
    // Per frame, each pixel's alpha (opaque when above mask_alpha); read back from the textures the
    // first time a frame is tested by its pixels.
    std::vector<std::vector<uint8_t>> opaque;
    int mask_alpha = 0;
    // Pixels still on their way (a spread load): the frames draw nothing until all are in.
    bool pending = false;
    bool has_bbox = false;   // a spread load keeps its box here, for every duplicate
    bool box_unread = false; // pixels copied on the GPU: the box is read back when first asked for
    int bbox[4] = {0, 0, 0, 0};
    // A picture kept for the whole run (a built-in one) and read from this file: while it goes
    // undrawn its places are given back, and it is read again when next drawn.
    std::string reload_path;
    bool released = false; // places given back (pending too, until read again)
    long long used = 0;    // the frame it was last drawn or asked for its texture
    ~FrameSet();
};

struct SpriteData {
    int w = 0, h = 0;
    double xoff = 0, yoff = 0;
    int bbox[4] = {0, 0, 0, 0}; // left, top, right, bottom
    std::shared_ptr<FrameSet> frames;
    bool skeletal = false;
    SpriteMask mask = SpriteMask::opaque_box;
    int manual_box[4] = {0, 0, 0, 0}; // left, top, right, bottom; far edges open
    bool builtin = false;
    bool placeholder = false; // stands in for a file that could not be read; copies keep it
    std::shared_ptr<SkeletonData> skeleton;
    int number() const { return frames ? int(frames->frames.size()) : 0; }
};
SpriteData* sprite_data(int spr);
int sprite_record_add(SpriteData d);
// The RGBA rows of a place on a texture page, top row first.
std::vector<uint8_t> read_region_rgba(const AtlasRegion& r);
// Frames of equal width side by side in one picture, placed and filled at once.
SpriteData sprite_from_image(const Image& img, int frames, double xorig, double yorig);
// Just their places, filled: one per frame.
std::vector<AtlasRegion> place_frames(const Image& img, int frames);
// Marks the frames as needed this frame, reading a released picture again first.
void sprite_frames_touch(FrameSet& fs);
// Gives back the places of reloadable pictures not drawn since frame `before`.
void sprites_release_idle(long long before);
} // namespace gfx_internal
