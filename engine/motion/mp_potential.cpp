/*
 * Walks a point from start to goal in steps of fixed length, asking a callback at each step which
 * directions are free. The turn limits and look-ahead come from one settings record shared by all
 * calls, so they must be set before planning. Points are gathered in a local list and appended to
 * the path at the very end, which is why a failed attempt leaves the path alone.
 */
#include "engine/motion/mp_potential.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/motion/path.h"

namespace {
constexpr double deg = 3.14159265358979323846 / 180;
double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
// Degrees counterclockwise with y down.
double direction(double x1, double y1, double x2, double y2) {
    // The y difference is negated because y grows downwards: from (0, 0) to (0, -10) gives 90,
    // which is up.
    const double d = std::atan2(-(y2 - y1), x2 - x1) / deg;
    return d < 0 ? d + 360 : d;
}
// The shortest signed turn, in the range above -180 up to 180: from 350 to 10 gives -340, then 20.
double turn(double to, double from) {
    double d = std::fmod(to - from, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
MpPotentialSettings& settings() {
    static MpPotentialSettings s;
    return s;
}
} // namespace

void mp_potential_settings(double maxrot, double rotstep, int ahead, bool onspot) {
    MpPotentialSettings& s = settings();
    s.maxrot = std::max(0.0, maxrot);
    s.rotstep = rotstep > 0 ? rotstep : 1; // a step of 0 would try one direction for ever
    s.ahead = std::max(1, ahead);
    s.onspot = onspot;
}
MpPotentialSettings mp_potential_get_settings() { return settings(); }

bool mp_potential_path_fn(int path, double xs, double ys, double xg, double yg, double stepsize,
                          double factor, const std::function<bool(double, double)>& blocked) {
    if (!path_exists(path) || stepsize <= 0) return false;
    // A copy, so settings changed from inside the blocked callback do not affect a walk under way.
    const MpPotentialSettings s = settings();
    const double straight = distance(xs, ys, xg, yg);
    const double limit = factor * straight;
    std::vector<std::pair<double, double>> pts{{xs, ys}};
    double x = xs, y = ys, len = 0;
    double heading = direction(xs, ys, xg, yg);
    auto free_way = [&](double dir, double room_left) {
        for (int j = 1; j <= s.ahead; ++j) {
            // Probes stop at the goal's distance, so an obstacle lying beyond the goal does not
            // rule a direction out.
            const double d = std::min(stepsize * j, room_left);
            if (blocked(x + d * std::cos(dir * deg), y + -d * std::sin(dir * deg))) return false;
            if (d >= room_left) break;
        }
        return true;
    };
    for (;;) {
        const double left = distance(x, y, xg, yg);
        // The last stretch may be shorter than a step and lands exactly on the goal. With start
        // equal to goal the callback is not asked, and the path gets the same point twice.
        if (left <= stepsize) {
            if (left > 0 && blocked(xg, yg)) return false;
            pts.emplace_back(xg, yg);
            break;
        }
        const double goal_dir = direction(x, y, xg, yg);
        // Directions nearest the goal's first; within the turn limit, then (turning on the spot)
        // any other.
        double chosen = -1;
        for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
            if (pass == 1 && !s.onspot) break;
            // With rotstep 10 the offsets run 0, 10, -10, 20, -20 and so on up to 180; k = 0 has
            // no second side.
            for (int k = 0; k * s.rotstep <= 180 && chosen < 0; ++k) {
                for (int side : {1, -1}) {
                    if (k == 0 && side < 0) continue;
                    const double dir = goal_dir + side * k * s.rotstep;
                    const bool within = std::fabs(turn(dir, heading)) <= s.maxrot + 1e-9;
                    // The first pass takes directions within the turn limit and the second takes
                    // the rest, so none is probed in both. Heading 0 with the goal at 90 and
                    // maxrot 30 first accepts 30, at k = 6.
                    if (within != (pass == 0)) continue;
                    if (free_way(dir, left)) {
                        // Brought into 0..360 so that a negative value can keep meaning that
                        // nothing was found.
                        chosen = std::fmod(dir + 360, 360);
                        break;
                    }
                }
            }
        }
        if (chosen < 0) return false;
        x += stepsize * std::cos(chosen * deg);
        y += -stepsize * std::sin(chosen * deg);
        len += stepsize;
        heading = chosen;
        // Each round adds a full step to len, so a finite limit also ends a walk that circles
        // without reaching the goal.
        if (len > limit) return false;
        pts.emplace_back(x, y);
    }
    for (auto [px, py] : pts)
        path_add_point(path, px, py, 100);
    return true;
}
