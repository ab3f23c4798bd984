/*
 * Turns a sprite's alpha into a solid-pixel map with running counts, and lays on it the points by
 * which progress is measured. A shape is made first and a grid built from it; sweeps then thin the
 * grid out. Box tests read the shape alone, so sweeping does not alter collision.
 */
#include "worlds/dino/chain/dot_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/sprite_mask.h"

alpha_shape alpha_shape::of_sprite(int spr, int threshold) {
    alpha_shape s;
    std::vector<uint8_t> alpha;
    // A failed read leaves a 0 x 0 shape: the loops below do not run, at and any_in give false,
    // and a grid built on it is empty.
    if (!sprite_frame_alpha(spr, 0, alpha, s.w, s.h)) s.w = s.h = 0;
    s.on.assign(static_cast<size_t>(s.w) * s.h, 0);
    // Row 0 and column 0 stay zero, so a box touching the picture's edge needs no case of its own.
    s.sum.assign(static_cast<size_t>(s.w + 1) * (s.h + 1), 0);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const size_t i = static_cast<size_t>(y) * s.w + x;
            s.on[i] = alpha[i] > threshold;
            s.sum[(y + 1) * (s.w + 1) + x + 1] = s.on[i] + s.sum[y * (s.w + 1) + x + 1] +
                                                 s.sum[(y + 1) * (s.w + 1) + x] - s.sum[y * (s.w + 1) + x];
        }
    return s;
}

bool alpha_shape::at(int px, int py) const {
    if (px < 0 || py < 0 || px >= w || py >= h) return false;
    return on[static_cast<size_t>(py) * w + px] != 0;
}

bool alpha_shape::any_in(double left, double top, double right, double bottom) const {
    const int l = std::max(0, static_cast<int>(std::floor(left)));
    const int t = std::max(0, static_cast<int>(std::floor(top)));
    const int r = std::min(w - 1, static_cast<int>(std::floor(right)));
    const int b = std::min(h - 1, static_cast<int>(std::floor(bottom)));
    if (l > r || t > b) return false;
    const int W = w + 1;
    return sum[(b + 1) * W + r + 1] - sum[t * W + r + 1] - sum[(b + 1) * W + l] + sum[t * W + l] > 0;
}

void dot_grid::build(const alpha_shape& shape, double x0, double y0, int cell) {
    list_dot.clear();
    // Cell 30 on a width of 100 tries 15, 45, 75 and 105; at rejects the last.
    const int half = cell / 2;
    for (int ii = 0; ii * cell < shape.w; ++ii)
        for (int jj = 0; jj * cell < shape.h; ++jj)
            if (shape.at(ii * cell + half, jj * cell + half))
                list_dot.emplace_back(x0 + ii * cell + half, y0 + jj * cell + half);
    dots_count = left();
}

void dot_grid::sweep(double px, double py, double r) {
    std::erase_if(list_dot, [&](const auto& p) { return std::hypot(p.first - px, p.second - py) < r; });
}
