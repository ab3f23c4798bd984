/*
 * Keeps grids of blocked and free cells behind integer handles and turns a route across one into
 * the points of a path. Edits by cell or by room rectangle write the same flag array that the
 * search reads, so a route reflects the marks at the moment of the call. A route request maps both
 * ends to cells, runs the search over cell indices, and then writes room coordinates into the path
 * through the path functions. Grids live in one map shared by all calls, and the path to fill must
 * exist beforehand.
 */
#include "engine/motion/mp_grid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/debug.h"
#include "engine/motion/handle_find.h"
#include "engine/motion/path.h"

namespace {

struct Grid {
    double left = 0, top = 0, cellw = 1, cellh = 1;
    int hcells = 0, vcells = 0;
    // One flag per cell, row by row, nonzero meaning blocked. Its size stays hcells * vcells from
    // creation on.
    std::vector<char> blocked;

    bool inside(int h, int v) const { return h >= 0 && v >= 0 && h < hcells && v < vcells; }
    // Valid only for a cell that passes inside(): with 10 columns, h = 10 in row 0 would give 10,
    // which is the first cell of row 1.
    int index(int h, int v) const { return v * hcells + h; }
    // The cell under a room position; outside the grid it is given as -1.
    int cell_h(double x) const { return to_cell(std::floor((x - left) / cellw), hcells); }
    int cell_v(double y) const { return to_cell(std::floor((y - top) / cellh), vcells); }
    // The range is tested while the value is still a double, so a huge coordinate never reaches
    // the int conversion, and a NaN fails the test and gives -1. A position exactly on the right
    // or bottom edge counts as outside.
    static int to_cell(double c, int n) { return c >= 0 && c < n ? static_cast<int>(c) : -1; }
};

std::map<int, Grid> &grids() {
    static std::map<int, Grid> m;
    return m;
}
// Grows with each grid and is never wound back, so the handle of a destroyed grid does not come to
// mean a newer one.
int next_grid = 0;

Grid *find(int g, const char *fn) { return motion_internal::handle_find(grids(), g, fn, "grid"); }

// Writes one value into the cells the rectangle touches, for both blocking and clearing. A NaN
// corner changes nothing, since it has no cell to convert to.
void set_rectangle(Grid &g, double x1, double y1, double x2, double y2, char value) {
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
    // Clamped before the conversion, so a rectangle far outside cannot overflow an int.
    auto range = [](double a, double b, double origin, double size, int n, int &lo, int &hi) {
        // Both ends are inclusive: with origin 0 and size 32, the span 10..64 gives cells 0 to 2,
        // because 64 is where cell 2 begins.
        lo = static_cast<int>(std::clamp(std::floor((std::min(a, b) - origin) / size), -1.0, double(n)));
        hi = static_cast<int>(std::clamp(std::floor((std::max(a, b) - origin) / size), -1.0, double(n)));
        // A span wholly before the grid becomes 0..-1 and one wholly past it n..n-1, so in either
        // case the loops below run zero times.
        lo = std::max(lo, 0);
        hi = std::min(hi, n - 1);
    };
    int h1, h2, v1, v2;
    range(x1, x2, g.left, g.cellw, g.hcells, h1, h2);
    range(y1, y2, g.top, g.cellh, g.vcells, v1, v2);
    for (int v = v1; v <= v2; ++v)
        for (int h = h1; h <= h2; ++h)
            g.blocked[g.index(h, v)] = value;
}

// A* from cell to cell; the cells of the route from start to goal, or empty.
std::vector<int> search(const Grid &g, int start, int goal, bool diag) {
    const int n = g.hcells * g.vcells;
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> cost(n, inf);
    std::vector<int> from(n, -1);
    std::vector<char> done(n, 0);
    const int gh = goal % g.hcells, gv = goal / g.hcells;
    // A lower bound on the cost still to go: the straight line when diagonals are allowed,
    // otherwise the sum of the column and row distances. As it does not exceed the real remaining
    // cost, the search may stop when the goal is taken from the queue.
    auto estimate = [&](int c) {
        double dx = std::abs(c % g.hcells - gh) * g.cellw, dy = std::abs(c / g.hcells - gv) * g.cellh;
        return diag ? std::hypot(dx, dy) : dx + dy;
    };
    // Ties go to the cell queued first, so the same grid always gives the same route.
    using Entry = std::tuple<double, long, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    long order = 0;
    cost[start] = 0;
    open.emplace(estimate(start), order++, start);
    const double diag_step = std::hypot(g.cellw, g.cellh);
    while (!open.empty()) {
        int c = std::get<2>(open.top());
        open.pop();
        // A cell is queued again whenever a cheaper way to it turns up, and the older entries stay
        // in the queue. They are skipped here once the cell has been settled.
        if (done[c]) continue;
        done[c] = 1;
        if (c == goal) break;
        const int ch = c % g.hcells, cv = c / g.hcells;
        for (int dv = -1; dv <= 1; ++dv) {
            for (int dh = -1; dh <= 1; ++dh) {
                if ((dh == 0 && dv == 0) || (!diag && dh != 0 && dv != 0)) continue;
                int h = ch + dh, v = cv + dv;
                if (!g.inside(h, v) || g.blocked[g.index(h, v)]) continue;
                // A diagonal step needs both cells beside it free. Their indices are valid without
                // another check, because h and v were each found in range above.
                if (dh != 0 && dv != 0 &&
                    (g.blocked[g.index(ch + dh, cv)] || g.blocked[g.index(ch, cv + dv)]))
                    continue;
                int next = g.index(h, v);
                double step = dh != 0 && dv != 0 ? diag_step : (dh != 0 ? g.cellw : g.cellh);
                if (cost[c] + step < cost[next]) {
                    cost[next] = cost[c] + step;
                    from[next] = c;
                    open.emplace(cost[next] + estimate(next), order++, next);
                }
            }
        }
    }
    std::vector<int> route;
    // The queue ran dry before the goal was settled, so no route exists and the empty result says
    // so.
    if (!done[goal]) return route;
    // The start keeps -1 as its predecessor, which ends the walk back. When start and goal are the
    // same cell the route holds that one cell.
    for (int c = goal; c != -1; c = from[c])
        route.push_back(c);
    std::reverse(route.begin(), route.end());
    return route;
}

} // namespace

