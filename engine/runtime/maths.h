/*
 * Inline geometry, number and colour helpers. The direction functions negate y, so that 90 degrees
 * points up on a screen where y grows downward, and point_direction and the lengthdir pair undo
 * each other.
 */
#pragma once
// Maths in degrees, counterclockwise with y down, and the colour helpers.
#include <algorithm>
#include <cmath>

constexpr double pi = 3.14159265358979323846;
constexpr double equal_tolerance = 0.00001;

// The one "equal" the game uses for numbers.
inline bool num_equal(double a, double b) { return std::fabs(a - b) < equal_tolerance; }

inline double degtorad(double d) { return d * pi / 180.0; }
inline double radtodeg(double r) { return r * 180.0 / pi; }
inline double dsin(double d) { return std::sin(degtorad(d)); }
inline double dcos(double d) { return std::cos(degtorad(d)); }
inline double point_distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
// The result runs from 0 up to 360: straight down gives -90 from atan2, returned as 270.
inline double point_direction(double x1, double y1, double x2, double y2) {
    double d = radtodeg(std::atan2(-(y2 - y1), x2 - x1));
    return d < 0 ? d + 360.0 : d;
}
inline double lengthdir_x(double len, double dir) { return len * dcos(dir); }
inline double lengthdir_y(double len, double dir) { return -len * dsin(dir); }
// Signed shortest turn from src to dest, in (-180, 180].
inline double angle_difference(double dest, double src) {
    // fmod keeps the sign of its input and stays within 360 either way, so one correction is
    // enough: dest 350 and src 10 give 340, then -20.
    double d = std::fmod(dest - src, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
// If lo is above hi, hi wins.
inline double clamp(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }
inline double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
// Keeps the sign: -1.25 gives -0.25.
inline double frac(double v) { return v - std::trunc(v); }

// Colours are 24-bit integers with blue in the high byte.
inline int make_colour_rgb(int r, int g, int b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }
inline int colour_get_red(int c) { return c & 255; }
inline int colour_get_green(int c) { return (c >> 8) & 255; }
inline int colour_get_blue(int c) { return (c >> 16) & 255; }
int merge_colour(int a, int b, double amount);
constexpr int c_white = 0xFFFFFF, c_black = 0, c_red = 0x0000FF, c_green = 0x008000, c_lime = 0x00FF00,
              c_blue = 0xFF0000, c_yellow = 0x00FFFF, c_gray = 0x808080, c_orange = 0x40A0FF;
