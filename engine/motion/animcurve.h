#pragma once
// Animation curves: named channels of values over positions 0..1, read by position.
//
// File format (JSON, one curve per file):
//   {
//     "name": "swing",                          (optional)
//     "channels": [
//       { "name": "x",
//         "interpolation": 1,                   (0 linear, the default; 1 smooth, Catmull-Rom)
//         "points": [ {"x": 0, "value": 0}, {"x": 0.25, "value": 1}, {"x": 1, "value": 0} ] }
//     ]
//   }
// Every point's x lies in 0..1; points are kept sorted by x. A channel has at least one point.
// A file that breaks any of this loads nothing and says why in a debug line.
#include <string>

int animcurve_load(const std::string &file); // curve handle, or -1
bool animcurve_exists(int curve);
void animcurve_destroy(int curve); // its channels go with it

// Building a curve in code.
int animcurve_create(const std::string &name = "");
int animcurve_add_channel(int curve, const std::string &name, int interpolation); // channel handle
void animcurve_channel_add_point(int channel, double x, double value);

// Channel handles, or -1 when the curve has no such channel.
int animcurve_get_channel(int curve, const std::string &name);
int animcurve_get_channel(int curve, int index);
// Positions before the first point read its value, positions after the last read the last value.
double animcurve_channel_evaluate(int channel, double pos);
