#pragma once
// Where an instance stands, and the map from the skeleton's space (y up) into the room.
#include <cmath>

// Position, scale (negative mirrors) and angle (degrees counterclockwise, y down).
struct SkelTransform {
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
};

// Scale, mirror y, turn counterclockwise on screen, move.
struct SkelRoomMap {
    double m00, m01, m10, m11, tx, ty;
    explicit SkelRoomMap(const SkelTransform& t) {
        double r = t.angle * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
        m00 = c * t.xscale, m01 = -s * t.yscale;
        m10 = -s * t.xscale, m11 = -c * t.yscale;
        tx = t.x, ty = t.y;
    }
    void point(double x, double y, double& ox, double& oy) const {
        ox = tx + m00 * x + m01 * y;
        oy = ty + m10 * x + m11 * y;
    }
    void vec(double x, double y, double& ox, double& oy) const {
        ox = m00 * x + m01 * y;
        oy = m10 * x + m11 * y;
    }
};
