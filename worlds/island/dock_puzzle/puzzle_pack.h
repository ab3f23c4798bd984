#pragma once
// The dock puzzle's pack rows and the measure of the barge's resting pose.
#include <array>
#include <string>
#include <vector>

struct PuzzleRow {
    int index;     // names the part's pictures
    double dx, dy; // the slot from the contour origin
    int order;     // a placed part's depth is 10 - order
};

// The rows of a barge by its short key; none for a key the chain never reaches.
std::vector<PuzzleRow> get_island_puzzle_pack(const std::string& key);

// [left, top, right, bottom] of the pixels above alpha 60 of frame 1 of "dock_idle_4" drawn at
// (512, 288) on a 1024 x 1024 surface; false when no pixel is that opaque.
bool get_island_anim_tran_pos(int skeleton, std::array<double, 4>& box);
