#pragma once
// Where the rail is under a world x: the two rail points around it and the height between them.
#include <array>
#include <optional>

using RailPair = std::array<std::array<double, 2>, 2>; // [[x0, y0], [x1, y1]] in the room

std::optional<RailPair> get_vagon_ground_points(double x);
std::optional<double> vagons_get_ypos(double x);

// The height at x on the line between the pair, held at the nearer point beyond them; a pair
// whose second point is not right of the first gives the first point's height.
double rail_height(const RailPair& p, double x);
