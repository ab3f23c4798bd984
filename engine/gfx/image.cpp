#include "engine/gfx/image.h"
#include "engine/io/file_reads.h"

#include <SDL2/SDL.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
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
    file_read_note(path);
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

// After png_check.
static void header_size(const std::string& bytes, int& w, int& h) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    w = int((uint32_t(b[16]) << 24) | (uint32_t(b[17]) << 16) | (uint32_t(b[18]) << 8) | b[19]);
    h = int((uint32_t(b[20]) << 24) | (uint32_t(b[21]) << 16) | (uint32_t(b[22]) << 8) | b[23]);
}

bool image_png_size(const std::string& path, int& w, int& h, std::string& error) {
    std::string bytes;
    if (!read_picture_file(path, bytes, error) || !png_check(bytes, error)) return false;
    header_size(bytes, w, h);
    return true;
}

namespace {
// libpng reports a damaged file by a longjmp out of its reading functions: the decode keeps no
// object with a destructor across it, only this plain state and the already sized picture.
struct PngRead {
    const unsigned char* data;
    size_t size, at;
    char message[200];
};

void png_read_bytes(png_structp png, png_bytep to, size_t n) {
    auto* r = static_cast<PngRead*>(png_get_io_ptr(png));
    if (n > r->size - r->at) png_error(png, "the file ends early");
    std::memcpy(to, r->data + r->at, n);
    r->at += n;
}

[[noreturn]] void png_fail(png_structp png, png_const_charp message) {
    auto* r = static_cast<PngRead*>(png_get_error_ptr(png));
    std::snprintf(r->message, sizeof r->message, "%s", message);
    png_longjmp(png, 1);
}

void png_warning_ignored(png_structp, png_const_charp) {}

// The libpng calls that may jump, each group behind its own setjmp. These functions hold nothing but
// those calls: GCC 12 at -O1 deleted a call of our own made after a setjmp in the same function
// (the palette widening below, when it sat here).
bool png_try_read_info(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    return true;
}

// Rows of RGBA, or for an indexed picture one index a byte in the last quarter of each row.
bool png_try_read_rows(png_structp png, png_infop info, bool indexed, uint8_t* rows, png_uint_32 w,
                       png_uint_32 h) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (indexed) {
        png_set_packing(png);
    } else {
        png_set_strip_16(png);
        png_set_expand(png); // grey under 8 bits to 8, a tRNS colour key to alpha
        png_set_gray_to_rgb(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t stride = size_t(w) * 4;
    if (png_get_rowbytes(png, info) != (indexed ? size_t(w) : stride))
        png_error(png, "unexpected row layout");
    const size_t at = indexed ? size_t(w) * 3 : 0;
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < h; ++y)
            png_read_row(png, rows + stride * y + at, nullptr);
    // What follows the pixels is not read: a damaged or missing end does not refuse a picture.
    return true;
}

// RGBA of each palette index, as the earlier SDL_image decode gave them once converted: one clear
// entry among opaque ones was a colour key, which left indices past the palette clear black;
// translucent or several clear entries were widened with their alpha, which left them opaque black.
void palette_colours(png_structp png, png_infop info, uint8_t (*colours)[4]) {
    png_colorp palette = nullptr;
    int entries = 0;
    png_get_PLTE(png, info, &palette, &entries);
    png_bytep alpha = nullptr;
    int alphas = 0;
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_get_tRNS(png, info, &alpha, &alphas, nullptr);
    int clear = 0;
    bool translucent = false;
    for (int i = 0; i < alphas; ++i) {
        clear += alpha[i] == 0;
        translucent |= alpha[i] != 0 && alpha[i] != 255;
    }
    const uint8_t past_palette = translucent || clear > 1 ? 255 : 0;
    for (int i = 0; i < 256; ++i) {
        const bool in = i < entries;
        colours[i][0] = in ? palette[i].red : 0;
        colours[i][1] = in ? palette[i].green : 0;
        colours[i][2] = in ? palette[i].blue : 0;
        colours[i][3] = !in ? past_palette : i < alphas ? alpha[i] : 255;
    }
}

// The pixels the earlier SDL_image decode gave once converted to RGBA, which the game's pictures
// were made against: 16-bit samples keep their high byte, no gamma or colour-space work is done
// (gAMA, sRGB and iCCP are ignored), indexed and grey pictures widen to RGBA. Decodes straight
// into `out.rgba`, already sized to the header's w x h.
bool png_decode(png_structp png, png_infop info, Image& out) {
    if (!png_try_read_info(png, info)) return false;
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, nullptr, nullptr, nullptr);
    if (w != png_uint_32(out.w) || h != png_uint_32(out.h)) return false;
    const bool indexed = colour == PNG_COLOR_TYPE_PALETTE;
    if (!png_try_read_rows(png, info, indexed, out.rgba.data(), w, h)) return false;
    if (indexed) {
        uint8_t colours[256][4];
        palette_colours(png, info, colours);
        // Left to right: each pixel is written only over indices already read.
        for (png_uint_32 y = 0; y < h; ++y) {
            uint8_t* row = out.px(0, int(y));
            const uint8_t* index = row + size_t(w) * 3;
            for (size_t x = 0; x < w; ++x)
                std::memcpy(row + x * 4, colours[index[x]], 4);
        }
    }
    return true;
}
} // namespace

bool image_load_png(const std::string& path, Image& out, std::string& error) {
    std::string bytes;
    if (!read_picture_file(path, bytes, error)) return false;
    if (!png_check(bytes, error)) return false;
    int w = 0, h = 0;
    header_size(bytes, w, h);
    if (w <= 0 || h <= 0) return error = "picture has no pixels", false;
    // The one full-size buffer: libpng writes its rows straight into it.
    out.w = w;
    out.h = h;
    out.rgba.resize(size_t(w) * h * 4);
    PngRead r{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, png_fail, png_warning_ignored);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        out = Image{};
        return error = "out of memory decoding " + path, false;
    }
    png_set_read_fn(png, &r, png_read_bytes);
    const bool ok = png_decode(png, info, out);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        out = Image{};
        error = std::string("damaged PNG: ") + (r.message[0] ? r.message : "the header changed size");
    }
    return ok;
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
