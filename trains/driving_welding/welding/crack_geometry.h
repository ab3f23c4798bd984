#pragma once
// The crack's geometry, computed once when the welding room starts: the pictures' frame, the weld
// drops and the check points along the seam.
#include <array>
#include <vector>

#include "trains/driving_welding/welding/crack_tables.h"

struct CrackGeometry {
    std::array<CrackPoint, 4> seam;    // room pixels
    std::array<CrackPoint, 8> outline; // room pixels
    int surf_w = 0, surf_h = 0;        // the pictures, two pixels per room pixel, both even
    CrackPoint centre{};               // the seam's centroid; the pictures' centre
    CrackPoint corner{};               // room position of the pictures' top-left
    std::array<CrackPoint, 8> ppoints; // the outline in picture pixels
    // [x, y, scale, rotation] in picture pixels, seam order.
    std::vector<std::array<double, 4>> drops;
    // [x, y, welded, polished] in room pixels, seam order.
    std::vector<std::array<double, 4>> checks;
};

// Rotations of the drops come from the game's random generator.
CrackGeometry crack_geometry(const CrackMap& seam, const CrackMap& outline);
// ceil, taking a value within the game's equality tolerance of a whole number as that number.
double ceil_tolerant(double v);
// Points every `spacing` from a on the way to b, the end itself excluded.
std::vector<CrackPoint> points_along(CrackPoint a, CrackPoint b, double spacing);
