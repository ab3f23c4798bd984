// The level generator of the platformer's controller (its user event 0).
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/global.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "games/platformer/obj_healplatf_control.h"
#include "games/platformer/obj_healplatf_controls.h"
#include "games/platformer/obj_healplatf_doc.h"
#include "games/platformer/obj_healplatf_enemy.h"
#include "games/platformer/obj_healplatf_exit.h"
#include "games/platformer/obj_healplatf_ground.h"
#include "games/platformer/obj_healplatf_platform.h"
#include "games/platformer/obj_healplatf_shield.h"
#include "games/platformer/platf_progress.h"
#include "games/platformer/terrain_surface.h"

namespace {
enum Kind { through = 2, solid = 1, pillar = 3 };

// Truncates towards zero, so a range slightly too small for a shelf gives 0 rather than -1.
int idiv(double a, double b) { return static_cast<int>(std::trunc(a / b)); }

obj_healplatf_ground* block(double x, double y, int w, int h, bool go_through) {
    auto* g = instance_create<obj_healplatf_ground>(x, y, go_through ? -2 : -3);
    g->init(w, h, go_through);
    return g;
}

// Columns a..b shuffled; nothing when the range is empty.
std::vector<int> column_pool(int a, int b) {
    std::vector<int> pool;
    for (int c = a; c <= b; ++c)
        pool.push_back(c);
    array_shuffle(pool);
    return pool;
}

// Grid rows turn into heights as platf_cell * (row - 18): row 18 lies at y 0 and the floor row 17
// cells below it.
constexpr int floor_row = 35, lower_row = 30, upper_row = 24, top_scan_row = 18;
} // namespace

// Picks a kind by weight: through 1, solid b, and on the lower row pillar b / 10. With b 0.75 the
// lower row gets about 55, 41 and 4 percent. Upper shelves starting left of column 10 are
// go-through whatever the draw.
int obj_healplatf_control::shelf_kind(bool upper, double b, int start_col) {
    if (upper) {
        const double x = random(1 + b);
        return x < 1 || start_col < 10 ? through : solid;
    }
    const double x = random(1 + b + b / 10);
    return x < 1 ? through : (x < 1 + b ? solid : pillar);
}

// Shelves and gaps along a row: every shelf at least 3 cells wide, every gap at least 5.
void obj_healplatf_control::place_shelf_row(int a, int e, int row, bool upper, double b) {
    int free = e - a;
    // Each shelf with its gap needs 8 cells and one more gap needs 5, so the largest count still
    // fits: 30 free cells allow 3 shelves, and with 4 gaps they use 29.
    const int n_max = idiv(free - 5, 8);
    const int n = irandom_range(idiv(n_max, 2), n_max);
    // One gap more than shelves means a gap at both ends; with equal numbers a coin decides which
    // end has it.
    const int g = n + irandom(1);
    const bool gap_first = g == n + 1 || irandom(1) == 1;
    // From here on free holds only the spare cells, which the loop hands out as wider gaps and
    // shelves.
    free -= 3 * n + 5 * g;
    int pos = a;
    for (int i = 0; i < n; ++i) {
        if (i > 0 || gap_first) {
            const int extra = irandom(std::max(0, idiv(free, 2)));
            pos += 5 + extra;
            free -= extra;
        }
        int w;
        // A last shelf with no gap after it takes what is left, up to 5 cells, to reach towards
        // the end of the row.
        if (i == n - 1 && g == n && gap_first)
            w = std::clamp(free, 0, 5);
        else
            w = free > 5 ? irandom(5) : irandom(std::max(0, free));
        free -= w;
        const int raise = irandom(1);
        const int r = row - raise;
        const int kind = shelf_kind(upper, b, pos);
        const double bx = platf_cell * pos, by = platf_cell * (r - 18);
        if (kind == through || kind == solid) {
            for (int c = pos; c <= pos + 2 + w; ++c)
                set_cell(c, r, kind);
            block(bx, by, 3 + w, 1, kind == through);
        } else {
            // A pillar fills every row down to the floor and is stored as solid, so code that
            // reads the grid needs no third kind. From row 30 that is 6 rows, or 7 when raised.
            for (int c = pos; c <= pos + 2 + w; ++c)
                for (int rr = r; rr <= floor_row; ++rr)
                    set_cell(c, rr, solid);
            block(bx, by, 3 + w, 6 + raise, false);
        }
        pos += 3 + w;
    }
    // generate reads this to decide whether to build the upper row.
    if (!upper) lower_shelves_ = n;
}

