/*
 * Finds the box around the visible part of a picture by reading its pixels back. pose_alpha_box
 * draws the pose to a temporary surface, has surface_alpha_box scan it, and frees the surface
 * whatever the result. When either returns false, box keeps its old contents.
 */
#include "core/pose_box.h"

#include <cstdint>
#include <vector>

#include "engine/gfx/surface.h"
#include "engine/skeleton/skeleton_sprite.h"

bool pose_alpha_box(int skeleton, const std::string& anim, std::array<double, 4>& box) {
    constexpr int side = 1024;
    int surf = surface_create(side, side);
    if (surf < 0) return false;
    surface_set_target(surf);
    draw_skeleton(skeleton, anim, "default", 1, 512, 288, 1, 1, 0, 0xFFFFFF, 1);
    surface_reset_target();
    const bool found = surface_alpha_box(surf, 60, box);
    surface_free(surf);
    return found;
}

bool surface_alpha_box(int surf, int threshold, std::array<double, 4>& box) {
    const int w = surface_get_width(surf), h = surface_get_height(surf);
    std::vector<uint8_t> px;
    if (w <= 0 || h <= 0 || !surface_read_rgba(surf, 0, 0, w, h, px)) return false;
    // The start values lie outside the surface, so the first pixel found sets all four sides;
    // right still at -1 means none was found.
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[(static_cast<size_t>(y) * w + x) * 4 + 3] > threshold) {
                if (x < left) left = x;
                if (x > right) right = x;
                if (y < top) top = y;
                if (y > bottom) bottom = y;
            }
    if (right < 0) return false;
    // The sides are inclusive: a single pixel at (5, 7) gives 5, 7, 5, 7, so a width is right -
    // left + 1.
    box = {double(left), double(top), double(right), double(bottom)};
    return true;
}
