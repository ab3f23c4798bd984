#pragma once
// Thick Bezier ribbons (the battery cables and the paint hose).
#include <utility>
#include <vector>

double math_factorial(int v);
double math_bernstain(int k, int n, double t);
// The sample points of the curve: t from 0 by 1 / complexity while t <= 1 (accumulated).
std::vector<std::pair<double, double>> bezier_samples(const std::vector<double>& xs,
                                                      const std::vector<double>& ys, int complexity);
void draw_bezier(const std::vector<double>& xs, const std::vector<double>& ys, int complexity, double width,
                 int colour, double alpha);
