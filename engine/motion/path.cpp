/*
 * Stores paths behind integer handles and answers where a path is, and how fast, at a fraction of
 * its length. Edits change the control points or the shape settings and mark the path dirty. The
 * next query for a length or position rebuilds the followed line and its running lengths, then
 * looks the position up in them. A run of edits therefore costs one rebuild, but any new function
 * that changes a path must set the dirty flag, or queries keep using the old line.
 */
#include "engine/motion/path.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/io/debug.h"
#include "engine/motion/handle_find.h"

namespace {

struct PathPoint {
    double x = 0, y = 0, speed = 100;
};

struct Path {
    std::vector<PathPoint> pts;
    bool closed = true;
    int kind = 0;
    // A power of two: 4 means 16 segments for each curve piece.
    int precision = 4;
    // The line actually followed, rebuilt after any change: straight segments, with the smooth
    // curves already subdivided, and the length covered up to each of its points.
    bool dirty = true;
    std::vector<PathPoint> line;
    // After a rebuild this has the same size as line, begins with 0 and never decreases; the
    // search in sample relies on that.
    std::vector<double> covered;
};

std::map<int, Path> &paths() {
    static std::map<int, Path> m;
    return m;
}
int next_handle = 0;

Path *find(int p, const char *fn) { return motion_internal::handle_find(paths(), p, fn, "path"); }

// Guards access by point number and reports a bad one, naming the calling function passed in fn.
bool point_in_range(const Path &path, int n, const char *fn) {
    if (n >= 0 && n < static_cast<int>(path.pts.size())) return true;
    show_debug_message(std::string(fn) + ": no point " + std::to_string(n) + " (path has " +
                       std::to_string(path.pts.size()) + ")");
    return false;
}

// The speed factor is averaged too, so it does not jump where two curve pieces join.
PathPoint mid(const PathPoint &a, const PathPoint &b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.speed + b.speed) / 2};
}

// One quadratic piece from a to b pulled towards c; a itself is already on the line.
void add_curve(std::vector<PathPoint> &line, const PathPoint &a, const PathPoint &c, const PathPoint &b,
               int precision) {
    int steps = 1 << precision;
    for (int k = 1; k <= steps; ++k) {
        double t = static_cast<double>(k) / steps;
        // The weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25. At k = steps t is exactly
        // 1, so the piece ends on b, where the next one begins.
        double wa = (1 - t) * (1 - t), wc = 2 * t * (1 - t), wb = t * t;
        line.push_back({wa * a.x + wc * c.x + wb * b.x, wa * a.y + wc * c.y + wb * b.y,
                        wa * a.speed + wc * c.speed + wb * b.speed});
    }
}

// Turns the control points into the line that is followed and measures it. Smooth paths with too
// few points for a curve (under three open, under two closed) are handled as straight.
void build_line(Path &path) {
    const auto &p = path.pts;
    const int n = static_cast<int>(p.size());
    path.line.clear();
    if (path.kind == 1 && !path.closed && n >= 3) {
        path.line.push_back(p[0]);
        for (int i = 1; i <= n - 2; ++i) {
            // Inner points are pulled towards, not passed through. With four points there are two
            // pieces: p0 to the middle of p1 and p2, bending at p1, and from there to p3, bending
            // at p2.
            PathPoint a = i == 1 ? p[0] : mid(p[i - 1], p[i]);
            PathPoint b = i == n - 2 ? p[n - 1] : mid(p[i], p[i + 1]);
            add_curve(path.line, a, p[i], b, path.precision);
        }
    } else if (path.kind == 1 && path.closed && n >= 2) {
        // Starts and ends halfway between the first two points.
        for (int k = 0; k < n; ++k) {
            // Begins with point 1 and comes to point 0 last, so the final piece ends at the middle
            // of points 0 and 1, where the first began.
            int i = (k + 1) % n;
            PathPoint a = mid(p[(i + n - 1) % n], p[i]);
            PathPoint b = mid(p[i], p[(i + 1) % n]);
            if (k == 0) path.line.push_back(a);
            add_curve(path.line, a, p[i], b, path.precision);
        }
    } else {
        path.line = p;
        // Closing repeats the first point, so the way back counts towards the length. A single
        // point is not repeated.
        if (path.closed && n >= 2) path.line.push_back(p[0]);
    }
    // For a closed straight path through (0, 0), (30, 0) and (30, 40) this gives 0, 30, 70 and
    // 120.
    path.covered.assign(path.line.size(), 0);
    for (size_t i = 1; i < path.line.size(); ++i)
        path.covered[i] = path.covered[i - 1] + std::hypot(path.line[i].x - path.line[i - 1].x,
                                                           path.line[i].y - path.line[i - 1].y);
    path.dirty = false;
}

