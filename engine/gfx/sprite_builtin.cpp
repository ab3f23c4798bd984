// The built-in placeholder pictures, drawn in code so the engine ships no art.
#include <cmath>

#include "engine/gfx/image.h"

namespace gfx_internal {
namespace {
Image blank(int w, int h) {
    Image img;
    img.w = w;
    img.h = h;
    img.rgba.assign(size_t(w) * h * 4, 0);
    return img;
}

void put(Image& img, int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    if (x < 0 || y < 0 || x >= img.w || y >= img.h) return;
    uint8_t* p = img.px(x, y);
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = 255;
}
} // namespace

// A grey cog: eight teeth round a ring with a hole.
Image builtin_gear() {
    Image img = blank(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
            double r = std::hypot(dx, dy);
            double a = std::atan2(dy, dx);
            bool tooth = std::cos(a * 8) > 0.3;
            double outer = tooth ? 30 : 23;
            if (r <= outer && r >= 9) {
                uint8_t shade = uint8_t(r > 20 ? 150 : 120);
                put(img, x, y, shade, shade, uint8_t(shade + 10));
            }
        }
    return img;
}

// A red square with a white cross.
Image builtin_error() {
    Image img = blank(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool cross = std::abs(x - y) < 4 || std::abs(x + y - 63) < 4;
            bool frame = x < 3 || y < 3 || x > 60 || y > 60;
            if (cross || frame)
                put(img, x, y, 255, 255, 255);
            else
                put(img, x, y, 210, 30, 30);
        }
    return img;
}

// A violet stick figure for an animation that could not be read.
Image builtin_skeleton_fake() {
    Image img = blank(64, 96);
    auto disc = [&](double cx, double cy, double rad) {
        for (int y = int(cy - rad) - 1; y <= int(cy + rad) + 1; ++y)
            for (int x = int(cx - rad) - 1; x <= int(cx + rad) + 1; ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= rad) put(img, x, y, 150, 60, 200);
    };
    auto line = [&](double x1, double y1, double x2, double y2) {
        for (int i = 0; i <= 60; ++i)
            disc(x1 + (x2 - x1) * i / 60.0, y1 + (y2 - y1) * i / 60.0, 2.5);
    };
    disc(32, 14, 10);
    line(32, 24, 32, 62);
    line(32, 34, 12, 50);
    line(32, 34, 52, 50);
    line(32, 62, 16, 92);
    line(32, 62, 48, 92);
    return img;
}
} // namespace gfx_internal
