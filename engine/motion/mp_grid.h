#pragma once
// Motion planning on a grid of cells over the room: cells are marked as blocked, and a route is
// searched from cell to cell (A*), never cutting the corner of a blocked cell.

// -1 when the sizes are not positive.
int mp_grid_create(double left, double top, int hcells, int vcells, double cellw, double cellh);
bool mp_grid_exists(int grid);
void mp_grid_destroy(int grid);

void mp_grid_add_cell(int grid, int h, int v);
// Every cell that the rectangle (room coordinates, corners in any order) touches.
void mp_grid_add_rectangle(int grid, double x1, double y1, double x2, double y2);
void mp_grid_clear_all(int grid);
void mp_grid_clear_cell(int grid, int h, int v);
void mp_grid_clear_rectangle(int grid, double x1, double y1, double x2, double y2);
int mp_grid_get_cell(int grid, int h, int v); // -1 blocked (or outside), 0 free

// Fills the path with the route: the exact start, the centres of the cells in between, the exact
// goal (speed factors 100). False, with the path untouched, when either end lies on a blocked
// cell or outside the grid, or no route exists.
bool mp_grid_path(int grid, int path, double xstart, double ystart, double xgoal, double ygoal,
                  bool allow_diag);
