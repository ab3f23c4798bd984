/*
 * Draws a Bezier curve of any degree as a ribbon of constant width. bezier_samples weights the
 * control points with Bernstein polynomials to get points along the curve, and draw_bezier joins
 * each sample to the one before it with two triangles.
 */
#include "games/police_repair/draw_bezier.h"

#include <cmath>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/primitive.h"
#include "engine/runtime/maths.h"

double math_factorial(int v) {
    double r = 1;
    for (int i = 2; i <= v; ++i)
        r *= i;
    return r;
}

double math_bernstain(int k, int n, double t) {
    return math_factorial(n) / (math_factorial(k) * math_factorial(n - k)) * std::pow(t, k) *
           std::pow(1 - t, n - k);
}

std::vector<std::pair<double, double>> bezier_samples(const std::vector<double>& xs,
                                                      const std::vector<double>& ys, int complexity) {
    std::vector<std::pair<double, double>> out;
    // The shorter list sets the degree; an empty list gives -1 and therefore no samples.
    const int n = static_cast<int>(std::min(xs.size(), ys.size())) - 1;
    if (n < 0 || complexity <= 0) return out;
    const double dt = 1.0 / complexity;
    // Rounding in the accumulated t decides where the curve ends: with complexity 10 the eleventh
    // t is just below 1, so that sample falls a hair short of the last control point.
    for (double t = 0; t <= 1; t += dt) {
        double sx = 0, sy = 0;
        for (int j = 0; j <= n; ++j) {
            const double b = math_bernstain(j, n, t);
            sx += b * xs[j];
            sy += b * ys[j];
        }
        out.emplace_back(sx, sy);
    }
    return out;
}

void draw_bezier(const std::vector<double>& xs, const std::vector<double>& ys, int complexity, double width,
                 int colour, double alpha) {
    const auto samples = bezier_samples(xs, ys, complexity);
    if (samples.empty()) return;
    double px = xs[0], py = ys[0];
    // The first cross-section stands upright, just above the first point.
    double ax = px, ay = py - 1 - width / 2, bx = px, by = py - 1 + width / 2;
    draw_set_colour(colour);
    draw_set_alpha(alpha);
    // Each piece is a four-corner strip; all go out as one list of its two triangles each.
    draw_primitive_begin(pr_trianglelist);
    for (const auto& [sx, sy] : samples) {
        // The direction back to the previous sample, turned by 90 degrees, points across the
        // ribbon; half the width each way gives its two edges.
        const double dir = point_direction(sx, sy, px, py) + 90;
        const double ox = lengthdir_x(width / 2, dir), oy = lengthdir_y(width / 2, dir);
        const double q[4][2] = {{sx - ox, sy - oy}, {sx + ox, sy + oy}, {ax, ay}, {bx, by}};
        for (int i : {0, 1, 2, 1, 2, 3})
            draw_vertex(q[i][0], q[i][1]);
        // This cross-section becomes the near end of the next piece, so neighbouring pieces share
        // an edge and leave no gap.
        px = sx;
        py = sy;
        ax = sx - ox;
        ay = sy - oy;
        bx = sx + ox;
        by = sy + oy;
    }
    draw_primitive_end();
    // Leaves opaque white behind, not the colour and alpha that were set before the call.
    draw_set_alpha(1);
    draw_set_colour(0xFFFFFF);
}
