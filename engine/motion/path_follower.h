#pragma once
// An instance moving along a path. The fields are plain data: the runtime may read or set
// position (0..1) and speed between steps and the next step goes on from there.
// Each step advances by speed × (factor at the current position) / 100 pixels along the path.
// A negative speed runs backwards, from the end towards 0.

struct PathFollower {
    int path = -1; // -1: not following
    double position = 0;
    double speed = 0;
    int end_action = 0; // 0 stop, 1 restart, 2 continue, 3 reverse
    bool absolute = true;
    double xoff = 0, yoff = 0; // added to the path's points (relative paths, continue)
};

// Relative: the path is placed so that where the follower begins (its start, or its end for a
// negative speed) lies at the instance's position.
void path_follower_start(PathFollower &f, int path, double speed, int end_action, bool absolute,
                         double inst_x, double inst_y);
// Once per frame. Sets x, y while following; returns true in the frame the end is reached (the
// end-of-path event), after applying the end action. A path deleted under the follower stops it.
bool path_follower_step(PathFollower &f, double &x, double &y);
// Stops following where the follower stands.
void path_follower_end(PathFollower &f);
