#include "engine/gfx/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace gfx_internal {
// Pictures come from the assets and downloaded packs: only PNG is read, its size is checked before
// anything is allocated for it, and a chunk that runs past the end of the file (which the decoder
// would read through for gigabytes) refuses the file.
static bool png_check(const std::string& bytes, std::string& error) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto* h = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    if (size < 24 || std::memcmp(h, sig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0)
        return error = "not a PNG picture", false;
    auto be = [&](size_t at) {
        return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | h[at + 3];
    };
    const uint32_t w = be(16), ht = be(20);
    constexpr uint32_t kMaxSide = 16384;
    constexpr uint64_t kMaxPixels = uint64_t(8192) * 8192;
    if (w == 0 || ht == 0) return error = "picture has no pixels", false;
    if (w > kMaxSide || ht > kMaxSide || uint64_t(w) * ht > kMaxPixels)
        return error = "picture too large: " + std::to_string(w) + "x" + std::to_string(ht), false;
    for (size_t at = 8; at + 8 <= size;) {
        const uint64_t next = at + 12 + uint64_t(be(at));
        if (next > size) return error = "damaged PNG: a chunk runs past the end of the file", false;
        if (std::memcmp(h + at + 4, "IEND", 4) == 0) break;
        at = size_t(next);
    }
    return true;
}

static bool read_picture_file(const std::string& path, std::string& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return error = SDL_GetError(), false;
    const Sint64 n = SDL_RWsize(rw);
    // A folder opens too, with a size of nothing sensible.
    if (n < 0 || n > (Sint64(1) << 28)) {
        SDL_RWclose(rw);
        return error = "not a picture file: " + path, false;
    }
    if (n > 0) {
        bytes.resize(size_t(n));
        bytes.resize(SDL_RWread(rw, bytes.data(), 1, bytes.size()));
    }
    SDL_RWclose(rw);
    return true;
}

bool image_png_size(const std::string& path, int& w, int& h, std::string& error) {
    std::string bytes;
    if (!read_picture_file(path, bytes, error) || !png_check(bytes, error)) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    w = int((uint32_t(b[16]) << 24) | (uint32_t(b[17]) << 16) | (uint32_t(b[18]) << 8) | b[19]);
    h = int((uint32_t(b[20]) << 24) | (uint32_t(b[21]) << 16) | (uint32_t(b[22]) << 8) | b[23]);
    return true;
}

bool image_load_png(const std::string& path, Image& out, std::string& error) {
    std::string bytes;
    if (!read_picture_file(path, bytes, error)) return false;
    if (!png_check(bytes, error)) return false;
    SDL_RWops* mem = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* s = mem ? IMG_LoadPNG_RW(mem) : nullptr;
    if (mem) SDL_RWclose(mem);
    if (!s) {
        error = IMG_GetError();
        return false;
    }
    if (s->w <= 0 || s->h <= 0) {
        SDL_FreeSurface(s);
        error = "picture has no pixels";
        return false;
    }
    // ABGR8888 is R, G, B, A in memory on little-endian machines.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) {
        error = SDL_GetError();
        return false;
    }
    out.w = c->w;
    out.h = c->h;
    out.rgba.resize(size_t(out.w) * out.h * 4);
    SDL_LockSurface(c);
    for (int y = 0; y < out.h; ++y)
        std::memcpy(out.px(0, y), static_cast<uint8_t*>(c->pixels) + size_t(y) * c->pitch, size_t(out.w) * 4);
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return true;
}

bool image_save_png(const std::string& path, const Image& img) {
    if (img.w <= 0 || img.h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.rgba.data()), img.w, img.h,
                                                        32, img.w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool image_opaque_bbox(const Image& img, int x0, int y0, int w, int h, int& l, int& t, int& r, int& b,
                       int frames) {
    l = w;
    t = h;
    r = -1;
    b = -1;
    // Each row from both ends: a snapshot of the screen is opaque at once, and the rows of a
    // transition's copies then cost two pixels, not a thousand.
    for (int f = 0; f < frames && w > 0; ++f)
        for (int y = 0; y < h; ++y) {
            const uint8_t* row = img.px(x0 + f * w, y0 + y);
            int first = 0;
            while (first < w && row[first * 4 + 3] == 0)
                ++first;
            if (first == w) continue;
            int last = w - 1;
            while (row[last * 4 + 3] == 0)
                --last;
            l = std::min(l, first);
            r = std::max(r, last);
            t = std::min(t, y);
            b = std::max(b, y);
        }
    if (r < 0) {
        l = 0;
        t = 0;
        r = w - 1;
        b = h - 1;
        return false;
    }
    return true;
}

Image image_crop(const Image& img, int x, int y, int w, int h) {
    Image out;
    out.w = w;
    out.h = h;
    out.rgba.resize(size_t(w) * h * 4);
    for (int row = 0; row < h; ++row)
        std::memcpy(out.px(0, row), img.px(x, y + row), size_t(w) * 4);
    return out;
}
} // namespace gfx_internal
