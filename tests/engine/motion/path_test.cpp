/*
 * Checks the path store: making, editing, copying and deleting paths by handle, and reading place,
 * speed factor and length along them. Positions run from 0 to 1 over the length of the followed
 * line, not over the point numbers. That line depends on the points, the closed flag, the kind (0
 * straight, 1 smooth) and the precision, so a test changes one of these and reads the result
 * again. Calls on a missing path or point log a line and give a neutral value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/io/debug.h"
#include "engine/motion/path.h"

namespace {

// Looks through the whole log, so a test calls debug_lines_clear first; otherwise a line from an
// earlier call could satisfy it.
bool logged(const std::string &part) {
    for (const auto &l : debug_lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// The fourth side, from (0, 100) back to (0, 0), exists only when closed: the length is 300 open
// and 400 closed.
int square_path(bool closed) {
    int p = path_add();
    path_add_point(p, 0, 0, 100);
    path_add_point(p, 100, 0, 100);
    path_add_point(p, 100, 100, 100);
    path_add_point(p, 0, 100, 100);
    path_set_closed(p, closed);
    return p;
}

// Closest distance from (x, y) to the followed line, sampled finely.
double distance_to_path(int p, double x, double y) {
    // The samples are a 4000th of the length apart, so a point on the line can still read a small
    // distance. The checks against 1e-6 hold because symmetry puts a sample on the point: in the
    // open smooth test (200, 100) lies at position 0.5, sample 2000.
    double best = 1e9;
    for (int i = 0; i <= 4000; ++i) {
        double pos = i / 4000.0;
        best = std::min(best, std::hypot(path_get_x(p, pos) - x, path_get_y(p, pos) - y));
    }
    return best;
}

} // namespace

TEST(Path, NewPathIsStraightAndClosed) {
    int p = path_add();
    EXPECT_TRUE(path_exists(p));
    EXPECT_TRUE(path_get_closed(p));
    EXPECT_EQ(path_get_kind(p), 0);
    EXPECT_EQ(path_get_precision(p), 4);
    EXPECT_EQ(path_get_number(p), 0);
    EXPECT_EQ(path_get_length(p), 0);
    path_delete(p);
}

TEST(Path, LengthAndPositionsOpenAndClosed) {
    // Open, 0.5 is 150 px: the whole first side and 50 px of the second, at (100, 50). Closed,
    // 0.875 is 350 px: 50 px along the closing side, at (0, 50).
    int open = square_path(false), closed = square_path(true);
    EXPECT_DOUBLE_EQ(path_get_length(open), 300);
    EXPECT_DOUBLE_EQ(path_get_length(closed), 400);
    // Position is measured along the length.
    EXPECT_DOUBLE_EQ(path_get_x(open, 0.5), 100);
    EXPECT_DOUBLE_EQ(path_get_y(open, 0.5), 50);
    EXPECT_DOUBLE_EQ(path_get_x(open, 1), 0);
    EXPECT_DOUBLE_EQ(path_get_y(open, 1), 100);
    // A closed path comes back to its first point.
    EXPECT_DOUBLE_EQ(path_get_x(closed, 0.875), 0);
    EXPECT_DOUBLE_EQ(path_get_y(closed, 0.875), 50);
    EXPECT_DOUBLE_EQ(path_get_y(closed, 1), 0);
    // Outside 0..1 reads the ends.
    EXPECT_DOUBLE_EQ(path_get_x(open, -3), 0);
    EXPECT_DOUBLE_EQ(path_get_y(open, 7), 100);
    path_delete(open);
    path_delete(closed);
}

TEST(Path, SpeedFactorChangesLinearlyAlongTheLength) {
    int p = path_add();
    path_set_closed(p, false);
    path_add_point(p, 0, 0, 50);
    path_add_point(p, 100, 0, 100);
    path_add_point(p, 300, 0, 0);
    // The factor is mixed by distance within a segment: 75 of the first 100 px gives 50 + 0.75 *
    // 50 = 87.5.
    EXPECT_DOUBLE_EQ(path_get_speed(p, 0), 50);
    EXPECT_DOUBLE_EQ(path_get_speed(p, 0.25), 87.5);   // 75 px in
    EXPECT_DOUBLE_EQ(path_get_speed(p, 1.0 / 3), 100); // on the second point
    EXPECT_DOUBLE_EQ(path_get_speed(p, 2.0 / 3), 50);  // halfway along the long segment
    EXPECT_DOUBLE_EQ(path_get_speed(p, 1), 0);
    path_delete(p);
}

TEST(Path, EditingPoints) {
    int p = path_add();
    path_add_point(p, 10, 10, 100);
    path_add_point(p, 30, 30, 100);
    path_insert_point(p, 1, 20, 20, 50);
    path_insert_point(p, 99, 40, 40, 25); // past the end: appended
    ASSERT_EQ(path_get_number(p), 4);
    EXPECT_EQ(path_get_point_x(p, 1), 20);
    EXPECT_EQ(path_get_point_speed(p, 1), 50);
    EXPECT_EQ(path_get_point_y(p, 3), 40);
    path_change_point(p, 0, 0, 5, 70);
    EXPECT_EQ(path_get_point_x(p, 0), 0);
    EXPECT_EQ(path_get_point_y(p, 0), 5);
    EXPECT_EQ(path_get_point_speed(p, 0), 70);
    path_delete_point(p, 1);
    EXPECT_EQ(path_get_number(p), 3);
    EXPECT_EQ(path_get_point_x(p, 1), 30);

    debug_lines_clear();
    // Three points are left, so 3 is one past the last. A bad index logs and leaves the points
    // alone, and reading one gives 0.
    path_change_point(p, 3, 1, 1, 1);
    path_delete_point(p, -1);
    EXPECT_EQ(path_get_point_x(p, 5), 0);
    EXPECT_EQ(path_get_number(p), 3);
    EXPECT_TRUE(logged("no point 3"));
    EXPECT_TRUE(logged("no point -1"));

    // The followed line follows the edits.
    path_set_closed(p, false);
    EXPECT_NEAR(path_get_length(p), std::hypot(30, 25) + std::hypot(10, 10), 1e-9);
    path_clear_points(p);
    EXPECT_EQ(path_get_number(p), 0);
    EXPECT_EQ(path_get_length(p), 0);
    path_delete(p);
}

TEST(Path, DuplicateReverseShiftAppend) {
    int p = square_path(false);
    path_set_kind(p, 1);
    path_set_precision(p, 6);
    int d = path_duplicate(p);
    ASSERT_NE(d, p);
    EXPECT_FALSE(path_get_closed(d));
    EXPECT_EQ(path_get_kind(d), 1);
    EXPECT_EQ(path_get_precision(d), 6);
    EXPECT_DOUBLE_EQ(path_get_length(d), path_get_length(p));

    // The copy is its own path.
    path_shift(d, 5, -5);
    EXPECT_EQ(path_get_point_x(p, 0), 0);
    EXPECT_EQ(path_get_point_x(d, 0), 5);
    EXPECT_EQ(path_get_point_y(d, 2), 95);
    EXPECT_DOUBLE_EQ(path_get_x(d, 0), 5);

    // Reversing turns the order of the points, not their places: the shifted square began at (5,
    // -5) and now begins at its former last point, (5, 95).
    path_reverse(d);
    EXPECT_EQ(path_get_point_x(d, 0), 5);
    EXPECT_EQ(path_get_point_y(d, 0), 95);
    EXPECT_EQ(path_get_point_y(d, 3), -5);
    EXPECT_DOUBLE_EQ(path_get_y(d, 0), 95);
    EXPECT_DOUBLE_EQ(path_get_y(d, 1), -5);

    // Only the four points present at the call are added, so it ends at 8 and point 5 repeats
    // point 1, x 100.
    path_append(p, p); // onto itself: the points once more
    EXPECT_EQ(path_get_number(p), 8);
    EXPECT_EQ(path_get_point_x(p, 5), 100);
    path_delete(p);
    path_delete(d);
}

TEST(Path, DeletedHandleDoesNotExistAndHandlesOnlyGrow) {
    // Counts are compared with this value rather than with 0, so paths living elsewhere don't
    // matter.
    int before = path_count();
    int p = path_add();
    path_add_point(p, 1, 2, 100);
    EXPECT_EQ(path_count(), before + 1);
    path_delete(p);
    EXPECT_EQ(path_count(), before);
    EXPECT_FALSE(path_exists(p));

    debug_lines_clear();
    path_add_point(p, 1, 2, 100);
    EXPECT_EQ(path_get_number(p), 0);
    EXPECT_EQ(path_get_x(p, 0.5), 0);
    EXPECT_EQ(path_duplicate(p), -1);
    path_delete(p);
    EXPECT_TRUE(logged("path_add_point: path " + std::to_string(p) + " does not exist"));
    EXPECT_TRUE(logged("path_delete: path " + std::to_string(p) + " does not exist"));
    EXPECT_EQ(path_count(), before);

    int q = path_add();
    // A handle isn't given out again, so an old one can't reach a newer path.
    EXPECT_GT(q, p);
    EXPECT_FALSE(path_exists(p));
    EXPECT_EQ(path_get_number(q), 0);
    path_delete(q);
    EXPECT_FALSE(path_exists(-1));
}

TEST(Path, SmoothOpenPathRunsFromFirstToLastThroughTheMidpoints) {
    int p = path_add();
    path_set_closed(p, false);
    path_set_kind(p, 1);
    path_add_point(p, 0, 0, 100);
    path_add_point(p, 200, 0, 100);
    path_add_point(p, 200, 200, 100);
    path_add_point(p, 400, 200, 100);
    EXPECT_DOUBLE_EQ(path_get_x(p, 0), 0);
    EXPECT_DOUBLE_EQ(path_get_y(p, 0), 0);
    EXPECT_DOUBLE_EQ(path_get_x(p, 1), 400);
    EXPECT_DOUBLE_EQ(path_get_y(p, 1), 200);
    EXPECT_LT(distance_to_path(p, 200, 100), 1e-6); // midpoint of the middle segment
    // The corners are cut, so the curve is shorter than the straight line through them.
    EXPECT_GT(distance_to_path(p, 200, 0), 40);
    EXPECT_GT(distance_to_path(p, 200, 200), 40);
    EXPECT_LT(path_get_length(p), 600);
    EXPECT_GT(path_get_length(p), std::hypot(400, 200));
    path_delete(p);
}

TEST(Path, SmoothClosedPathIsALoopThroughEveryMidpoint) {
    int p = square_path(true);
    path_set_kind(p, 1);
    EXPECT_NEAR(path_get_x(p, 0), path_get_x(p, 1), 1e-9);
    EXPECT_NEAR(path_get_y(p, 0), path_get_y(p, 1), 1e-9);
    for (auto [x, y] : {std::pair{50.0, 0.0}, {100.0, 50.0}, {50.0, 100.0}, {0.0, 50.0}})
        EXPECT_LT(distance_to_path(p, x, y), 1e-6) << x << "," << y;
    // Each corner bends between the midpoints of its two sides. At (100, 100) the middle of the
    // curve is (87.5, 87.5), about 17.7 px away.
    EXPECT_GT(distance_to_path(p, 100, 100), 15);
    path_delete(p);
}

TEST(Path, PrecisionSetsTheStepsOfEachCurvePiece) {
    int p = path_add();
    path_set_closed(p, false);
    path_set_kind(p, 1);
    path_add_point(p, 0, 0, 100);
    path_add_point(p, 100, 100, 100);
    path_add_point(p, 200, 0, 100);
    path_set_precision(p, 0); // one step: the chord
    EXPECT_DOUBLE_EQ(path_get_length(p), 200);
    path_set_precision(p, 1); // two steps, through the curve's middle (100, 50)
    EXPECT_DOUBLE_EQ(path_get_length(p), 2 * std::hypot(100, 50));
    path_set_precision(p, 8);
    double fine = path_get_length(p);
    path_set_precision(p, 50); // at most 8
    EXPECT_EQ(path_get_precision(p), 8);
    EXPECT_DOUBLE_EQ(path_get_length(p), fine);
    // Exact length of this parabola, y = x - x^2 / 200.
    double exact = 100 * std::sqrt(2) + 100 * std::asinh(1);
    EXPECT_NEAR(fine, exact, 0.01);
    path_delete(p);
}

TEST(Path, DegeneratePaths) {
    int p = path_add();
    path_add_point(p, 7, 8, 40);
    for (int kind : {0, 1}) {
        path_set_kind(p, kind);
        EXPECT_EQ(path_get_length(p), 0);
        EXPECT_EQ(path_get_x(p, 0.5), 7);
        EXPECT_EQ(path_get_y(p, 0.5), 8);
        EXPECT_EQ(path_get_speed(p, 0.5), 40);
    }
    // Two points, smooth and open: nothing to round, a straight line.
    path_set_closed(p, false);
    // The loop leaves the kind at 1, so the length of 10 is measured on a smooth path. Setting
    // kind 3 afterwards is stored as 1.
    path_add_point(p, 17, 8, 40);
    EXPECT_DOUBLE_EQ(path_get_length(p), 10);
    path_set_kind(p, 3);
    EXPECT_EQ(path_get_kind(p), 1);
    path_delete(p);
}
