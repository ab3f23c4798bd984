#include "engine/gfx/text_cache.h"

#include <list>
#include <unordered_map>

#include "engine/gfx/gfx.h"

namespace gfx_internal {
namespace {
constexpr size_t max_entries = 512;
constexpr size_t max_pixels = 8u << 20;
// What idle texts may keep across a room change: a menu's buttons and titles (about 100 000
// pixels), not a language list.
constexpr size_t kept_pixels = 256u << 10;

struct Entry {
    std::string key;
    AtlasRegion region;
    long long drawn = 0; // the frame it was last drawn in
};
std::list<Entry> lru; // most recent first
std::unordered_map<std::string, std::list<Entry>::iterator> index;
size_t pixels = 0;

void drop_oldest() {
    Entry& e = lru.back();
    pixels -= size_t(e.region.w) * e.region.h;
    atlas_free(e.region);
    index.erase(e.key);
    lru.pop_back();
}
} // namespace

const AtlasRegion* text_cache_find(const std::string& key) {
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    lru.splice(lru.begin(), lru, it->second);
    it->second->drawn = gfx_frame_number();
    return &it->second->region;
}

const AtlasRegion* text_cache_put(const std::string& key, const TextImage& img) {
    size_t px = size_t(img.w) * img.h;
    while (!lru.empty() && (lru.size() >= max_entries || pixels + px > max_pixels))
        drop_oldest();
    lru.push_front(Entry{key, atlas_place(img.rgba.data(), img.w, img.h), gfx_frame_number()});
    index[key] = lru.begin();
    pixels += px;
    return &lru.front().region;
}

int text_cache_count() { return int(lru.size()); }

size_t text_cache_pixels() { return pixels; }

void text_cache_drop_idle(long long before) {
    while (!lru.empty() && pixels > kept_pixels && lru.back().drawn < before)
        drop_oldest();
}

void text_cache_shutdown() {
    while (!lru.empty())
        drop_oldest();
}
} // namespace gfx_internal
