#pragma once
// The fishing room's shared data: the colour table, the curves that shape every motion, and the
// wave surface look-up that everything in the water reads.
#include <string>
#include <vector>

struct FishColour {
    std::string name;
    int col;     // 0xBBGGRR
    int skel[2]; // fish skeleton numbers
};

// The thirteen colours of the table.
const std::vector<FishColour>& fish_colour_table();
const FishColour* fish_colour(const std::string& name);
// The twelve colours in play for a language.
std::vector<std::string> fish_colors_for(const std::string& lang);

// Curve channels, built once; each reads a position 0..1.
struct FishCurves {
    int swing, pull_x, pull_y, smooth, bucket_arc, basket_x, basket_y, throw_x, throw_y, splash;
};
const FishCurves& fish_curves();
double curve_at(int channel, double pos);

constexpr int wave_points = 181;
constexpr double wave_base = 409;
// The nearest-below wave point of x, held within the 181 points.
int wave_index(double x);
