/*
 * Turns a crack's seam and outline into a picture frame, drops to draw and points to check. The
 * frame comes first, since pic() maps room pixels to picture pixels through its corner. Each of
 * the three seam stretches then yields drops in picture pixels and checks in room pixels, appended
 * in seam order.
 */
#include "trains/driving_welding/welding/crack_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"

double ceil_tolerant(double v) {
    const double r = std::round(v);
    return num_equal(v, r) ? r : std::ceil(v);
}

// A stretch of 50 at spacing 20 gives c = 2.5 and points at 0, 20 and 40; one of 40 gives 0 and
// 20. If a and b coincide, c is 0 and the loop ends before dividing by it, so the result is empty.
std::vector<CrackPoint> points_along(CrackPoint a, CrackPoint b, double spacing) {
    std::vector<CrackPoint> out;
    const double c = point_distance(a[0], a[1], b[0], b[1]) / spacing;
    for (int j = 0; j < c && !num_equal(j, c); ++j)
        out.push_back({a[0] + (b[0] - a[0]) * j / c, a[1] + (b[1] - a[1]) * j / c});
    return out;
}

namespace {
double dist(CrackPoint a, CrackPoint b) { return point_distance(a[0], a[1], b[0], b[1]); }

// The picture's extent along one axis: twice the outline's, plus 60, made even.
int extent(const std::array<CrackPoint, 8>& o, int axis) {
    double lo = o[0][axis], hi = o[0][axis];
    for (const CrackPoint& p : o) {
        lo = std::min(lo, p[axis]);
        hi = std::max(hi, p[axis]);
    }
    // A span of 100.3 gives 201 + 60 = 261, made even as 260.
    int e = int(ceil_tolerant(2 * (hi - lo))) + 60;
    return e % 2 ? e - 1 : e;
}

// The clamp holds the wider end for part of the stretch: with c = 4, going from 40 to 20 gives 40,
// 40, 40, 30, and from 20 to 40 gives 20, 30, 40, 40.
double drop_size(double w0, double w1, double j, double c) {
    if (w0 > w1) return clamp(w1 + w0 * (c - j) / c, w1, w0);
    if (w0 < w1) return clamp(w0 + w1 * j / c, w0, w1);
    return w0;
}
} // namespace

CrackGeometry crack_geometry(const CrackMap& seam, const CrackMap& outline) {
    CrackGeometry g;
    for (int i = 0; i < 4; ++i)
        g.seam[size_t(i)] = seam.count(i) ? seam.at(i) : CrackPoint{0, 0};
    for (int i = 0; i < 8; ++i)
        g.outline[size_t(i)] = outline.count(i) ? outline.at(i) : CrackPoint{0, 0};
    g.surf_w = extent(g.outline, 0);
    g.surf_h = extent(g.outline, 1);
    for (const CrackPoint& s : g.seam) {
        g.centre[0] += s[0] / 4;
        g.centre[1] += s[1] / 4;
    }
    // A quarter of the picture size is half the frame in room pixels: 260 wide around 500 puts the
    // corner at 435, and pic() then maps 500 to 130.
    g.corner = {g.centre[0] - g.surf_w / 4.0, g.centre[1] - g.surf_h / 4.0};
    auto pic = [&](CrackPoint p) { return CrackPoint{2 * (p[0] - g.corner[0]), 2 * (p[1] - g.corner[1])}; };
    for (size_t i = 0; i < 8; ++i)
        g.ppoints[i] = pic(g.outline[i]);

    for (size_t k = 0; k < 3; ++k) {
        const CrackPoint a = pic(g.seam[k]), b = pic(g.seam[k + 1]);
        // Drops lie 15 picture pixels apart, 7.5 in the room, while the checks below lie 20 room
        // pixels apart.
        const double c = dist(a, b) / 15;
        const double w0 = dist(g.ppoints[2 * k], g.ppoints[2 * k + 1]);
        const double w1 = dist(g.ppoints[2 * k + 2], g.ppoints[2 * k + 3]);
        for (int j = 0; j < c && !num_equal(j, c); ++j) {
            // A size of 30 becomes scale 1.5; one of 8 is raised from 0.4 to 0.6.
            const double size = drop_size(w0, w1, j, c);
            g.drops.push_back({a[0] + (b[0] - a[0]) * j / c, a[1] + (b[1] - a[1]) * j / c,
                               clamp(size / 20, 0.6, 100), double(irandom(360))});
        }
        for (const CrackPoint& p : points_along(g.seam[k], g.seam[k + 1], 20))
            g.checks.push_back({p[0], p[1], 0, 0});
    }
    return g;
}
