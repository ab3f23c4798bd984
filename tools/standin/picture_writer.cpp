/*
 * Draws flat-coloured pictures into an RGBA surface and saves surfaces as PNG. paint_picture asks
 * coverage whether each pixel centre is outside, on the border or inside, turns the answer into a
 * colour and copies it to the same place in every frame of a horizontal strip. It then has the
 * text painter put the title, and a frame number where one is given, into the filled part. A tint
 * strip takes a path of its own and gets neither shape nor text.
 */
#include "tools/standin/picture_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "tools/standin/file_out.h"
#include "tools/standin/text_painter.h"

namespace standin {
namespace {

// A hollow frame's band: a twelfth of its shorter side, at least 4 pixels.
double frame_band(int w, int h) { return std::max(4.0, std::min(w, h) / 12.0); }

// Shortest distance from a point to the chain of segments. With fewer than two points it stays at
// 1e300, so everything counts as outside; read_picture demands two.
double line_distance(const Picture& p, double x, double y) {
    double best = 1e300;
    for (size_t i = 0; i + 1 < p.line.size(); ++i) {
        auto [ax, ay] = p.line[i];
        auto [bx, by] = p.line[i + 1];
        double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        // Clamping makes points past an end measure to that end: for (0,0)-(10,0) and the point
        // (13,4), 1.3 becomes 1 and the distance is 5. Two equal points give length 0, where t = 0
        // avoids a division by zero.
        double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
    }
    return best;
}

// 0: outside, 1: border, 2: inside.
int coverage(const Picture& p, Shape shape, double x, double y, int w, int h, int border) {
    switch (shape) {
    case Shape::Line: {
        // The distance is signed from the line's edge. With width 10 and border 2, a pixel 4 from
        // the centre line gives -1 and is border; one 3 away gives -2 and is fill.
        double d = line_distance(p, x, y) - p.line_width / 2;
        if (d > 0) return 0;
        return d > -border ? 1 : 2;
    }
    case Shape::Rect:
        return (x < border || y < border || x > w - border || y > h - border) ? 1 : 2;
    case Shape::Circle: {
        double rx = w / 2.0, ry = h / 2.0;
        double dx = x - rx, dy = y - ry;
        if ((dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) > 1) return 0;
        // Clear margins can leave a circle no wider than its borders; the floor of 0.5 keeps the
        // inner radii from reaching zero or below.
        double ix = std::max(rx - border, 0.5), iy = std::max(ry - border, 0.5);
        return (dx * dx) / (ix * ix) + (dy * dy) / (iy * iy) > 1 ? 1 : 2;
    }
    case Shape::RoundRect: {
        double r = std::min(w, h) / 5.0;
        // Signed distance to a box with rounded corners. For 100 x 50 the radius is 10; at the
        // very corner qx and qy are both 10, so the distance is 14.1 - 10 = 4.1 and the point is
        // outside.
        double qx = std::fabs(x - w / 2.0) - (w / 2.0 - r), qy = std::fabs(y - h / 2.0) - (h / 2.0 - r);
        double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
        double dist = outside + std::min(std::max(qx, qy), 0.0) - r; // <= 0 inside
        if (dist > 0) return 0;
        return dist > -border ? 1 : 2;
    }
    case Shape::Frame: {
        // A band of the colour round a transparent middle (drawn over other pictures).
        const double band = frame_band(w, h);
        if (x < border || y < border || x > w - border || y > h - border) return 1;
        return (x < band || y < band || x > w - band || y > h - band) ? 2 : 0;
    }
    }
    return 2;
}

uint32_t darker(uint32_t rgb) {
    // Each channel is cut to 55 percent on its own, rounding down: 255 becomes 140.
    auto ch = [&](int shift) { return static_cast<uint32_t>(((rgb >> shift) & 0xff) * 55 / 100) << shift; };
    return ch(16) | ch(8) | ch(0);
}

uint32_t ink_for(uint32_t rgb) {
    // Weighted brightness, as the eye takes green as brighter than red or blue. Pure green comes
    // to 149.7 and still gets white ink.
    double lum = 0.299 * ((rgb >> 16) & 0xff) + 0.587 * ((rgb >> 8) & 0xff) + 0.114 * (rgb & 0xff);
    return lum > 150 ? 0x202020 : 0xffffff;
}

} // namespace

SDL_Surface* paint_picture(const Picture& p, uint32_t rgb, const std::string& title,
                           const std::vector<std::string>& frame_labels, TextPainter& text) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w * p.frames, p.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    // Tiny pictures (masks, dots) stay one flat colour.
    int small = std::min(p.w, p.h);
    int border = small < 8 ? 0 : small < 48 ? 1 : 2;
    uint32_t edge = darker(rgb);
    const SDL_PixelFormat* fmt = s->format;
    // Only the fill takes the opacity; the border stays opaque. An opacity of 0.5 gives 128.
    const auto fill_alpha = static_cast<uint8_t>(std::lround(255 * p.opacity));
    if (p.tint_strip) {
        // Frame 0 takes the game's tint; frame 1 outlines it untinted.
        for (int y = 0; y < p.h; ++y) {
            // Rows are found by the pitch in bytes, since SDL may pad them beyond the width.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < p.w; ++x) {
                const bool edge_px = x < 4 || y < 4 || x >= p.w - 4 || y >= p.h - 4;
                row[x] = SDL_MapRGBA(fmt, 255, 255, 255, 255);
                // Writes into a second frame unconditionally, so the strip must have two;
                // read_picture enforces it.
                row[p.w + x] = edge_px ? SDL_MapRGBA(fmt, 0x30, 0x30, 0x30, 255) : SDL_MapRGBA(fmt, 0, 0, 0, 0);
            }
        }
        return s;
    }
    for (int y = 0; y < p.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < p.w; ++x) {
            const int side = p.clear_sides;
            // The shape is fitted to what the clear margins leave, and its coordinates start at
            // that area's corner. The points of a line are therefore measured from there, not from
            // the picture's corner.
            int c = y < p.clear_top || x < side || x >= p.w - side
                        ? 0
                        : coverage(p, p.shape, x + 0.5 - side, y + 0.5 - p.clear_top, p.w - 2 * side,
                                   p.h - p.clear_top, border);
            uint32_t col = c == 1 ? edge : rgb;
            uint32_t px = c == 0 ? SDL_MapRGBA(fmt, 0, 0, 0, 0)
                                 : SDL_MapRGBA(fmt, col >> 16, (col >> 8) & 0xff, col & 0xff,
                                               c == 2 ? fill_alpha : 255);
            for (int f = 0; f < p.frames; ++f)
                row[f * p.w + x] = px;
        }
    }
    if (small < 8 || p.shape == Shape::Line) return s; // a line has no room for its name
    uint32_t ink = ink_for(rgb);
    // The name goes in the filled part.
    const int top = p.clear_top, fh = p.h - p.clear_top;
    // Leaves two pixels of air inside the border on each side: a width of 100 with border 1 gives
    // 94.
    int inner_w = p.w - 2 * p.clear_sides - 2 * border - 4, inner_h = fh - 2 * border - 4;
    // A square inside a circle has about 0.707 of its diameter as its side, so 7/10 keeps the text
    // box within the shape.
    if (p.shape == Shape::Circle) inner_w = inner_w * 7 / 10, inner_h = inner_h * 7 / 10;
    if (p.shape == Shape::Frame) {
        // The name goes in the top band, where it does not cover what the frame shows.
        const int band = static_cast<int>(frame_band(p.w, fh));
        // The band reaches 10 pixels when the shorter side is 120; smaller frames go without a
        // name.
        if (band < 10) return s;
        for (int f = 0; f < p.frames; ++f)
            text.draw(s, title, f * p.w + p.w / 2, top + band / 2, inner_w, band - 2, std::clamp(band - 4, 8, 48),
                      ink);
        return s;
    }
    for (int f = 0; f < p.frames; ++f) {
        int cx = f * p.w + p.w / 2;
        bool numbered = f < static_cast<int>(frame_labels.size());
        if (!numbered) {
            text.draw(s, title, cx, top + fh / 2, inner_w, inner_h, std::clamp(fh / 4, 8, 48), ink);
            continue;
        }
        // Title above, number below. A height of 100 with border 2 gives two lines of 46 pixels,
        // centred at 27 and 73.
        int line = inner_h / 2;
        text.draw(s, title, cx, top + fh / 2 - line / 2, inner_w, line, std::clamp(fh / 5, 8, 40), ink);
        text.draw(s, frame_labels[f], cx, top + fh / 2 + line / 2, inner_w, line, std::clamp(fh / 3, 8, 96), ink);
    }
    return s;
}

void write_png(SDL_Surface* s, const std::filesystem::path& path) {
    std::filesystem::path part = prepare_part(path);
    if (IMG_SavePNG(s, part.string().c_str()) != 0) {
        // Clean-up errors are swallowed so that the exception reports why the save failed.
        std::error_code ec;
        std::filesystem::remove(part, ec);
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
    }
    commit_part(part, path);
}

} // namespace standin
