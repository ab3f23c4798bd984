#include "worlds/island/dock_puzzle/puzzle_pack.h"

#include <cstdint>

#include "engine/gfx/surface.h"
#include "engine/skeleton/skeleton_sprite.h"

std::vector<PuzzleRow> get_island_puzzle_pack(const std::string& key) {
    if (key == "g4") return {{0, -147, -15, 1}, {1, -147, -134, 2}, {2, -147, 45, 2}, {3, 0, 116, 3}};
    if (key == "g6")
        return {{0, -162, -130, 1}, {1, -147, -15, 1}, {2, -147, -134, 2}, {3, -147, 45, 2}, {4, 0, 116, 3}};
    if (key == "g21")
        return {{4, 191, 128, 2},   {0, -239, 34, 1},  {1, -188, -66, 2},
                {2, -184, -157, 3}, {3, -156, 128, 2}, {5, 64, 174, 3}};
    if (key == "g7") return {{0, -139, -55, 2}, {1, 0, 131, 3}, {2, -136, -151, 3}, {3, -130, 54, 1}};
    return {};
}

bool get_island_anim_tran_pos(int skeleton, std::array<double, 4>& box) {
    constexpr int side = 1024;
    int surf = surface_create(side, side);
    if (surf < 0) return false;
    surface_set_target(surf);
    draw_skeleton(skeleton, "dock_idle_4", "default", 1, 512, 288, 1, 1, 0, 0xFFFFFF, 1);
    surface_reset_target();
    std::vector<uint8_t> px;
    bool read = surface_read_rgba(surf, 0, 0, side, side, px);
    surface_free(surf);
    if (!read) return false;
    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (px[(static_cast<size_t>(y) * side + x) * 4 + 3] > 60) {
                if (x < left) left = x;
                if (x > right) right = x;
                if (y < top) top = y;
                if (y > bottom) bottom = y;
            }
    if (right < 0) return false;
    box = {double(left), double(top), double(right), double(bottom)};
    return true;
}
