/*
 * Holds the slot layout of each barge and measures its resting pose. In the g4 row {3, 0, 116, 3},
 * part 3 lies 116 below the contour's origin at depth 10 - 3 = 7, in front of parts with a lower
 * order.
 */
#include "worlds/island/dock_puzzle/puzzle_pack.h"

#include "core/pose_box.h"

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
    return pose_alpha_box(skeleton, "dock_idle_4", box);
}