int mp_grid_create(double left, double top, int hcells, int vcells, double cellw, double cellh) {
    // Written as !(size > 0) so that a NaN cell size is refused as well.
    if (hcells <= 0 || vcells <= 0 || !(cellw > 0) || !(cellh > 0)) {
        show_debug_message("mp_grid_create: cells and cell sizes must be positive");
        return -1;
    }
    int h = next_grid++;
    Grid &g = grids()[h];
    g.left = left;
    g.top = top;
    g.hcells = hcells;
    g.vcells = vcells;
    g.cellw = cellw;
    g.cellh = cellh;
    // Widened before multiplying, so the product is not computed in int.
    g.blocked.assign(static_cast<size_t>(hcells) * vcells, 0);
    return h;
}

bool mp_grid_exists(int grid) { return grids().count(grid) > 0; }

void mp_grid_destroy(int grid) {
    if (find(grid, "mp_grid_destroy")) grids().erase(grid);
}

void mp_grid_add_cell(int grid, int h, int v) {
    Grid *g = find(grid, "mp_grid_add_cell");
    if (g && g->inside(h, v)) g->blocked[g->index(h, v)] = 1;
}

void mp_grid_add_rectangle(int grid, double x1, double y1, double x2, double y2) {
    if (Grid *g = find(grid, "mp_grid_add_rectangle")) set_rectangle(*g, x1, y1, x2, y2, 1);
}

void mp_grid_clear_all(int grid) {
    if (Grid *g = find(grid, "mp_grid_clear_all")) std::fill(g->blocked.begin(), g->blocked.end(), 0);
}

void mp_grid_clear_cell(int grid, int h, int v) {
    Grid *g = find(grid, "mp_grid_clear_cell");
    if (g && g->inside(h, v)) g->blocked[g->index(h, v)] = 0;
}

void mp_grid_clear_rectangle(int grid, double x1, double y1, double x2, double y2) {
    if (Grid *g = find(grid, "mp_grid_clear_rectangle")) set_rectangle(*g, x1, y1, x2, y2, 0);
}

// Blocked, outside and missing grid all answer -1, so a caller cannot tell them apart from the
// result; a missing grid also leaves a debug line.
int mp_grid_get_cell(int grid, int h, int v) {
    Grid *g = find(grid, "mp_grid_get_cell");
    if (!g || !g->inside(h, v)) return -1;
    return g->blocked[g->index(h, v)] ? -1 : 0;
}

bool mp_grid_path(int grid, int path, double xstart, double ystart, double xgoal, double ygoal,
                  bool allow_diag) {
    Grid *g = find(grid, "mp_grid_path");
    if (!g) return false;
    if (!path_exists(path)) {
        show_debug_message("mp_grid_path: path " + std::to_string(path) + " does not exist");
        return false;
    }
    int sh = g->cell_h(xstart), sv = g->cell_v(ystart), eh = g->cell_h(xgoal), ev = g->cell_v(ygoal);
    if (sh < 0 || sv < 0 || eh < 0 || ev < 0) return false;
    int start = g->index(sh, sv), goal = g->index(eh, ev);
    if (g->blocked[start] || g->blocked[goal]) return false;
    // The search is finished before the path is touched, so each return of false leaves the old
    // points in place.
    std::vector<int> route = search(*g, start, goal, allow_diag);
    if (route.empty()) return false;
    path_clear_points(path);
    path_add_point(path, xstart, ystart, 100);
    // The first and last cells are left out because the exact start and goal stand in for them.
    // Writing i + 1 < size avoids subtracting from an unsigned size. Within one cell the path is
    // just start and goal.
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        int h = route[i] % g->hcells, v = route[i] / g->hcells;
        // The half moves from the cell's corner to its centre: column 3 of 32-pixel cells with
        // left at 0 gives x = 112.
        path_add_point(path, g->left + (h + 0.5) * g->cellw, g->top + (v + 0.5) * g->cellh, 100);
    }
    path_add_point(path, xgoal, ygoal, 100);
    return true;
}
