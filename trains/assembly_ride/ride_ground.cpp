/*
 * Finds the rail under a world x: picks the segment whose extent covers it, takes the two track
 * points around x and interpolates the height between them. When x lies past a segment's last
 * point, the pair is closed with the first point of the segment that adjoins on the right. An
 * empty optional means there is no usable rail there, and it is passed up to the caller.
 */
#include "trains/assembly_ride/ride_ground.h"

#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "trains/assembly_ride/ride_segment.h"
#include "trains/assembly_ride/ride_world.h"

namespace {
// The segment laid on from this one's right edge (of several, the last made).
const obj_bg_el* next_segment(const obj_bg_el& seg) {
    double l, r;
    if (!seg.extent(l, r)) return nullptr;
    const obj_bg_el* out = nullptr;
    each_live<obj_bg_el>([&](obj_bg_el& s) {
        double nl, nr;
        // The edges may miss each other by up to 5 pixels and still count as joined.
        if (&s != &seg && !s.my_points.empty() && s.extent(nl, nr) && std::fabs(nl - r) <= 5) out = &s;
    });
    return out;
}
} // namespace

std::optional<RailPair> get_vagon_ground_points(double x) {
    const obj_bg_el* seg = nullptr;
    each_live<obj_bg_el>([&](obj_bg_el& s) {
        double l, r;
        if (!seg && s.extent(l, r) && l <= x && x <= r) seg = &s;
    });
    if (!seg || seg->my_points.empty()) return std::nullopt;
    const auto& pts = seg->my_points;
    int found = -1;
    // Keeps the last point at or left of x, so the points must run from left to right.
    for (size_t i = 0; i < pts.size(); ++i)
        if (seg->x + pts[i][0] <= x) found = static_cast<int>(i);
    if (found < 0) return std::nullopt;
    RailPair p;
    p[0] = {seg->x + pts[found][0], seg->y + pts[found][1]};
    if (found + 1 < static_cast<int>(pts.size())) {
        p[1] = {seg->x + pts[found + 1][0], seg->y + pts[found + 1][1]};
        return p;
    }
    const obj_bg_el* next = next_segment(*seg);
    if (!next) return std::nullopt;
    p[1] = {next->x + next->my_points.front()[0], next->y + next->my_points.front()[1]};
    return p;
}

double rail_height(const RailPair& p, double x) {
    const double x0 = p[0][0], y0 = p[0][1], x1 = p[1][0], y1 = p[1][1];
    // A seam whose next point lies at or left of the last one: the last point's height.
    if (!(x1 > x0)) return y0;
    // t falls from 1 at the first point to 0 at the second: for (0, 100) and (10, 120), x = 4
    // gives t = 0.6 and height 108.
    const double t = clamp((x1 - x) / (x1 - x0), 0, 1);
    return y1 + (y0 - y1) * t;
}

std::optional<double> vagons_get_ypos(double x) {
    auto p = get_vagon_ground_points(x);
    if (!p) return std::nullopt;
    return rail_height(*p, x);
}
