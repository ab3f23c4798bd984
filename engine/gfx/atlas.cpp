#include "engine/gfx/atlas.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_store.h"

namespace gfx_internal {
namespace {
// Larger pictures (backgrounds, screen copies) get a texture of their own, so filters that
// sample around a texel (the blur) and repeating UVs never reach a neighbour on the page.
constexpr int max_packed = 512;
constexpr int pad = 1;
// The driver makes a page's whole storage resident when it is made, and most rooms fill a small
// part of a square one. Three rows of the largest pictures still hold the busiest room's pictures
// on one page; lower pages split it over two and double its draw calls.
constexpr int page_w = 2048, page_h = 3 * (max_packed + 2 * pad);

struct Rect {
    int x, y, w, h;
};
struct Page {
    int tex = -1;
    std::vector<Rect> free;
    int live = 0;
};
std::vector<Page> pages;

void fill_uv(AtlasRegion& r, int tw, int th) {
    r.uv[0] = float(r.x) / tw;
    r.uv[1] = float(r.y) / th;
    r.uv[2] = float(r.x + r.w) / tw;
    r.uv[3] = float(r.y + r.h) / th;
}

// Best short-side fit on the newest page with room, older pages only when it has none: pictures
// loaded together (a room's) then share a page and draw in one batch, rather than filling holes
// all over older pages. The chosen rectangle is split guillotine-wise.
bool take(int pw, int ph, int& page, Rect& out) {
    int best = INT_MAX;
    int bp = -1;
    size_t bi = 0;
    for (size_t p = pages.size(); p-- > 0 && bp < 0;)
        for (size_t i = 0; i < pages[p].free.size(); ++i) {
            const Rect& f = pages[p].free[i];
            if (f.w < pw || f.h < ph) continue;
            int fit = std::min(f.w - pw, f.h - ph);
            if (fit < best) {
                best = fit;
                bp = int(p);
                bi = i;
            }
        }
    if (bp < 0) return false;
    Rect f = pages[bp].free[bi];
    auto& fl = pages[bp].free;
    fl.erase(fl.begin() + long(bi));
    int rw = f.w - pw, rh = f.h - ph;
    // Split along the longer leftover so the big remaining piece stays big.
    if (rw > rh) {
        if (rw > 0) fl.push_back({f.x + pw, f.y, rw, f.h});
        if (rh > 0) fl.push_back({f.x, f.y + ph, pw, rh});
    } else {
        if (rh > 0) fl.push_back({f.x, f.y + ph, f.w, rh});
        if (rw > 0) fl.push_back({f.x + pw, f.y, rw, ph});
    }
    page = bp;
    out = {f.x, f.y, pw, ph};
    return true;
}
// Joins the freed place with free neighbours sharing a whole edge, again and again: a page
// whose pictures are mostly freed (a room left, texts dropped) then has its large places back
// instead of ever smaller pieces, and the next room fits on it rather than on a new page.
void give_back(std::vector<Rect>& fl, Rect r) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < fl.size(); ++i) {
            const Rect& f = fl[i];
            bool across = f.y == r.y && f.h == r.h && (f.x + f.w == r.x || r.x + r.w == f.x);
            bool down = f.x == r.x && f.w == r.w && (f.y + f.h == r.y || r.y + r.h == f.y);
            if (!across && !down) continue;
            r = across ? Rect{std::min(f.x, r.x), r.y, f.w + r.w, r.h}
                       : Rect{r.x, std::min(f.y, r.y), r.w, f.h + r.h};
            fl.erase(fl.begin() + long(i));
            joined = true;
            break;
        }
    }
    fl.push_back(r);
}
} // namespace

AtlasRegion atlas_reserve(int w, int h, bool clear) {
    AtlasRegion r;
    w = std::max(1, w);
    h = std::max(1, h);
    r.w = w;
    r.h = h;
    if (w > max_packed || h > max_packed) {
        r.own = true;
        r.tex = clear ? texture_create(w, h, nullptr) : texture_create_unfilled(w, h);
        fill_uv(r, w, h);
        return r;
    }
    int pw = w + 2 * pad, ph = h + 2 * pad;
    int page = -1;
    Rect got{};
    if (!take(pw, ph, page, got)) {
        Page p;
        // Left unfilled: every place is cleared with its border when it is reserved, and filling
        // the whole page first cost a frame its budget.
        p.tex = texture_create_unfilled(page_w, page_h);
        p.free.push_back({0, 0, page_w, page_h});
        pages.push_back(p);
        take(pw, ph, page, got);
    }
    ++pages[page].live;
    r.tex = pages[page].tex;
    r.x = got.x + pad;
    r.y = got.y + pad;
    fill_uv(r, page_w, page_h);
    // A reused place may hold an older picture: its border is always cleared, the inside only when
    // asked (a picture written whole right after needs no clearing first, which halves its upload).
    if (clear) {
        std::vector<uint8_t> zero(size_t(pw) * ph * 4, 0);
        texture_upload(r.tex, got.x, got.y, pw, ph, zero.data());
    } else {
        std::vector<uint8_t> zero(size_t(std::max(pw, ph)) * pad * 4, 0);
        texture_upload(r.tex, got.x, got.y, pw, pad, zero.data());
        texture_upload(r.tex, got.x, got.y + ph - pad, pw, pad, zero.data());
        texture_upload(r.tex, got.x, got.y + pad, pad, ph - 2 * pad, zero.data());
        texture_upload(r.tex, got.x + pw - pad, got.y + pad, pad, ph - 2 * pad, zero.data());
    }
    return r;
}

AtlasRegion atlas_place(const uint8_t* rgba, int w, int h) {
    AtlasRegion r = atlas_reserve(w, h, !rgba);
    if (rgba && w > 0 && h > 0) texture_upload(r.tex, r.x, r.y, w, h, rgba);
    return r;
}

void atlas_free(const AtlasRegion& r) {
    if (r.tex < 0) return;
    if (r.own) {
        if (texture_exists(r.tex)) texture_free(r.tex);
        return;
    }
    for (size_t p = 0; p < pages.size(); ++p) {
        if (pages[p].tex != r.tex) continue;
        Page& pg = pages[p];
        give_back(pg.free, {r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad});
        if (--pg.live <= 0) {
            pg.live = 0;
            pg.free.assign(1, {0, 0, page_w, page_h});
            // An emptied page goes unless it is the only one: the next room starts on a page that
            // still holds what stays (or on this one), and a picture made and freed over and over
            // does not make a page each time.
            if (pages.size() > 1) {
                texture_free(pg.tex);
                pages.erase(pages.begin() + long(p));
            }
        }
        return;
    }
}

int atlas_page_count() { return int(pages.size()); }

void atlas_shutdown() { pages.clear(); }
} // namespace gfx_internal
