#pragma once
// Where the crack lies on each vehicle: per vehicle key, six variants of a four-point seam and of
// the eight-point outline round it, in room pixels of the 1024 x 575 layout.
#include <array>
#include <map>
#include <string>
#include <vector>

using CrackPoint = std::array<double, 2>;
using CrackMap = std::map<int, CrackPoint>;

// Six maps, one per variant: seam point number 0..3 to [x, y].
std::vector<CrackMap> scr_weld_paths_v1(const std::string& key);
// Six maps: outline point number 0..7 to [x, y]; points 2i and 2i+1 are the crack's two edges at
// seam point i, symmetric about it.
std::vector<CrackMap> scr_weld_draw_points_v1(const std::string& key);
// Every key the tables hold, in their order.
const std::vector<std::string>& crack_table_keys();
