/*
 * Tests points and segments against an instance's mask, using the full sprite rectangle and not
 * its bounding box. Both tests start from instance_mask_corners, so an instance without a sprite
 * never matches.
 */
#include "engine/runtime/instance_query.h"

#include "engine/gfx/sprite.h"

bool instance_mask_corners(const Instance& inst, double cx[4], double cy[4]) {
    int spr = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
    if (!sprite_exists(spr)) return false;
    double w = sprite_get_width(spr), h = sprite_get_height(spr);
    double ox = sprite_get_xoffset(spr), oy = sprite_get_yoffset(spr);
    // Corners relative to the origin, in order around the rectangle, since the edge loops join
    // each corner to the next. A 32x16 sprite with origin 16,8 spans -16,-8 to 16,8.
    const double lx[4] = {-ox, w - ox, w - ox, -ox}, ly[4] = {-oy, -oy, h - oy, h - oy};
    double c = dcos(inst.image_angle), s = dsin(inst.image_angle);
    for (int i = 0; i < 4; ++i) {
        double sx = lx[i] * inst.image_xscale, sy = ly[i] * inst.image_yscale;
        // Counterclockwise on screen with y down.
        cx[i] = inst.x + sx * c + sy * s;
        cy[i] = inst.y - sx * s + sy * c;
    }
    return true;
}

namespace {
// The sign tells which side of the line a-b the point is on, and 0 means on it: for 0,0 to 10,0
// and point 5,3 it is 30.
double cross(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}
bool segments_meet(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    double d1 = cross(cx, cy, dx, dy, ax, ay), d2 = cross(cx, cy, dx, dy, bx, by);
    double d3 = cross(ax, ay, bx, by, cx, cy), d4 = cross(ax, ay, bx, by, dx, dy);
    // Each segment must have the other's ends on both sides or touching its line. When all four
    // are 0 the segments share a line, so their ranges decide: 0..4 and 6..9 do not meet.
    return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) && ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0) &&
           !(d1 == 0 && d2 == 0 && d3 == 0 && d4 == 0 &&
             (std::max(ax, bx) < std::min(cx, dx) || std::max(cx, dx) < std::min(ax, bx) ||
              std::max(ay, by) < std::min(cy, dy) || std::max(cy, dy) < std::min(ay, by)));
}
} // namespace

bool instance_mask_contains(const Instance& inst, double px, double py) {
    double cx[4], cy[4];
    if (!instance_mask_corners(inst, cx, cy)) return false;
    // Inside a convex quad of either winding: all edge crosses share a sign.
    int pos = 0, neg = 0;
    // A point on an edge adds to neither count, so it is still inside.
    for (int i = 0; i < 4; ++i) {
        double c = cross(cx[i], cy[i], cx[(i + 1) % 4], cy[(i + 1) % 4], px, py);
        if (c > 0) ++pos;
        if (c < 0) ++neg;
    }
    return pos == 0 || neg == 0;
}

bool instance_mask_meets_segment(const Instance& inst, double x1, double y1, double x2, double y2) {
    double cx[4], cy[4];
    if (!instance_mask_corners(inst, cx, cy)) return false;
    // Catches a segment wholly inside the mask, which crosses no edge.
    if (instance_mask_contains(inst, x1, y1) || instance_mask_contains(inst, x2, y2)) return true;
    for (int i = 0; i < 4; ++i)
        if (segments_meet(x1, y1, x2, y2, cx[i], cy[i], cx[(i + 1) % 4], cy[(i + 1) % 4])) return true;
    return false;
}
