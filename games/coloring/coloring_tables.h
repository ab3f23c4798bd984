#pragma once
// The coloring game's rules that need no screen: region numbers from slot names, the palette,
// the next picture and the progress bar's value.
#include <array>
#include <functional>
#include <string>
#include <vector>

constexpr int coloring_regions = 128;
constexpr int coloring_white = 16777215;

// The palette in button order (blue in the high byte).
extern const std::array<int, 20> coloring_palette;

// The region a slot belongs to, or -1: not a "slot" name, no digits, or above 127.
int coloring_region_of(const std::string& slot);
// Whether the slot names its region plainly ("slot" + i before any underscore): the hint's rule.
bool coloring_hint_slot(const std::string& slot, int region);
// The picture after `current` in the list: the first one not started, else the very next one.
int coloring_next_picture(const std::vector<int>& lst, int current, const std::function<bool(int)>& started);
// The bar's shown value for coloured of total regions; 0 for a picture without regions.
double coloring_bar_value(int coloured, int total);
// 0xBBGGRR as three reals 0..1.
std::array<float, 3> norm_rgb_col(int col);
