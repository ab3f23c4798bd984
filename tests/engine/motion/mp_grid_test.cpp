/*
 * Tests the grid path finder, which marks cells as blocked and writes the route it finds into a
 * path object. WallGrid supplies a grid with one wall and an empty path; expect_walkable then
 * checks a route point by point against the grid rather than against a fixed list. Grids and paths
 * are separate handles, so a search needs both to be alive. A failed search returns false and must
 * leave the path as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/io/debug.h"
#include "engine/motion/mp_grid.h"
#include "engine/motion/path.h"

namespace {

bool logged(const std::string &part) {
    for (const auto &l : debug_lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// 10 x 10 cells of 10 px with a wall down column 5, open only in the bottom row.
struct WallGrid : ::testing::Test {
    int grid = -1, path = -1;
    void SetUp() override {
        grid = mp_grid_create(0, 0, 10, 10, 10, 10);
        // x from 50 to 59 is column 5, and y from 0 to 89 is rows 0 to 8, which leaves row 9 as
        // the gap.
        mp_grid_add_rectangle(grid, 50, 0, 59, 89);
        path = path_add();
    }
    void TearDown() override {
        path_delete(path);
        mp_grid_destroy(grid);
    }
    // Rounds down rather than toward zero, so -5 falls in cell -1, outside the grid, and not in
    // cell 0.
    int cell(double c) const { return static_cast<int>(std::floor(c / 10)); }

    // Every step goes to a touching free cell, and diagonal steps never clip a blocked corner.
    void expect_walkable(bool diag) {
        for (int i = 0; i < path_get_number(path); ++i) {
            int h = cell(path_get_point_x(path, i)), v = cell(path_get_point_y(path, i));
            EXPECT_EQ(mp_grid_get_cell(grid, h, v), 0) << "point " << i;
            // The first point has no step leading to it; the checks below need a previous point.
            if (i == 0) continue;
            int ph = cell(path_get_point_x(path, i - 1)), pv = cell(path_get_point_y(path, i - 1));
            int dh = std::abs(h - ph), dv = std::abs(v - pv);
            EXPECT_LE(std::max(dh, dv), 1) << "point " << i;
            if (!diag) {
                EXPECT_LE(dh + dv, 1) << "point " << i;
            }
            // A diagonal step passes between the two cells that share its corner, and both must be
            // free. From (4,8) to (5,9) those are (5,8) and (4,9); (5,8) is wall, so that step is
            // not allowed.
            if (dh == 1 && dv == 1) {
                EXPECT_EQ(mp_grid_get_cell(grid, h, pv), 0) << "point " << i;
                EXPECT_EQ(mp_grid_get_cell(grid, ph, v), 0) << "point " << i;
            }
        }
    }
};

} // namespace

TEST_F(WallGrid, RectangleMarksEveryCellItTouches) {
    for (int v = 0; v < 10; ++v)
        EXPECT_EQ(mp_grid_get_cell(grid, 5, v), v < 9 ? -1 : 0) << v;
    EXPECT_EQ(mp_grid_get_cell(grid, 4, 0), 0);
    EXPECT_EQ(mp_grid_get_cell(grid, 6, 0), 0);
    // Outside cells read as blocked, the same -1 as a wall.
    EXPECT_EQ(mp_grid_get_cell(grid, 10, 0), -1); // outside
    // x from 12 to 28 touches columns 1 and 2, and y from 12 to 18 stays in row 1, so exactly two
    // cells are marked.
    mp_grid_add_rectangle(grid, 28, 18, 12, 12);  // corners in any order
    EXPECT_EQ(mp_grid_get_cell(grid, 1, 1), -1);
    EXPECT_EQ(mp_grid_get_cell(grid, 2, 1), -1);
    EXPECT_EQ(mp_grid_get_cell(grid, 3, 1), 0);
    EXPECT_EQ(mp_grid_get_cell(grid, 1, 2), 0);
    // Converting a double this large to int is undefined in C++, so the range has to be limited
    // before any cell number is made.
    mp_grid_add_rectangle(grid, -1e300, 1e300, 1e300, 1e300); // far outside: nothing, no overflow
    mp_grid_clear_cell(grid, 1, 1);
    EXPECT_EQ(mp_grid_get_cell(grid, 1, 1), 0);
    mp_grid_clear_all(grid);
    EXPECT_EQ(mp_grid_get_cell(grid, 5, 0), 0);
}

TEST_F(WallGrid, FindsTheWayRoundTheWall) {
    // Start and goal are deliberately off centre: the route keeps them exactly as given and uses
    // cell centres in between. They lie in cells (1,1) and (8,1), on opposite sides of the wall.
    ASSERT_TRUE(mp_grid_path(grid, path, 15.5, 13, 85, 17, false));
    ASSERT_GE(path_get_number(path), 2);
    EXPECT_EQ(path_get_point_x(path, 0), 15.5);
    EXPECT_EQ(path_get_point_y(path, 0), 13);
    int last = path_get_number(path) - 1;
    EXPECT_EQ(path_get_point_x(path, last), 85);
    EXPECT_EQ(path_get_point_y(path, last), 17);
    for (int i = 1; i < last; ++i) { // cell centres in between
        EXPECT_EQ(std::fmod(path_get_point_x(path, i), 10), 5) << i;
        EXPECT_EQ(std::fmod(path_get_point_y(path, i), 10), 5) << i;
    }
    EXPECT_EQ(path_get_point_speed(path, 1), 100);
    expect_walkable(false);
    // Shortest: 7 across, 8 down and 8 up again, one point per cell.
    EXPECT_EQ(path_get_number(path), 24);
    bool through_gap = false;
    for (int i = 0; i < path_get_number(path); ++i)
        through_gap |= path_get_point_x(path, i) == 55 && path_get_point_y(path, i) == 95;
    EXPECT_TRUE(through_gap);
}

TEST_F(WallGrid, DiagonalRouteIsShorterAndCutsNoCorner) {
    ASSERT_TRUE(mp_grid_path(grid, path, 15, 15, 85, 15, true));
    expect_walkable(true);
    // 24 is the point count of the route between the same two cells without diagonal steps.
    EXPECT_LT(path_get_number(path), 24);
}

TEST_F(WallGrid, OpenGridGivesTheStraightRow) {
    mp_grid_clear_rectangle(grid, 0, 0, 99, 99);
    // 12 lies in column 1 and 88 in column 8, so the row has 8 points. Both ends use y = 15, the
    // centre of row 1, so the ends match the points between them.
    ASSERT_TRUE(mp_grid_path(grid, path, 12, 15, 88, 15, true));
    EXPECT_EQ(path_get_number(path), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(path_get_point_y(path, i), 15);
    // Start and goal in one cell: just the two points.
    ASSERT_TRUE(mp_grid_path(grid, path, 11, 11, 18, 17, false));
    EXPECT_EQ(path_get_number(path), 2);
}

TEST_F(WallGrid, NoRouteLeavesThePathAlone) {
    mp_grid_clear_all(grid);
    mp_grid_add_rectangle(grid, 10, 10, 39, 39);
    // Columns and rows 1 to 3 are blocked, and clearing (2,2) leaves a closed ring around the
    // point (25,25).
    mp_grid_clear_cell(grid, 2, 2); // a free cell boxed in on all eight sides
    // A marker point: if a failed search cleared the path or added to it, the count or the x value
    // below would change.
    path_add_point(path, 1, 2, 30);
    struct Case {
        double xs, ys, xg, yg;
    } cases[] = {
        {85, 85, 25, 25},  // boxed in
        {25, 25, 85, 85},  // boxed in, the other way
        {85, 85, 15, 15},  // goal on a blocked cell
        {85, 85, 150, 15}, // goal outside
        {-5, 85, 85, 85},  // start outside
    };
    for (auto c : cases) {
        // Both modes run because a ring without gaps must also stop diagonal steps.
        for (bool diag : {false, true}) {
            EXPECT_FALSE(mp_grid_path(grid, path, c.xs, c.ys, c.xg, c.yg, diag)) << c.xs << "," << c.ys;
            // Asserts rather than expects, so that point 0 is not read from a path with the wrong
            // number of points.
            ASSERT_EQ(path_get_number(path), 1);
            EXPECT_EQ(path_get_point_x(path, 0), 1);
        }
    }
}

TEST(MpGrid, BadSizesAndDeletedHandles) {
    // Zero columns, and zero cell width in the next line, are refused with -1 instead of a handle.
    EXPECT_EQ(mp_grid_create(0, 0, 0, 5, 10, 10), -1);
    EXPECT_EQ(mp_grid_create(0, 0, 5, 5, 0, 10), -1);
    int g = mp_grid_create(100, 50, 3, 3, 20, 20);
    int p = path_add();
    // The grid covers x from 100 to 160 and y from 50 to 110, so the route runs from cell (0,0) to
    // cell (2,2). Start (5,5) in the next call would fit a grid at the origin but is outside this
    // one.
    ASSERT_TRUE(mp_grid_path(g, p, 105, 55, 155, 105, false)); // the grid starts at its left, top
    EXPECT_FALSE(mp_grid_path(g, p, 5, 5, 155, 105, false));
    // Made and deleted at once to get a handle that was valid and no longer is; the grid is still
    // alive, so the failure must come from the path.
    int gone = path_add();
    path_delete(gone);
    debug_lines_clear();
    EXPECT_FALSE(mp_grid_path(g, gone, 105, 55, 155, 105, false));
    EXPECT_TRUE(logged("path " + std::to_string(gone) + " does not exist"));
    mp_grid_destroy(g);
    EXPECT_FALSE(mp_grid_exists(g));
    debug_lines_clear();
    // Now the path is alive and the grid is gone, the reverse of the case above.
    EXPECT_FALSE(mp_grid_path(g, p, 105, 55, 155, 105, false));
    mp_grid_add_rectangle(g, 0, 0, 10, 10);
    EXPECT_TRUE(logged("grid " + std::to_string(g) + " does not exist"));
    int next = mp_grid_create(0, 0, 1, 1, 1, 1);
    // Grid handles are not reused either, so an old one cannot reach a newer grid.
    EXPECT_GT(next, g);
    mp_grid_destroy(next);
    path_delete(p);
}
