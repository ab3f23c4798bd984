#include "engine/gfx/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

namespace gfx_internal {
bool image_load_png(const std::string& path, Image& out, std::string& error) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        error = IMG_GetError();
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
    for (int f = 0; f < frames; ++f)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (img.px(x0 + f * w + x, y0 + y)[3] > 0) {
                    l = std::min(l, x);
                    r = std::max(r, x);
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