// Builds one level. The grid comes first, then the shelves that mark it, then the doc and enemies,
// whose places are found by reading it; the enemy counts must be set before the two placing calls.
void obj_healplatf_control::generate() {
    const PlatfProgress& p = platf();
    const int s = static_cast<int>(p.platf_stage), l = static_cast<int>(p.platf_lvl);
    const double k = p.platf_pskill;
    const double gw = global.game_width, gh = global.game_height, vx = global.view_x, vy = global.view_y;

    instance_create<obj_healplatf_joystick>(190, 500, -10);
    instance_create<obj_healplatf_down>(gw - 296 + vx, gh + vy - 140, -10);
    instance_create<obj_healplatf_jump>(gw - 160 + vx, gh + vy - 160, -10);

    // Width grows with stage and level: stage 2 level 6 gives 48 to 53 columns, and 100 is the
    // cap.
    lvl_w = std::min(100, irandom_range(40 + 3 * s + l / 3, 45 + 3 * s + l / 3));
    lvl_h = 36;
    // Starts full and is then hollowed out, which leaves both side columns and row 35 solid.
    level_grid.assign(static_cast<size_t>(lvl_w) * lvl_h, 1);
    for (int c = 1; c <= lvl_w - 2; ++c)
        for (int r = 0; r <= 34; ++r)
            set_cell(c, r, 0);

    terrain_begin(lvl_w, lvl_h);
    block(0, 544, lvl_w, 18, false);
    block(-320, -576, 11, 53, false);
    block(platf_cell * (lvl_w - 1), -576, 20, 53, false);

    const double b = (5.0 * s + l) / 20;
    lower_shelves_ = 0;
    // The row stops 13 columns short of the level's width, which keeps lower shelves clear of the
    // exits and the platform.
    place_shelf_row(7, lvl_w - 13, lower_row, false, b);
    if (lower_shelves_ > 0) place_shelf_row(1, lvl_w - 1, upper_row, true, b);

    // Looks upwards from the row above the floor for three free cells. Lower shelves start at
    // column 7, so columns 2 to 4 are free on the first try.
    for (int j = 0; j <= 9; ++j)
        if (cell(2, 34 - j) == 0 && cell(3, 34 - j) == 0 && cell(4, 34 - j) == 0) {
            instance_create<obj_healplatf_doc>(112, platf_cell * (17 - j) - 25, -5);
            break;
        }

    instance_create<obj_healplatf_platform>(platf_cell * (lvl_w - 7), 556, -3);
    instance_create<obj_healplatf_exit>(platf_cell * (lvl_w - 10) + 16, 650, 0);
    instance_create<obj_healplatf_exit>(platf_cell * (lvl_w - 5) + 16, 650, 0);

    // The divisions of l + 1 are whole-number ones: stage 2, level 4, skill 1 gives m 4 and r 4.8,
    // and the loops turn 4.8 into five attempts.
    double m = 1 + (s + (l + 1) / 5) * k;
    h_num = m * m * k / 77;
    double r = (s + (l + 1) / 2) * k * 1.2;
    // The boss level cuts both counts: stage 2 with skill 1 goes from 5 to 3 melee and from 8.4 to
    // 5 ranged. h_num was taken from the larger m and stays as it was.
    if (l == 9) {
        m = idiv(m, 1.6);
        r = idiv(r, 1.6);
        auto* boss = instance_create<obj_healplatf_enemy>(platf_cell * (lvl_w - 10) + 16, 46, -5);
        boss->enemy_init(2);
        // Replaces the spawn x after enemy_init: a level 50 columns wide gives xstart 800 and
        // max_distance 640.
        boss->xstart = 16.0 * lvl_w;
        boss->max_distance = 16.0 * (lvl_w - 10);
    }
    m_enemy_num = m;
    r_enemy_num = r;
    place_melee(s, k);
    place_ranged(s, k);
    terrain_flush();
    bake_in = 1;
}

