#pragma once
// Where the banner lies, for games that keep their pieces out of it. Sizes in room units.
#include <array>

// The banner zone of a room: 0 none (always while ads are off), 1 top-left, 2 top-centre,
// 3 bottom-left. A negative room is the current one; a negative building or stage is the user
// record's current one.
int get_banner_pos(int rm = -1, int building = -1, int stage = -1);
// The keep-out rectangle [x1, y1, x2, y2] of that zone; far outside every room for no zone.
std::array<double, 4> get_banner_square(int rm = -1);
// The banner's [width, height] in room units; [0, 0] while no ad controller exists.
std::array<double, 2> get_banner_size();
// Whether the current room counts a banner for the keep-out of puzzle pieces.
bool can_banner_create();
