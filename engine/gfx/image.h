#pragma once
// RGBA pictures in memory, rows top first, and PNG files.
#include <cstdint>
#include <string>
#include <vector>

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba; // w * h * 4 bytes
    uint8_t* px(int x, int y) { return &rgba[(size_t(y) * w + x) * 4]; }
    const uint8_t* px(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
};

namespace gfx_internal {
bool image_load_png(const std::string& path, Image& out, std::string& error);
// The size from the file's header, after the same checks the decode makes first.
bool image_png_size(const std::string& path, int& w, int& h, std::string& error);
bool image_save_png(const std::string& path, const Image& img);
// Box of the pixels with alpha above 0, edges inclusive; false (and the whole region) when none is.
// With frames > 1: the box of all `frames` regions of w x h side by side from x0 together, in the
// coordinates of one region.
bool image_opaque_bbox(const Image& img, int x0, int y0, int w, int h, int& l, int& t, int& r, int& b,
                       int frames = 1);
Image image_crop(const Image& img, int x, int y, int w, int h);
} // namespace gfx_internal
