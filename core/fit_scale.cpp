/*
 * Takes the smallest of 1 and both side ratios: 200 x 50 in 100 x 100 gives 0.5.
 */
#include "core/fit_scale.h"

#include <algorithm>

double fit_scale(double w, double h, double box_w, double box_h) {
    if (w <= 0 || h <= 0 || box_w <= 0 || box_h <= 0) return 1;
    return std::min({1.0, box_w / w, box_h / h});
}
