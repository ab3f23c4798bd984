// The fishing room with full lanes, headless with drawing: the hook swinging, a splash ring
// always on the water and the basket's drops always falling. Prints the logic time per frame
// (median, 99th percentile) and the draw calls per frame (median, most).
//
// Usage: fishing_bench [frames = 600]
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
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/fishing/obj_fishControl.h"
#include "games/fishing/obj_hook.h"
#include "tests/support/game_boot.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"

namespace {
using Clock = std::chrono::steady_clock;
} // namespace

int main(int argc, char** argv) {
    // Text that is not a number gives 0 from atoi, which max raises to 1. At least one frame is
    // therefore measured, and max_element at the end always has an element to point to.
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
    debug_set_echo(false);
    TestGame g({.seed = 7, .draw = true}, [](const std::filesystem::path& save) {
        assets_root_set(GAME_STANDIN_DIR);
        std::ofstream(save / "first_start.txt") << "kek";
        std::ofstream(save / "setting.json") << R"({"lang":"en","run":3,"sound":1,"music":1,"rate":0})";
    });
    declare_sibling_installed(g);
    g.platform().device().send_assets_copy();
    // Exit code 1 means the menu or the fishing room was not reached within its frame limit, or
    // the promotion was not passed; 2 means the hook did not come to state 0 within 900 frames.
    if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return 1;
    global.gameProgress.set_number("intro_enable_fishing", 0);
    g.frames(70);
    g.touch(0, 140, 290);
    if (!g.run_until_room(room_id("rm_fishing"), 400)) return 1;
    if (!g.run_until([] { return instance_find<obj_hook>()->state == 0; }, 900)) return 2;
    auto* c = instance_find<obj_fishControl>();
    std::vector<double> logic, draws;
    Clock::time_point start, logic_end;
    // Both hooks hold references to locals of main, so they are cleared after the loop, before
    // those locals go out of scope.
    engine_hooks().before_frame = [&] { start = Clock::now(); };
    engine_hooks().before_draw = [&] { logic_end = Clock::now(); };
    for (int f = 0; f < frames; ++f) {
        // With 600 frames this adds an entry at frames 0, 100 and so on to 500, six in all; the
        // basket's event below fires every 40 frames, fifteen times.
        if (f % 100 == 0) c->epic_arr.push_back({512, 1, 0});
        if (f % 40 == 0) event_user(*instance_get(c->basket), 0);
        // The counter keeps running across frames, so one frame's calls are the difference between
        // its values after and before.
        const long long calls = gfx_draw_calls();
        g.frames(1);
        logic.push_back(std::chrono::duration<double, std::milli>(logic_end - start).count());
        draws.push_back(double(gfx_draw_calls() - calls));
    }
    engine_hooks().before_frame = nullptr;
    engine_hooks().before_draw = nullptr;
    std::printf("fishing, full lanes, a splash and drops: %zu frames; logic per frame median %.3f ms, "
                "99th percentile %.3f ms; draw calls per frame median %.0f, most %.0f\n",
                logic.size(), percentile(logic, 0.5), percentile(logic, 0.99), percentile(draws, 0.5),
                *std::max_element(draws.begin(), draws.end()));
    return 0;
}
