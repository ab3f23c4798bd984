#pragma once
// A clamped inverse interpolation and a wrap-around into a range.

// 0 below a, 1 above b, (v - a) / (b - a) between.
double lecf(double a, double b, double v);
// The value brought into [0, max + 1) by whole steps of max + 1.
double wrap(double value, double max);
