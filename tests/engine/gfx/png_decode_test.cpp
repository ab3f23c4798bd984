// The PNG decode against the pixels SDL_image gave once converted to RGBA (what the game's pictures
// were drawn with before), for every kind of PNG, and its handling of damaged files.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/gfx/image.h"
#include "tests/support/scratch_dir.h"

namespace {
// Chooses the tRNS chunk that write_kind adds. Indexed kinds get an alpha table of some length;
// for grey and RGB only `key` has an effect.
enum class Trns {
    none,
    key,            // grey or RGB: one colour clear; indexed: one clear entry, the rest opaque
    partial,        // indexed: translucent entries and several clear ones
    several_clear,  // indexed: two clear entries, the rest opaque
    short_opaque,   // indexed: a tRNS shorter than the palette, all opaque
    key_duplicated, // indexed: the clear entry's colour is also an opaque entry's
};

// An aggregate that the test tables fill by position, so a new field belongs at the end or every
// later value in a row shifts.
struct PngKind {
    const char* name;
    int colour; // PNG_COLOR_TYPE_*
    int depth;
    bool interlaced = false;
    Trns trns = Trns::none;
    double gamma = 0;      // a gAMA chunk when above 0
    int palette = 0;       // entries; 0 for 2^depth
    bool past_end = false; // indices past the palette's end
    bool srgb = false;
    int w = 37, h = 23;
};

// The key colour of grey and RGB pictures; every fifth pixel has it.
constexpr uint16_t kGreyKey8 = 85, kGreyKey16 = 0x1234;
// In the 16-bit keys the high and low bytes differ, so a decode that compares or keeps the wrong
// one shows up.
constexpr uint16_t kRgbKey8[3] = {200, 100, 50}, kRgbKey16[3] = {0x1234, 0x5678, 0x9abc};

// Samples per pixel as stored in the file; the default covers grey and indexed, whose palette
// index counts as one sample.
int channels_of(int colour) {
    switch (colour) {
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    default:
        return 1;
    }
}

// The key has to fit the depth: 1 at one bit, where the maximum is 1, and 2 at two or four bits.
uint16_t grey_key(int depth) {
    return depth == 16 ? kGreyKey16 : depth == 8 ? kGreyKey8 : uint16_t((1 << depth) - 1 > 2 ? 2 : 1);
}

// Writes the kind with libpng; `samples` gets each pixel's channels as written.
std::string write_kind(const ScratchDir& dir, const PngKind& k, std::vector<uint16_t>* samples = nullptr) {
    // A fixed seed makes each kind the same file on every run. The upper half of the state is used
    // because the low bits of such a generator repeat quickly.
    uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1103515245 + 12345) >> 16; };
    const std::string path = (dir / (std::string(k.name) + ".png")).string();
    FILE* f = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    // Indices beyond the palette are wanted in these kinds, so libpng's own check for them is
    // turned off.
    if (k.past_end) png_set_check_for_invalid_index(png, 0);
    png_set_IHDR(png, info, k.w, k.h, k.depth, k.colour, k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const int channels = channels_of(k.colour);
    const unsigned top = (1u << k.depth) - 1;
    // Only indexed kinds use this; their depth is at most 8, so it stays within the 256 slots of
    // the tables below.
    const int entries = k.palette ? k.palette : 1 << k.depth;
    if (k.colour == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[256];
        for (int i = 0; i < entries; ++i)
            palette[i] = {png_byte(next()), png_byte(next()), png_byte(next())};
        // With alpha[0] set to 0 below, one colour is both clear and opaque; a decode that matches
        // by colour instead of index would clear both entries.
        if (k.trns == Trns::key_duplicated) palette[1] = palette[0];
        png_set_PLTE(png, info, palette, entries);
        png_byte alpha[256];
        // Everything starts opaque, and the cases below only change what they need.
        std::memset(alpha, 255, sizeof alpha);
        // The length of the tRNS chunk; palette entries beyond it count as opaque.
        int alphas = entries;
        switch (k.trns) {
        case Trns::key:
            // The table must not be longer than the palette: a one-bit kind writes 2 alphas, a
            // 256-entry one only 3.
            alpha[1 % entries] = 0, alphas = std::min(entries, 3);
            break;
        case Trns::partial:
            for (int i = 0; i < entries; ++i)
                alpha[i] = png_byte(next());
            // Two entries are forced to 0, as the random values alone might leave no clear one.
            alpha[0] = alpha[entries - 1] = 0;
            break;
        case Trns::several_clear:
            alpha[0] = alpha[1] = 0;
            break;
        case Trns::short_opaque:
            alphas = std::min(entries, 2);
            break;
        case Trns::key_duplicated:
            alpha[0] = 0;
            break;
        default:
            break;
        }
        if (k.trns != Trns::none) png_set_tRNS(png, info, alpha, alphas, nullptr);
    } else if (k.trns == Trns::key) {
        const bool wide = k.depth == 16;
        png_color_16 key{};
        // Both forms of the key are filled in; libpng writes the grey value or the RGB triple
        // according to the colour type.
        key.gray = grey_key(k.depth);
        key.red = wide ? kRgbKey16[0] : kRgbKey8[0];
        key.green = wide ? kRgbKey16[1] : kRgbKey8[1];
        key.blue = wide ? kRgbKey16[2] : kRgbKey8[2];
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    if (k.gamma > 0) png_set_gAMA(png, info, k.gamma);
    if (k.srgb) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(png, info);
    // Rounded up to whole bytes: 37 one-bit pixels need (37 + 7) / 8 = 5.
    const size_t row_bytes = (size_t(k.w) * channels * k.depth + 7) / 8;
    std::vector<std::vector<png_byte>> rows(size_t(k.h), std::vector<png_byte>(row_bytes));
    for (int y = 0; y < k.h; ++y) {
        std::vector<png_byte>& row = rows[size_t(y)];
        for (int x = 0; x < k.w; ++x)
            for (int c = 0; c < channels; ++c) {
                unsigned v = next() & top;
                // Keeps indices inside a shortened palette; with a full one the mask above has
                // already done so.
                if (k.colour == PNG_COLOR_TYPE_PALETTE && !k.past_end) v %= unsigned(entries);
                // Key pixels lie on diagonals. In 16-bit RGB the block after this one wins where
                // both patterns meet, so pixel (0, 0) holds 0x3400, 0x7800, 0xbc00 and not the
                // key.
                if (k.trns == Trns::key && (x + y) % 5 == 0) {
                    if (k.colour == PNG_COLOR_TYPE_GRAY) v = grey_key(k.depth);
                    if (k.colour == PNG_COLOR_TYPE_RGB) v = k.depth == 16 ? kRgbKey16[c] : kRgbKey8[c];
                }
                // The key's low bytes as high bytes: a decode that compares the wrong byte clears these.
                if (k.trns == Trns::key && k.colour == PNG_COLOR_TYPE_RGB && k.depth == 16 &&
                    (x + y) % 7 == 0)
                    v = unsigned(kRgbKey16[c] & 0xFF) << 8;
                // Taken after all overrides, row by row, so channel c of pixel p is at p *
                // channels + c, even for an interlaced file.
                if (samples) samples->push_back(uint16_t(v));
                const size_t i = size_t(x) * channels + c;
                if (k.depth == 16) {
                    // PNG stores 16-bit samples with the high byte first.
                    row[i * 2] = png_byte(v >> 8);
                    row[i * 2 + 1] = png_byte(v);
                } else if (k.depth == 8) {
                    row[i] = png_byte(v);
                } else {
                    // Small samples fill a byte from its high bits: at depth 2, sample 5 starts at
                    // bit 10, so it goes into byte 1 shifted left by 8 - 2 - 2 = 4. The rows start
                    // as zeros, so OR is enough.
                    const size_t bit = i * k.depth;
                    row[bit / 8] |= png_byte(v << (8 - k.depth - bit % 8));
                }
            }
    }
    // All rows at once: libpng writes the Adam7 passes of an interlaced kind from them.
    std::vector<png_bytep> pointers;
    // These point into `rows`, which must stay unchanged until png_write_image has returned.
    for (auto& row : rows)
        pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the buffered bytes, so a decode of the returned path sees the whole file.
    std::fclose(f);
    return path;
}

// What the game decoded before: SDL_image's surface converted to RGBA32.
bool sdl_decode(const std::string& path, Image& out) {
    // Returns false, with `out` untouched, when the file can't be opened, decoded or converted.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* s = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    // IMG_LoadPNG_RW leaves its source open, so it is closed here whether or not the decode
    // worked.
    if (rw) SDL_RWclose(rw);
    if (!s) return false;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Released before the conversion is checked, so a failed conversion leaks nothing.
    SDL_FreeSurface(s);
    if (!c) return false;
    out.w = c->w;
    out.h = c->h;
    out.rgba.resize(size_t(out.w) * out.h * 4);
    // Copied row by row, since the surface's pitch may be larger than w * 4 while the Image buffer
    // is read without gaps.
    for (int y = 0; y < out.h; ++y)
        std::memcpy(out.px(0, y), static_cast<uint8_t*>(c->pixels) + size_t(y) * c->pitch, size_t(out.w) * 4);
    SDL_FreeSurface(c);
    return true;
}

::testing::AssertionResult same_pixels(const Image& got, const Image& want) {
    if (got.w != want.w || got.h != want.h)
        return ::testing::AssertionFailure()
               << got.w << "x" << got.h << " instead of " << want.w << "x" << want.h;
    // Has to come before the byte loop, which indexes both buffers by the length of `got`.
    if (got.rgba.size() != want.rgba.size()) return ::testing::AssertionFailure() << "buffer size differs";
    size_t differing = 0, first = 0;
    // The counter moves only on a mismatch, so `first` is set once, at the earliest differing
    // byte.
    for (size_t i = 0; i < got.rgba.size(); ++i)
        if (got.rgba[i] != want.rgba[i] && differing++ == 0) first = i;
    if (differing == 0) return ::testing::AssertionSuccess();
    // Rounds down to the start of the pixel: byte 10 belongs to the pixel whose bytes start at 8,
    // which is pixel 2.
    const size_t p = first / 4 * 4;
    auto show = [&](const Image& img) {
        return std::to_string(img.rgba[p]) + "," + std::to_string(img.rgba[p + 1]) + "," +
               std::to_string(img.rgba[p + 2]) + "," + std::to_string(img.rgba[p + 3]);
    };
    return ::testing::AssertionFailure()
           << differing << " bytes differ; first at pixel (" << first / 4 % got.w << "," << first / 4 / got.w
           << "): " << show(got) << " instead of " << show(want);
}

// Binary mode keeps the bytes as they are; a file that can't be opened gives an empty string.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces any earlier content; the temporary stream closes at the end of the statement, so the
// file can be decoded right after the call.
void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// `at` is the offset of the chunk's length field. The type is at at + 4, the data at at + 8 and
// the CRC at at + 8 + length.
struct Chunk {
    size_t at, length;
    std::string type;
};

// Walks the file from behind the 8-byte signature. Each chunk takes 12 bytes besides its data: an
// IHDR with 13 data bytes at offset 8 puts the next chunk at 8 + 12 + 13 = 33. Lengths are trusted
// as read, so this is for well-formed files.
std::vector<Chunk> chunks_of(const std::string& png) {
    std::vector<Chunk> out;
    auto be = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | uint8_t(png[at + i]);
        return v;
    };
    for (size_t at = 8; at + 12 <= png.size(); at += 12 + be(at))
        out.push_back({at, be(at), png.substr(at + 4, 4)});
    return out;
}

