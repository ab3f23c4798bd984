#include "engine/gfx/text_cache.h"

#include <list>
#include <unordered_map>

namespace gfx_internal {
namespace {
constexpr size_t max_entries = 512;
constexpr size_t max_pixels = 8u << 20;

struct Entry {
    std::string key;
    AtlasRegion region;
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
    return &it->second->region;
}

const AtlasRegion* text_cache_put(const std::string& key, const TextImage& img) {
    size_t px = size_t(img.w) * img.h;
    while (!lru.empty() && (lru.size() >= max_entries || pixels + px > max_pixels))
        drop_oldest();
    lru.push_front(Entry{key, atlas_place(img.rgba.data(), img.w, img.h)});
    index[key] = lru.begin();
    pixels += px;
    return &lru.front().region;
}

int text_cache_count() { return int(lru.size()); }

void text_cache_shutdown() {
    while (!lru.empty())
        drop_oldest();
}
} // namespace gfx_internal
