// The drone delivery room at its busiest, headless with drawing: three drones flying their routes
// through their parcels while the help drone and hand fly a planned route. Prints the logic time
// per frame (median, 99th percentile) and the draw calls per frame (median, most) over those frames.
//
// Usage: delivery_bench [rounds = 3]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "bench/bench_stats.h"
#include "core/global.h"
#include "engine/gfx/gfx.h"
#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "engine/motion/path.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/drone_delivery/help_planner.h"
#include "games/drone_delivery/obj_box.h"
#include "games/drone_delivery/obj_drone.h"
#include "tests/support/game_boot.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"

namespace {
using Clock = std::chrono::steady_clock;
} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    debug_set_echo(false);
    std::vector<double> logic, draws;
    for (int r = 0; r < rounds; ++r) {
        TestGame g({.seed = uint64_t(11 + r), .draw = true}, [](const std::filesystem::path& save) {
            assets_root_set(GAME_STANDIN_DIR);
            std::ofstream(save / "first_start.txt") << "kek";
            std::ofstream(save / "setting.json") << R"({"lang":"en","run":3,"sound":1,"music":1,"rate":0})";
        });
        declare_sibling_installed(g);
        g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return 1;
        g.frames(70);
        g.touch(0, 640, 100);
        if (!g.run_until_room(room_id("room_g13"), 400)) return 1;
        g.frames(2);
        // Each drone's parcels on its own row; the help first, as a route drawn by a finger ends it.
        std::vector<obj_drone*> drones;
        with<obj_drone>([&](obj_drone& d) { drones.push_back(&d); });
        for (obj_drone* d : drones) {
            int i = 0;
            with<obj_box>([&](obj_box& b) {
                if (b.color != d->color) return;
                b.x = b.xstart = 350 + 150 * i++;
                b.y = b.ystart = d->y;
            });
        }
        with<obj_controller_hand_help>([](obj_controller_hand_help& h) { h.alarm[0] = 1; });
        if (!g.run_until([] { return instance_exists<obj_help_drone>(); }, 10)) return 2;
        // The routes as a finger leaves them: a point every 10 px along the row, then to the office.
        for (obj_drone* d : drones) {
            d->path = path_add();
            path_set_closed(d->path, false);
            for (double x = d->x; x < 870; x += 10)
                path_add_point(d->path, x, d->y, 100);
            path_add_point(d->path, 996, 420, 100);
            path_set_kind(d->path, 1);
            d->busy = true;
            path_start(*d, d->path, 1, 0, true);
        }
        Clock::time_point start, logic_end;
        engine_hooks().before_frame = [&] { start = Clock::now(); };
        engine_hooks().before_draw = [&] { logic_end = Clock::now(); };
        for (int f = 0; f < 600; ++f) {
            const long long calls = gfx_draw_calls();
            g.frames(1);
            int flying = 0;
            with<obj_drone>([&](obj_drone& d) {
                if (d.busy && !d.unloading) ++flying;
            });
            if (flying < 3 || !instance_exists<obj_help_drone>()) continue;
            logic.push_back(std::chrono::duration<double, std::milli>(logic_end - start).count());
            draws.push_back(double(gfx_draw_calls() - calls));
        }
        engine_hooks().before_frame = nullptr;
        engine_hooks().before_draw = nullptr;
    }
    std::printf(
        "delivery, three drones flying and the help showing: %zu frames; logic per frame median %.3f ms, "
        "99th percentile %.3f ms; draw calls per frame median %.0f, most %.0f\n",
        logic.size(), percentile(logic, 0.5), percentile(logic, 0.99), percentile(draws, 0.5),
        draws.empty() ? 0.0 : *std::max_element(draws.begin(), draws.end()));
    return logic.empty() ? 3 : 0;
}