// Sets the chunk's CRC to match its bytes again.
void fix_crc(std::string& png, const Chunk& c) {
    // The CRC covers type and data but not the length field, hence the start at at + 4 and the
    // length + 4. The edit before it must not have moved or resized the chunk.
    const uint32_t crc =
        uint32_t(crc32(0, reinterpret_cast<const Bytef*>(png.data() + c.at + 4), uInt(c.length + 4)));
    // Stored with the high byte first.
    for (int i = 0; i < 4; ++i)
        png[c.at + 8 + c.length + i] = char(crc >> (24 - 8 * i));
}
} // namespace

TEST(PngDecode, EveryKindGivesThePixelsSdlImageGave) {
    using T = Trns;
    // Rows are positional, so some name defaults just to reach a later field:
    // indexed8_small_palette_key gives a gamma of 0 to get to its palette of 20.
    const PngKind kinds[] = {
        {"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"rgb8", PNG_COLOR_TYPE_RGB, 8},
        {"rgb8_key", PNG_COLOR_TYPE_RGB, 8, false, T::key},
        {"grey8", PNG_COLOR_TYPE_GRAY, 8},
        {"grey_alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"grey1", PNG_COLOR_TYPE_GRAY, 1},
        {"grey2", PNG_COLOR_TYPE_GRAY, 2},
        {"grey4", PNG_COLOR_TYPE_GRAY, 4},
        {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"rgb16", PNG_COLOR_TYPE_RGB, 16},
        {"grey16", PNG_COLOR_TYPE_GRAY, 16},
        {"grey_alpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"indexed8", PNG_COLOR_TYPE_PALETTE, 8},
        {"indexed8_key", PNG_COLOR_TYPE_PALETTE, 8, false, T::key},
        {"indexed8_partial", PNG_COLOR_TYPE_PALETTE, 8, false, T::partial},
        {"indexed8_two_clear", PNG_COLOR_TYPE_PALETTE, 8, false, T::several_clear},
        {"indexed8_short_opaque_trns", PNG_COLOR_TYPE_PALETTE, 8, false, T::short_opaque},
        {"indexed8_key_shares_a_colour", PNG_COLOR_TYPE_PALETTE, 8, false, T::key_duplicated},
        {"indexed4", PNG_COLOR_TYPE_PALETTE, 4},
        {"indexed2_partial", PNG_COLOR_TYPE_PALETTE, 2, false, T::partial},
        {"indexed1_key", PNG_COLOR_TYPE_PALETTE, 1, false, T::key},
        {"indexed8_small_palette_key", PNG_COLOR_TYPE_PALETTE, 8, false, T::key, 0, 20},
        // Indices past the palette's end: clear black or opaque black depending on the tRNS.
        {"indexed4_past_end", PNG_COLOR_TYPE_PALETTE, 4, false, T::none, 0, 5, true},
        {"indexed8_past_end_key", PNG_COLOR_TYPE_PALETTE, 8, false, T::key, 0, 20, true},
        {"indexed8_past_end_partial", PNG_COLOR_TYPE_PALETTE, 8, false, T::partial, 0, 20, true},
        {"interlaced_rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
        {"interlaced_rgb16", PNG_COLOR_TYPE_RGB, 16, true},
        {"interlaced_grey2", PNG_COLOR_TYPE_GRAY, 2, true},
        {"interlaced_indexed4_partial", PNG_COLOR_TYPE_PALETTE, 4, true, T::partial},
        {"interlaced_indexed2_key", PNG_COLOR_TYPE_PALETTE, 2, true, T::key},
        {"interlaced_1x1", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, T::none, 0, 0, false, false, 1, 1},
        {"interlaced_3x5_indexed", PNG_COLOR_TYPE_PALETTE, 8, true, T::key, 0, 0, false, false, 3, 5},
        // No gamma or colour-space work: a linear gAMA would change every sample of a correcting decode.
        {"rgba8_linear_gamma", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, T::none, 1.0},
        {"rgb8_gamma_0.8", PNG_COLOR_TYPE_RGB, 8, false, T::none, 0.8},
        {"grey8_linear_gamma", PNG_COLOR_TYPE_GRAY, 8, false, T::none, 1.0},
        {"indexed8_partial_gamma", PNG_COLOR_TYPE_PALETTE, 8, false, T::partial, 1 / 1.8},
        {"rgba16_linear_gamma", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, T::none, 1.0},
        {"rgba8_srgb", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, T::none, 0, 0, false, true},
    };
    ScratchDir dir;
    for (const PngKind& k : kinds) {
        const std::string path = write_kind(dir, k);
        Image want, got;
        // A failed decode on either side ends the test, as there is nothing to compare; differing
        // pixels only mark the kind, and the loop goes on.
        ASSERT_TRUE(sdl_decode(path, want)) << k.name << ": " << IMG_GetError();
        std::string err;
        ASSERT_TRUE(gfx_internal::image_load_png(path, got, err)) << k.name << ": " << err;
        EXPECT_TRUE(same_pixels(got, want)) << k.name;
    }

    // The game's own writer (screenshots, saved paintings).
    Image painted;
    painted.w = 300;
    // 300 x 7 pixels of four bytes make 8400 values that wrap at 256. Alpha varies with the rest,
    // so a writer that dropped or multiplied it in would be noticed.
    painted.h = 7;
    for (int i = 0; i < painted.w * painted.h * 4; ++i)
        painted.rgba.push_back(uint8_t(i * 7 + i / 13));
    const std::string own = (dir / "own.png").string();
    ASSERT_TRUE(gfx_internal::image_save_png(own, painted));
    Image want, got;
    std::string err;
    ASSERT_TRUE(sdl_decode(own, want));
    ASSERT_TRUE(gfx_internal::image_load_png(own, got, err)) << err;
    EXPECT_TRUE(same_pixels(got, want));
    // Comparing with the source as well shows that saving and loading together lose nothing, which
    // agreement between two decoders would not.
    EXPECT_TRUE(same_pixels(got, painted));
}

// SDL_image read these wrongly (grey with a key colour as 16-bit RGB 5:6:5, the 16-bit RGB key by its
// low bytes), so no picture can rely on what it gave: they decode as the format means, the key
// colour clear and every other pixel opaque.
TEST(PngDecode, KeyColoursOfGreyAndSixteenBitPicturesAreClear) {
    const PngKind kinds[] = {
        {"grey8_key", PNG_COLOR_TYPE_GRAY, 8, false, Trns::key},
        {"grey4_key", PNG_COLOR_TYPE_GRAY, 4, false, Trns::key},
        {"grey1_key", PNG_COLOR_TYPE_GRAY, 1, false, Trns::key},
        {"grey16_key", PNG_COLOR_TYPE_GRAY, 16, false, Trns::key},
        {"rgb16_key", PNG_COLOR_TYPE_RGB, 16, false, Trns::key},
    };
    ScratchDir dir;
    for (const PngKind& k : kinds) {
        std::vector<uint16_t> samples;
        const std::string path = write_kind(dir, k, &samples);
        const bool grey = k.colour == PNG_COLOR_TYPE_GRAY;
        Image want;
        want.w = k.w;
        want.h = k.h;
        int keyed = 0;
        // The expected picture is built from the samples write_kind recorded, not from SDL_image.
        for (size_t p = 0; p < size_t(k.w) * k.h; ++p) {
            uint8_t rgba[4];
            bool key = true;
            for (int c = 0; c < 3; ++c) {
                // A grey pixel has one sample, read three times to fill red, green and blue.
                const uint16_t v = samples[grey ? p : p * 3 + c];
                // All three channels must match, and at full depth: two 16-bit values can share a
                // high byte while only one is the key.
                key &= v == (grey ? grey_key(k.depth) : kRgbKey16[c]);
                // 16-bit samples keep their high byte, so 0x1234 becomes 0x12. Smaller ones are
                // stretched to 0..255: the four-bit key 2 becomes 2 * 255 / 15 = 34.
                rgba[c] = uint8_t(k.depth == 16 ? v >> 8 : v * 255 / ((1 << k.depth) - 1));
            }
            rgba[3] = key ? 0 : 255;
            keyed += key;
            want.rgba.insert(want.rgba.end(), rgba, rgba + 4);
        }
        // Without a single key pixel the comparison would pass without testing transparency.
        ASSERT_GT(keyed, 0) << k.name;
        Image got;
        std::string err;
        ASSERT_TRUE(gfx_internal::image_load_png(path, got, err)) << k.name << ": " << err;
        EXPECT_TRUE(same_pixels(got, want)) << k.name;
    }
}

// Damage the checks before decoding let through: the decode refuses what SDL_image refused, with an
// error and the picture left empty, and takes what it took (a file with nothing after its pixels).
TEST(PngDecode, DamagedPixelDataFailsAsBeforeAndLeavesThePictureEmpty) {
    ScratchDir dir;
    // Several IDAT chunks, so the file can end at a chunk boundary inside the pixels.
    std::string base;
    {
        const std::string path = (dir / "base.png").string();
        FILE* f = std::fopen(path.c_str(), "wb");
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, f);
        // Caps the data of one IDAT at 256 bytes, so the 64 * 40 * 4 = 10240 raw bytes end up in
        // several chunks.
        png_set_compression_buffer_size(png, 256);
        png_set_IHDR(png, info, 64, 40, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<png_byte> row(64 * 4);
        for (int y = 0; y < 40; ++y) {
            for (size_t i = 0; i < row.size(); ++i)
                row[i] = png_byte(i * 31 + y * y * 17 + (i * y) / 3);
            png_write_row(png, row.data());
        }
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        base = read_file(path);
    }
    const std::vector<Chunk> chunks = chunks_of(base);
    std::vector<Chunk> idat;
    for (const Chunk& c : chunks)
        if (c.type == "IDAT") idat.push_back(c);
    // The cases below cut after the first pixel chunk and damage the second, and data must still
    // follow.
    ASSERT_GE(idat.size(), 3u);
    const Chunk& ihdr = chunks.front();
    const Chunk& iend = chunks.back();
    ASSERT_EQ(iend.type, "IEND");
    // Length, type and CRC take 4 bytes each, so this is the offset just behind the chunk.
    auto end_of = [](const Chunk& c) { return c.at + 12 + c.length; };

    std::string flipped = base;
    // One bit of pixel data changes and the CRC is left alone, so the mismatch is the damage. The
    // other edits call fix_crc so that the decode gets past the checksum to the fault itself.
    flipped[idat[1].at + 8 + 5] ^= 0x20;
    std::string bad_stream = base;
    // A zlib stream names its method in the low four bits of the first byte; 0 there is not
    // deflate, which is 8.
    bad_stream[idat[0].at + 8] = 0; // the zlib header
    fix_crc(bad_stream, idat[0]);
    std::string bad_depth = base;
    // IHDR data starts with four bytes each of width and height, so the depth is byte 8 and the
    // colour type byte 9.
    bad_depth[ihdr.at + 8 + 8] = 3;
    fix_crc(bad_depth, ihdr);
    std::string no_palette = base;
    no_palette[ihdr.at + 8 + 9] = PNG_COLOR_TYPE_PALETTE; // indexed at 8 bits, with no PLTE
    fix_crc(no_palette, ihdr);
    // `decodes` is the result expected of both decoders. The text chunk's literal contains null
    // bytes, so its size is given: 4 for the length, 4 for the type, 2 of data and 4 of CRC make
    // 14.
    const struct {
        const char* name;
        std::string bytes;
        bool decodes;
    } cases[] = {
        {"ends after the first pixel chunk", base.substr(0, end_of(idat[0])), false},
        {"pixels stop short, then the end", base.substr(0, end_of(idat[0])) + base.substr(iend.at), false},
        {"a pixel chunk's CRC fails", flipped, false},
        {"the compressed stream's header is wrong", bad_stream, false},
        {"bit depth 3", bad_depth, false},
        {"indexed without a palette", no_palette, false},
        {"no end chunk", base.substr(0, iend.at), true},
        {"a text chunk with a wrong CRC after the pixels",
         base.substr(0, iend.at) + std::string("\0\0\0\2tEXtk\0\1\2\3\4", 14) + base.substr(iend.at), true},
    };
    for (const auto& c : cases) {
        const std::string path = (dir / "damaged.png").string();
        write_file(path, c.bytes);
        Image before;
        // Checks the table itself against SDL_image, so a wrong expectation is not blamed on the
        // game's decode.
        EXPECT_EQ(sdl_decode(path, before), c.decodes) << c.name << ": the reference decode disagrees";
        Image img;
        // Starts as a filled 2x2 picture, 16 bytes, so that a failed decode has something to
        // empty.
        img.w = img.h = 2;
        img.rgba.assign(16, 7);
        std::string err;
        EXPECT_EQ(gfx_internal::image_load_png(path, img, err), c.decodes) << c.name << ": " << err;
        if (c.decodes) {
            EXPECT_TRUE(same_pixels(img, before)) << c.name;
        } else {
            // rfind from position 0 can only match at the start, so this tests the prefix; the
            // next check wants a reason after it.
            EXPECT_EQ(err.rfind("damaged PNG: ", 0), 0u) << c.name << ": " << err;
            EXPECT_GT(err.size(), std::strlen("damaged PNG: ")) << c.name;
            EXPECT_EQ(img.w, 0) << c.name;
            EXPECT_EQ(img.h, 0) << c.name;
            EXPECT_TRUE(img.rgba.empty()) << c.name;
        }
    }
}

// The decode pool decodes on several threads at once: each decode keeps its state to itself.
TEST(PngDecode, DecodesSideBySideOnThreads) {
    ScratchDir dir;
    const std::string files[] = {
        write_kind(dir, {"a", PNG_COLOR_TYPE_PALETTE, 4, true, Trns::partial}),
        write_kind(dir, {"b", PNG_COLOR_TYPE_RGB, 16}),
        write_kind(dir, {"c", PNG_COLOR_TYPE_GRAY_ALPHA, 8}),
    };
    // Refused by libpng, not by the checks before it.
    const std::string damaged = (dir / "damaged.png").string();
    {
        std::string b = read_file(files[1]);
        // This kind has no palette, tRNS or gamma, so the IDAT comes straight after IHDR, at index
        // 1. It is copied because the vector is a temporary.
        const Chunk idat = chunks_of(b)[1];
        b[idat.at + 8] = 0;
        fix_crc(b, idat);
        write_file(damaged, b);
    }
    Image want[3];
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(sdl_decode(files[i], want[i]));
    // The message from a decode with no other thread running; those on the threads must equal it,
    // so an error mixed up between decodes counts as wrong.
    std::string damaged_error;
    {
        Image img;
        ASSERT_FALSE(gfx_internal::image_load_png(damaged, img, damaged_error));
    }
    std::vector<std::thread> threads;
    // One slot per thread, so the counts need no lock, and the main thread does the asserting.
    int wrong[6] = {};
    // t is captured by value because the loop goes on changing it; the pictures and strings are
    // shared by reference and only read.
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&, t] {
            for (int n = 0; n < 30; ++n) {
                Image img;
                std::string err;
                // The offset by t has neighbouring threads start on different files: thread 0 runs
                // 0, 1, 2, 3, while thread 3 begins with 3, the damaged one.
                const int i = (t + n) % 4;
                if (i == 3) {
                    // Decoding successfully or failing with another message each adds 1.
                    wrong[t] += gfx_internal::image_load_png(damaged, img, err) || err != damaged_error;
                } else {
                    wrong[t] += !gfx_internal::image_load_png(files[i], img, err) || img.rgba != want[i].rgba;
                }
            }
        });
    // Joined before the counts are read and before the locals the threads refer to go away.
    for (std::thread& t : threads)
        t.join();
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
}
