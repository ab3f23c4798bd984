#include "engine/motion/path_follower.h"

#include <algorithm>
#include <string>

#include "engine/io/debug.h"
#include "engine/motion/path.h"

namespace {

// Sums of per-frame steps land a hair short of the end (ten steps of 0.1 make 0.9999999999999999);
// without this a path whose length is a whole number of steps would take one frame more.
constexpr double end_tolerance = 1e-9;

// Returns whether the follower goes on along the path.
bool apply_end_action(PathFollower &f, bool forward) {
    const double start_x = path_get_x(f.path, 0), start_y = path_get_y(f.path, 0);
    const double end_x = path_get_x(f.path, 1), end_y = path_get_y(f.path, 1);
    switch (f.end_action) {
    case 1: // restart
        f.position += forward ? -1 : 1;
        break;
    case 2: // continue: the path is laid again from where this lap ended
        f.xoff += forward ? end_x - start_x : start_x - end_x;
        f.yoff += forward ? end_y - start_y : start_y - end_y;
        f.position += forward ? -1 : 1;
        break;
    case 3: // reverse
        f.speed = -f.speed;
        f.position = forward ? 2 - f.position : -f.position;
        break;
    default: // stop
        f.position = forward ? 1 : 0;
        return false;
    }
    f.position = std::clamp(f.position, 0.0, 1.0);
    return true;
}

} // namespace

void path_follower_start(PathFollower &f, int path, double speed, int end_action, bool absolute,
                         double inst_x, double inst_y) {
    if (!path_exists(path)) {
        show_debug_message("path_start: path " + std::to_string(path) + " does not exist");
        f.path = -1;
        return;
    }
    f.path = path;
    f.speed = speed;
    f.end_action = end_action;
    f.absolute = absolute;
    f.position = speed < 0 ? 1 : 0;
    f.xoff = absolute ? 0 : inst_x - path_get_x(path, f.position);
    f.yoff = absolute ? 0 : inst_y - path_get_y(path, f.position);
}

bool path_follower_step(PathFollower &f, double &x, double &y) {
    if (f.path < 0) return false;
    if (!path_exists(f.path)) {
        show_debug_message("path_follower: path " + std::to_string(f.path) + " was deleted; stopped");
        f.path = -1;
        return false;
    }
    f.position = std::clamp(f.position, 0.0, 1.0);
    const double len = path_get_length(f.path);
    bool ended = false, forward = true;
    if (len <= 0) {
        // Nothing to cover: any motion reaches the end at once.
        ended = f.speed != 0;
        forward = f.speed > 0;
    } else {
        const double delta = f.speed * path_get_speed(f.path, f.position) / 100 / len;
        f.position += delta;
        if (delta > 0 && f.position >= 1 - end_tolerance) ended = true;
        if (delta < 0 && f.position <= end_tolerance) {
            ended = true;
            forward = false;
        }
    }
    const bool goes_on = !ended || apply_end_action(f, forward);
    f.position = std::clamp(f.position, 0.0, 1.0);
    x = path_get_x(f.path, f.position) + f.xoff;
    y = path_get_y(f.path, f.position) + f.yoff;
    if (!goes_on) f.path = -1;
    return ended;
}

void path_follower_end(PathFollower &f) { f.path = -1; }