void obj_healplatf_control::place_melee(int s, double k) {
    // The first column is held inside the level, so a high stage x skill never empties the pool.
    const int first = std::min(static_cast<int>(std::lround(14 + 0.34 * s * k)), lvl_w - 6);
    std::vector<int> pool;
    for (int i = 0; i < m_enemy_num; ++i) {
        // Columns are dealt from a shuffled pool without repeats, and it is refilled only when it
        // runs out.
        if (pool.empty()) pool = column_pool(first, lvl_w - 6);
        const int c = pool.front();
        pool.erase(pool.begin());
        auto free3 = [&](int row) {
            return cell(c - 1, row) == 0 && cell(c, row) == 0 && cell(c + 1, row) == 0;
        };
        auto any3 = [&](int row) {
            return cell(c - 1, row) != 0 || cell(c, row) != 0 || cell(c + 1, row) != 0;
        };
        double ex = platf_cell * c + 16, ey = 0;
        bool found = false;
        // Even indices search from the floor up for a free row, odd ones from row 18 down for the
        // first occupied one, which spreads enemies between the ground and the tops of shelves.
        // Both heights are the supporting surface less 55 px.
        if (i % 2 == 0) {
            for (int j = 0; j <= 9 && !found; ++j)
                if (free3(34 - j)) {
                    ey = platf_cell * (17 - j) - 55;
                    found = true;
                }
        } else {
            for (int j = 0; j <= 19 && !found; ++j)
                if (any3(top_scan_row + j)) {
                    ey = platf_cell * j - 55;
                    found = true;
                }
        }
        if (!found) continue;
        auto* e = instance_create<obj_healplatf_enemy>(ex, ey, -5);
        // Every third attempt is a type 5 enemy.
        const int type = (i + 1) % 3 == 0 ? 5 : 0;
        e->enemy_init(type);
        if (i + 1 < h_num) {
            auto* hat = instance_create<obj_healplatf_shield>(ex, ey - 30, -5);
            hat->type_shield(0);
            // Enemy and hat hold each other's id, so both links have to be kept in step.
            hat->owner = e->id;
            if (i % 2 == 0 && type == 5) hat->image_xscale = 1.22;
            e->hat = hat->id;
        }
    }
}

void obj_healplatf_control::place_ranged(int s, double k) {
    std::vector<int> pool;
    for (int i = 0; i < r_enemy_num; ++i) {
        if (pool.empty()) pool = column_pool(14, lvl_w - 6);
        const int c = pool.front();
        pool.erase(pool.begin());
        // Scans down to the first row with anything in the three columns. Only a full three-cell
        // footing gets an enemy; a shelf edge ends the attempt, so fewer than r_enemy_num may
        // appear. The floor row stops the scan at the latest.
        for (int j = 0; j <= 19; ++j) {
            const int row = top_scan_row + j;
            const int taken = (cell(c - 1, row) != 0) + (cell(c, row) != 0) + (cell(c + 1, row) != 0);
            if (taken == 0) continue;
            if (taken == 3) {
                auto* e = instance_create<obj_healplatf_enemy>(platf_cell * c + 16, platf_cell * j - 42, -5);
                int type = 1;
                // The rarer type is tested first because every sixth is also a third: up to stage
                // 3 the sixth enemy falls through to type 3.
                if ((i + 1) % 6 == 0 && s > 3)
                    type = 4;
                else if ((i + 1) % 3 == 0 && s > 1)
                    type = 3;
                e->enemy_init(type);
            }
            break;
        }
    }
}
