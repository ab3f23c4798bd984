#pragma once
// Sprite records for the drawing code.
#include <memory>
#include <vector>

#include "engine/gfx/atlas.h"
#include "engine/gfx/sprite.h"

namespace gfx_internal {
// The frames' places on texture pages; shared by duplicates, freed with the last of them.
struct FrameSet {
    std::vector<AtlasRegion> frames;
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
