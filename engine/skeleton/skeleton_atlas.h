#pragma once
// The text atlas that may sit beside a skeleton file: pages (a PNG file name line, then
// "key: value" lines) followed by region blocks (a name line, then "bounds: x,y,w,h" or
// "xy:"/"size:" lines, an optional "rotate" and, for a picture trimmed of its empty border,
// "offsets: x, y, w, h" or "offset:"/"orig:"). "rotate: true" (or 90) stores the picture turned
// 90 degrees clockwise in its page, so its packed rectangle is h wide and w high; 180 and 270
// turn it further. A page may say "pma: true": its colours are premultiplied by alpha.
#include <cstdint>
#include <string>
#include <vector>

struct SkelAtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0; // w, h: the picture's own size (unrotated)
    bool rotated = false;           // turned a quarter (90 or 270 degrees)
    int degrees = 0;
    // Where the packed picture sits in the original (y up from its bottom-left), and its size.
    int offset_x = 0, offset_y = 0, orig_w = -1, orig_h = -1;
    int width() const { return orig_w < 0 ? w : orig_w; }
    int height() const { return orig_h < 0 ? h : orig_h; }
};

struct SkelAtlas {
    std::vector<std::string> pages; // file names relative to the atlas
    std::vector<uint8_t> pma;       // per page
    std::vector<SkelAtlasRegion> regions;
    const SkelAtlasRegion* find(const std::string& name) const;
};

// Parses atlas text. False (with the reason) when it is not an atlas.
bool skel_atlas_parse(const std::string& text, SkelAtlas& out, std::string* error);

// Texture coordinates of the point (lu, lv) of a region (0..1 over the unrotated picture,
// v down) in a page of pw x ph pixels.
void skel_atlas_uv(const SkelAtlasRegion& r, int pw, int ph, float lu, float lv, float& u, float& v);
