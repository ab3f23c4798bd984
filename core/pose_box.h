#pragma once
// The measure the vehicle puzzles align their contours with: the box of a skeleton's pose.
#include <array>
#include <string>

// [left, top, right, bottom] of the pixels above alpha 60 of frame 1 of the animation drawn with
// the default skin at (512, 288) on a 1024 x 1024 surface; false when no pixel is that opaque or
// no surface can be made.
bool pose_alpha_box(int skeleton, const std::string& anim, std::array<double, 4>& box);
// The same box of the pixels above the alpha threshold (0 to 255) of a whole surface.
bool surface_alpha_box(int surf, int threshold, std::array<double, 4>& box);
