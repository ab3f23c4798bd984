#include "engine/gfx/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/io/write_behind.h"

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
    io_writes_wait(); // a picture saved behind is read whole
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

namespace {
void put_u32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((v >> shift) & 0xFF);
}

void put_chunk(std::string& out, const char* type, const std::string& data) {
    put_u32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.append(type, 4);
    out += data;
    put_u32(out,
            uint32_t(crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), uInt(out.size() - start))));
}

bool deflate_fast(const std::string& raw, std::string& out) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return false;
    out.resize(deflateBound(&z, uLong(raw.size())));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    z.avail_in = uInt(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const bool ok = deflate(&z, Z_FINISH) == Z_STREAM_END;
    out.resize(z.total_out);
    deflateEnd(&z);
    return ok;
}
} // namespace

// Written here rather than by the image library: its strongest compression cost a painting saved
// on a tap most of a frame. Rows are stored as differences from their left neighbours and packed
// for speed; the pixels read back are the same.
bool image_save_png(const std::string& path, const Image& img) {
    if (img.w <= 0 || img.h <= 0 || img.rgba.size() < size_t(img.w) * img.h * 4) return false;
    const size_t stride = size_t(img.w) * 4;
    std::string raw;
    raw.resize((stride + 1) * size_t(img.h));
    for (int y = 0; y < img.h; ++y) {
        const uint8_t* row = img.rgba.data() + stride * size_t(y);
        char* out = raw.data() + (stride + 1) * size_t(y);
        out[0] = 1; // filter: difference from the pixel to the left
        for (size_t i = 0; i < stride; ++i)
            out[1 + i] = char(row[i] - (i >= 4 ? row[i - 4] : 0));
    }
    std::string idat;
    if (!deflate_fast(raw, idat)) return false;
    std::string header;
    put_u32(header, uint32_t(img.w));
    put_u32(header, uint32_t(img.h));
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, no interlace
    std::string png("\x89PNG\r\n\x1a\n", 8);
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", idat);
    put_chunk(png, "IEND", "");
    io_writes_wait();
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(png.data(), std::streamsize(png.size()));
    return bool(f.flush());
}

bool image_opaque_bbox(const Image& img, int x0, int y0, int w, int h, int& l, int& t, int& r, int& b,
                       int frames) {
    l = w;
    t = h;
    r = -1;
    b = -1;
    // Runs on the main thread for large pictures: each row is scanned only where it could still
    // widen the box, so a mostly opaque picture costs about its outline.
    for (int f = 0; f < frames; ++f) {
        auto alpha = [&](int x, int y) { return img.px(x0 + f * w + x, y0 + y)[3]; };
        auto row_opaque = [&](int y) {
            for (int x = 0; x < w; ++x)
                if (alpha(x, y) > 0) return true;
            return false;
        };
        int top = 0;
        while (top < h && !row_opaque(top))
            ++top;
        if (top == h) continue;
        int bottom = h - 1;
        while (bottom > top && !row_opaque(bottom))
            --bottom;
        t = std::min(t, top);
        b = std::max(b, bottom);
        for (int y = top; y <= bottom; ++y) {
            for (int x = 0; x < l; ++x)
                if (alpha(x, y) > 0) {
                    l = x;
                    break;
                }
            for (int x = w - 1; x > r; --x)
                if (alpha(x, y) > 0) {
                    r = x;
                    break;
                }
        }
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
