#pragma once
// Sprite records for the drawing code.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/atlas.h"
#include "engine/gfx/sprite.h"

namespace gfx_internal {
// The frames' places on texture pages; shared by duplicates, freed with the last of them.
struct FrameSet {
    std::vector<AtlasRegion> frames;
    // Per frame, one byte per pixel (1: alpha above 0); read back from the textures the first time
    // a frame is tested by its pixels.
    std::vector<std::vector<uint8_t>> opaque;
    ~FrameSet();
};

struct SpriteData {
    int w = 0, h = 0;
    double xoff = 0, yoff = 0;
    int bbox[4] = {0, 0, 0, 0}; // left, top, right, bottom
    std::shared_ptr<FrameSet> frames;
    bool skeletal = false;
    bool builtin = false;
    std::shared_ptr<SkeletonData> skeleton;
    int number() const { return frames ? int(frames->frames.size()) : 0; }
};
SpriteData* sprite_data(int spr);
} // namespace gfx_internal
