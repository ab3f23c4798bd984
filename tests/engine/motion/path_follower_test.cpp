/*
 * Checks how a follower moves a point along a path, one step per frame. A test builds a path,
 * starts a follower on it with a speed, an end action and absolute or relative placing, then steps
 * it and compares positions and end frames. One step covers the speed times the path's factor in
 * percent, read where the follower stands before the step. Paths live behind handles outside the
 * follower, so each test deletes the path it made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/io/debug.h"
#include "engine/motion/path.h"
#include "engine/motion/path_follower.h"

namespace {

// A new path is closed, so without path_set_closed(p, false) the way back would count too and a
// 140 px line would be 280 px long. The caller deletes the path.
int line_path(double x0, double y0, double s0, double x1, double y1, double s1) {
    int p = path_add();
    path_set_closed(p, false);
    path_add_point(p, x0, y0, s0);
    path_add_point(p, x1, y1, s1);
    return p;
}

struct Trace {
    std::vector<double> xs, ys;
    std::vector<int> end_frames; // 1-based frames in which the end event came
};

// x and y are taken by value, so the caller's variables don't move. Frames count from 1 but the
// vectors from 0: frame 10 is xs[9]. Stepping goes on after an end, which shows whether the point
// stays put and whether a second end comes.
Trace run(PathFollower &f, int frames, double x = 0, double y = 0) {
    Trace r;
    for (int i = 1; i <= frames; ++i) {
        if (path_follower_step(f, x, y)) r.end_frames.push_back(i);
        r.xs.push_back(x);
        r.ys.push_back(y);
    }
    return r;
}

} // namespace

TEST(PathFollower, TwoPointsAt140With10PercentMove14PxAFrame) {
    int p = line_path(0, 0, 10, 140, 0, 10);
    PathFollower f;
    path_follower_start(f, p, 140, 0, true, 0, 0);
    Trace r = run(f, 15);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(r.xs[i], 14 * (i + 1), 1e-9) << "frame " << i + 1;
    // 140 px at 14 a frame: the end comes in frame 10, not a frame late from rounding.
    EXPECT_EQ(r.end_frames, std::vector<int>{10});
    EXPECT_EQ(f.path, -1);
    EXPECT_DOUBLE_EQ(f.position, 1);
    EXPECT_DOUBLE_EQ(r.xs.back(), 140);
    path_delete(p);
}

TEST(PathFollower, FiftyToHundredPercentAccelerates25To50) {
    int p = line_path(0, 0, 50, 0, 500, 100);
    PathFollower f;
    path_follower_start(f, p, 50, 0, true, 0, 0);
    Trace r = run(f, 40);
    ASSERT_EQ(r.end_frames.size(), 1u);
    EXPECT_DOUBLE_EQ(r.ys[0], 25);
    double prev = 0, last_step = 0;
    // The end frame is left out: its step is cut short at 500 and would look like slowing down.
    // Before it, a step from y is 25 + 0.05 * y, so the second one is 26.25 px.
    for (int i = 0; i + 1 < r.end_frames[0]; ++i) {
        double step = r.ys[i] - prev;
        EXPECT_GE(step, last_step); // never slows down
        EXPECT_LE(step, 50);
        last_step = step;
        prev = r.ys[i];
    }
    EXPECT_GT(last_step, 45);
    EXPECT_DOUBLE_EQ(r.ys.back(), 500);
    for (double x : r.xs)
        EXPECT_EQ(x, 0);
    path_delete(p);
}

// The hint hands' paths: a path speed of twice the distance with factors 1 % -> 3 % arrives in
// about 27 frames, 1 % -> 2 % in about 35, whatever the distance.
TEST(PathFollower, ArrivalTimeOfHandPathsDoesNotDependOnDistance) {
    struct Case {
        double end_factor, distance;
        int lo, hi;
    };
    for (Case c : {Case{3, 80, 26, 29}, Case{3, 900, 26, 29}, Case{2, 80, 34, 37}, Case{2, 900, 34, 37}}) {
        // The distance cancels out. With an end factor of 3, a step adds 0.02 * (1 + 2 * position)
        // to the position, so 1 + 2 * position grows by 1.04 a frame and reaches 3 in frame 29.
        // With 2, 1 + position grows by 1.02 and reaches 2 in frame 36.
        int p = line_path(100, 100, 1, 100 + c.distance, 100, c.end_factor);
        PathFollower f;
        path_follower_start(f, p, 2 * c.distance, 0, true, 100, 100);
        Trace r = run(f, 60);
        ASSERT_EQ(r.end_frames.size(), 1u);
        EXPECT_GE(r.end_frames[0], c.lo) << c.end_factor << " " << c.distance;
        EXPECT_LE(r.end_frames[0], c.hi) << c.end_factor << " " << c.distance;
        path_delete(p);
    }
}

TEST(PathFollower, RelativePathStartsAtTheInstance) {
    int p = line_path(0, 0, 20, 49, 0, 20);
    PathFollower f;
    // With absolute false the first point is laid on (300, 400). Twelve steps make 48 px and the
    // thirteenth covers only the last 1.
    path_follower_start(f, p, 20, 0, false, 300, 400);
    Trace r = run(f, 20, 300, 400);
    EXPECT_DOUBLE_EQ(r.xs[0], 304);
    EXPECT_DOUBLE_EQ(r.ys[0], 400);
    // 49 px at 4 a frame: the slider hand's 13 frames.
    EXPECT_EQ(r.end_frames, std::vector<int>{13});
    EXPECT_DOUBLE_EQ(r.xs.back(), 349);
    // The path itself stays where it was.
    EXPECT_EQ(path_get_point_x(p, 0), 0);
    path_delete(p);
}

TEST(PathFollower, NegativeSpeedRunsFromTheEndAndEndsAtZero) {
    int p = line_path(0, 0, 100, 100, 0, 100);
    PathFollower f;
    path_follower_start(f, p, -10, 0, false, 500, 0);
    EXPECT_DOUBLE_EQ(f.position, 1);
    Trace r = run(f, 15, 500, 0);
    EXPECT_DOUBLE_EQ(r.xs[0], 490); // the end was laid on the instance
    EXPECT_EQ(r.end_frames, std::vector<int>{10});
    EXPECT_DOUBLE_EQ(f.position, 0);
    EXPECT_DOUBLE_EQ(r.xs.back(), 400);
    path_delete(p);
}

TEST(PathFollower, PositionAndSpeedSetBetweenStepsAreHonoured) {
    int p = line_path(0, 0, 100, 200, 0, 100);
    PathFollower f;
    path_follower_start(f, p, 10, 0, true, 0, 0);
    double x = 0, y = 0;
    path_follower_step(f, x, y);
    EXPECT_DOUBLE_EQ(x, 10);
    f.position = 0.5;
    path_follower_step(f, x, y);
    EXPECT_DOUBLE_EQ(x, 110);
    f.speed = 0; // held
    path_follower_step(f, x, y);
    EXPECT_DOUBLE_EQ(x, 110);
    // A step at speed 0 still places the point from position, a share of the 200 px length: 0.25
    // gives 50.
    f.position = 0.25; // moved while held
    path_follower_step(f, x, y);
    EXPECT_DOUBLE_EQ(x, 50);
    f.speed = -25; // turned round mid-way
    Trace r = run(f, 5);
    EXPECT_DOUBLE_EQ(r.xs[0], 25);
    EXPECT_EQ(r.end_frames, std::vector<int>{2});
    EXPECT_DOUBLE_EQ(r.xs[1], 0);
    path_delete(p);
}

TEST(PathFollower, EndActions) {
    int p = line_path(0, 0, 100, 100, 0, 100);
    struct Case {
        int action;
        std::vector<int> ends;
        std::vector<std::pair<int, double>> x_at; // frame, x
        bool following;
    };
    const std::vector<Case> cases = {
        {0, {10}, {{10, 100}, {35, 100}}, false},
        {1, {10, 20, 30}, {{10, 0}, {11, 10}, {35, 50}}, true},            // restart: once per lap
        {2, {10, 20, 30}, {{10, 100}, {11, 110}, {35, 350}}, true},        // continue from where it ended
        {3, {10, 20, 30}, {{10, 100}, {11, 90}, {20, 0}, {25, 50}}, true}, // reverse: back and forth
    };
    for (const auto &c : cases) {
        PathFollower f;
        // A lap is ten steps of 10 px, so frame 35 is five steps past the third end: 50 px into a
        // lap for restart and reverse, 350 px in all for continue.
        path_follower_start(f, p, 10, c.action, true, 0, 0);
        Trace r = run(f, 35);
        EXPECT_EQ(r.end_frames, c.ends) << "action " << c.action;
        for (auto [frame, x] : c.x_at)
            EXPECT_NEAR(r.xs[frame - 1], x, 1e-9) << "action " << c.action << " frame " << frame;
        EXPECT_EQ(f.path >= 0, c.following) << "action " << c.action;
    }
    path_delete(p);
}

TEST(PathFollower, ClosedPathLapsComeBackToTheStart) {
    int p = path_add(); // closed by default
    path_add_point(p, 0, 0, 100);
    path_add_point(p, 50, 0, 100);
    path_add_point(p, 50, 50, 100);
    path_add_point(p, 0, 50, 100);
    PathFollower f;
    // The closing side counts, so a lap is 200 px or 20 frames, and frame 15 stands at 150 px, on
    // the corner (0, 50).
    path_follower_start(f, p, 10, 1, true, 0, 0);
    Trace r = run(f, 40);
    EXPECT_EQ(r.end_frames, (std::vector<int>{20, 40}));
    EXPECT_NEAR(r.xs[19], 0, 1e-9);
    EXPECT_NEAR(r.ys[19], 0, 1e-9);
    EXPECT_NEAR(r.xs[14], 0, 1e-9); // three quarters round: on the left side
    EXPECT_NEAR(r.ys[14], 50, 1e-9);
    path_delete(p);
}

TEST(PathFollower, DeletedOrMissingPathStopsWithoutAnEndEvent) {
    int p = line_path(0, 0, 100, 100, 0, 100);
    PathFollower f;
    path_follower_start(f, p, 10, 1, true, 0, 0);
    double x = 0, y = 0;
    path_follower_step(f, x, y);
    path_delete(p);
    // The first step after the delete logs one line and lets go of the handle; the second finds
    // path -1 and stays silent. Clearing the log here makes the count of exactly one line
    // meaningful.
    debug_lines_clear();
    EXPECT_FALSE(path_follower_step(f, x, y));
    EXPECT_EQ(f.path, -1);
    EXPECT_DOUBLE_EQ(x, 10); // stays where it was
    EXPECT_FALSE(path_follower_step(f, x, y));
    ASSERT_EQ(debug_lines().size(), 1u);
    EXPECT_NE(debug_lines()[0].find("path " + std::to_string(p)), std::string::npos);

    PathFollower g;
    path_follower_start(g, p, 10, 0, true, 0, 0);
    EXPECT_EQ(g.path, -1);
    EXPECT_FALSE(path_follower_step(g, x, y));
}

TEST(PathFollower, PathWithoutLengthEndsAtOnce) {
    int p = path_add();
    // A single point has length 0, so there is no way to measure a step against: the first step
    // puts the point on (5, 6) and ends.
    path_add_point(p, 5, 6, 100);
    PathFollower f;
    path_follower_start(f, p, 10, 0, true, 0, 0);
    Trace r = run(f, 3);
    EXPECT_EQ(r.end_frames, std::vector<int>{1});
    EXPECT_EQ(r.xs[0], 5);
    EXPECT_EQ(r.ys[0], 6);
    path_clear_points(p);
    path_follower_start(f, p, 10, 0, true, 0, 0);
    EXPECT_EQ(run(f, 3).end_frames, std::vector<int>{1});
    path_delete(p);
}

TEST(PathFollower, EndStopsWhereItStands) {
    int p = line_path(0, 0, 100, 100, 0, 100);
    PathFollower f;
    path_follower_start(f, p, 10, 0, true, 0, 0);
    double x = 0, y = 0;
    path_follower_step(f, x, y);
    path_follower_end(f);
    EXPECT_FALSE(path_follower_step(f, x, y));
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_TRUE(path_exists(p)); // the path itself is the owner's to delete
    path_delete(p);
}