// Both the length and the position queries get the line through here, which is what makes setting
// the dirty flag enough after an edit.
const Path &built(Path &path) {
    if (path.dirty) build_line(path);
    return path;
}

double length_of(Path &path) {
    const Path &b = built(path);
    return b.covered.empty() ? 0 : b.covered.back();
}

// Finds the segment holding the position and interpolates along it. A path without points answers
// zeros, and one with no length answers its first point, which also avoids dividing by zero below.
PathPoint sample(Path &path, double pos) {
    const Path &b = built(path);
    if (b.line.empty()) return {0, 0, 0};
    double total = b.covered.back();
    if (b.line.size() == 1 || total <= 0) return b.line.front();
    double d = std::clamp(pos, 0.0, 1.0) * total;
    // The first entry greater than d ends the segment, so that segment has a length above zero
    // even when points repeat. As the first entry is 0 and d is not negative, i is at least 1. At
    // the very end no entry is greater, and the last point is returned.
    size_t i = std::upper_bound(b.covered.begin(), b.covered.end(), d) - b.covered.begin();
    if (i >= b.line.size()) return b.line.back();
    const PathPoint &a = b.line[i - 1];
    const PathPoint &c = b.line[i];
    // With running lengths 0, 30, 70, 120 and pos 0.5, d is 60 and i is 2, so t is 30 / 40 = 0.75:
    // three quarters along the second segment.
    double t = (d - b.covered[i - 1]) / (b.covered[i] - b.covered[i - 1]);
    return {a.x + (c.x - a.x) * t, a.y + (c.y - a.y) * t, a.speed + (c.speed - a.speed) * t};
}

} // namespace

int path_add() {
    int h = next_handle++;
    paths()[h] = Path{};
    return h;
}

bool path_exists(int p) { return paths().count(p) > 0; }

void path_delete(int p) {
    if (find(p, "path_delete")) paths().erase(p);
}

int path_duplicate(int p) {
    Path *src = find(p, "path_duplicate");
    if (!src) return -1;
    int h = next_handle++;
    // Adding to a std::map does not move its other entries, so src is still valid here. The copy
    // brings along the built line and its dirty state.
    paths()[h] = *src;
    return h;
}

int path_count() { return static_cast<int>(paths().size()); }

void path_add_point(int p, double x, double y, double speed_percent) {
    if (Path *path = find(p, "path_add_point")) {
        path->pts.push_back({x, y, speed_percent});
        path->dirty = true;
    }
}

void path_insert_point(int p, int n, double x, double y, double speed_percent) {
    Path *path = find(p, "path_insert_point");
    if (!path) return;
    // An index out of range is not reported here: a negative one inserts at the front, and one
    // past the end appends.
    int at = std::clamp(n, 0, static_cast<int>(path->pts.size()));
    path->pts.insert(path->pts.begin() + at, PathPoint{x, y, speed_percent});
    path->dirty = true;
}

void path_change_point(int p, int n, double x, double y, double speed_percent) {
    Path *path = find(p, "path_change_point");
    if (!path || !point_in_range(*path, n, "path_change_point")) return;
    path->pts[n] = {x, y, speed_percent};
    path->dirty = true;
}

void path_delete_point(int p, int n) {
    Path *path = find(p, "path_delete_point");
    if (!path || !point_in_range(*path, n, "path_delete_point")) return;
    path->pts.erase(path->pts.begin() + n);
    path->dirty = true;
}

void path_clear_points(int p) {
    if (Path *path = find(p, "path_clear_points")) {
        path->pts.clear();
        path->dirty = true;
    }
}

void path_append(int p, int other) {
    Path *path = find(p, "path_append");
    Path *src = find(other, "path_append");
    // Both handles are looked up before this test, so each missing one gets its own debug line.
    if (!path || !src) return;
    std::vector<PathPoint> add = src->pts; // p and other may be the same path
    path->pts.insert(path->pts.end(), add.begin(), add.end());
    path->dirty = true;
}

void path_set_closed(int p, bool closed) {
    if (Path *path = find(p, "path_set_closed")) {
        path->closed = closed;
        path->dirty = true;
    }
}

void path_set_kind(int p, int kind) {
    Path *path = find(p, "path_set_kind");
    if (!path) return;
    // An unknown kind is refused and the old one stays, so build_line meets nothing but 0 and 1.
    if (kind != 0 && kind != 1) {
        show_debug_message("path_set_kind: kind " + std::to_string(kind) + " is neither 0 nor 1");
        return;
    }
    path->kind = kind;
    path->dirty = true;
}

void path_set_precision(int p, int n) {
    if (Path *path = find(p, "path_set_precision")) {
        // The bounds keep the shift in add_curve valid and limit a piece to 256 segments.
        path->precision = std::clamp(n, 0, 8);
        path->dirty = true;
    }
}

bool path_get_closed(int p) {
    Path *path = find(p, "path_get_closed");
    return path && path->closed;
}

int path_get_kind(int p) {
    Path *path = find(p, "path_get_kind");
    // A missing path answers 0, which is also a valid kind; path_exists tells the two apart.
    return path ? path->kind : 0;
}

int path_get_precision(int p) {
    Path *path = find(p, "path_get_precision");
    return path ? path->precision : 0;
}

int path_get_number(int p) {
    Path *path = find(p, "path_get_number");
    return path ? static_cast<int>(path->pts.size()) : 0;
}

// A missing path or point gives 0 with a debug line, and 0 may equally be a real coordinate.
double path_get_point_x(int p, int n) {
    Path *path = find(p, "path_get_point_x");
    return path && point_in_range(*path, n, "path_get_point_x") ? path->pts[n].x : 0;
}

double path_get_point_y(int p, int n) {
    Path *path = find(p, "path_get_point_y");
    return path && point_in_range(*path, n, "path_get_point_y") ? path->pts[n].y : 0;
}

double path_get_point_speed(int p, int n) {
    Path *path = find(p, "path_get_point_speed");
    return path && point_in_range(*path, n, "path_get_point_speed") ? path->pts[n].speed : 0;
}

double path_get_length(int p) {
    Path *path = find(p, "path_get_length");
    return path ? length_of(*path) : 0;
}

// Samples the whole point and returns one part of it. Asking for x, y and speed in turn repeats
// the lookup but not the rebuild.
double path_get_x(int p, double pos) {
    Path *path = find(p, "path_get_x");
    return path ? sample(*path, pos).x : 0;
}

double path_get_y(int p, double pos) {
    Path *path = find(p, "path_get_y");
    return path ? sample(*path, pos).y : 0;
}

double path_get_speed(int p, double pos) {
    Path *path = find(p, "path_get_speed");
    return path ? sample(*path, pos).speed : 0;
}

void path_reverse(int p) {
    if (Path *path = find(p, "path_reverse")) {
        // A closed straight path through A, B, C then runs C, B, A and starts at C, not at A.
        std::reverse(path->pts.begin(), path->pts.end());
        path->dirty = true;
    }
}

void path_shift(int p, double dx, double dy) {
    Path *path = find(p, "path_shift");
    if (!path) return;
    for (auto &pt : path->pts) {
        pt.x += dx;
        pt.y += dy;
    }
    // The lengths stay as they were, but the built line holds absolute coordinates and must be
    // made again.
    path->dirty = true;
}
