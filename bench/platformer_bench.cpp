// The platformer's level played headless for a fixed number of frames, the joystick held right and
// a jump every 40 frames: logic time per frame (median, 99th percentile) and draw calls per frame
// (mean, most), on a level of the given stage (stage 0 is 40 to 45 cells wide, 20 and on 100).
//
// Usage: platformer_bench [stage = 0] [frames = 600] [seed = 7]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/register_all.h"
#include "bench/bench_stats.h"
#include "core/room_goto_ext.h"
#include "engine/gfx/gfx.h"
#include "engine/input/input.h"
#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "engine/platform/platform.h"
#include "engine/platform/scripted_platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "games/platformer/obj_healplatf_control.h"

namespace {
using Clock = std::chrono::steady_clock;

// Takes room coordinates and converts them, because the input queue is fed window coordinates.
void press(int dev, double x, double y) {
    double wx, wy;
    input_room_to_window(x, y, wx, wy);
    input_push_down(dev, wx, wy);
}
void move(int dev, double x, double y) {
    double wx, wy;
    input_room_to_window(x, y, wx, wy);
    input_push_move(dev, wx, wy);
}
} // namespace

int main(int argc, char** argv) {
    const int stage = argc > 1 ? std::atoi(argv[1]) : 0;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 600;
    const uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 7;
    debug_set_echo(false);
    const auto save =
        std::filesystem::temp_directory_path() / ("platformer_bench_" + std::to_string(::getpid()));
    // The folder is named by process id, so parallel runs do not share one; clearing it drops
    // anything left by an earlier process that had the same id.
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    std::ofstream(save / "first_start.txt") << "kek";
    std::ofstream(save / "setting.json") << R"({"lang":"en","run":3,"sound":1,"music":1,"rate":0})";
    // The stage reaches the game through its save file: an argument of 20 writes {"stg":20}. It
    // has to be on disk before the room is opened.
    std::ofstream(save / "healplatf.sav") << R"({"stg":)" << stage << "}";
    save_area_set(save.string());
    assets_root_set(GAME_STANDIN_DIR);
    ScriptedPlatform platform;
    platform_set(&platform);
    game_register_all();
    EngineConfig cfg;
    cfg.headless = true;
    cfg.window_w = 1024;
    cfg.window_h = 575;
    cfg.seed = seed;
    engine_init(cfg);
    platform.device().send_assets_copy();
    // The wait is bounded, and the room change below is made even if the menu has not come up; the
    // check after the next loop catches a level that did not open.
    for (int i = 0; i < 3000 && room != room_id("rm_menu"); ++i)
        engine_frame();
    room_goto_ext(room_id("rm_platformer"), 0, true);
    for (int i = 0; i < 600 && !healplatf_control(); ++i)
        engine_frame();
    if (!healplatf_control()) {
        std::fprintf(stderr, "the level did not open\n");
        return 1;
    }
    // One second's worth of frames at 60 a second runs unmeasured before the hooks are installed.
    for (int i = 0; i < 60; ++i)
        engine_frame();
    Clock::time_point start, logic_end;
    engine_hooks().before_frame = [&] { start = Clock::now(); };
    engine_hooks().before_draw = [&] { logic_end = Clock::now(); };
    // The view's origin is added so that the finger lands at the same place on the screen wherever
    // the view stands in the level.
    press(1, view0().x + 190, view0().y + 500);
    engine_frame();
    std::vector<double> logic, draws;
    for (int f = 0; f < frames; ++f) {
        // Sent again each frame, because the view may have moved and the same screen point is then
        // another room point. The finger stays 108 to the right of where it was pressed.
        move(1, view0().x + 190 + 108, view0().y + 500);
        // The key goes down at frames 0, 40, 80 and comes up one frame later, so each jump is a
        // fresh press.
        if (f % 40 == 0) input_push_key(vk_up, true);
        if (f % 40 == 1) input_push_key(vk_up, false);
        const long long d0 = gfx_draw_calls();
        engine_frame();
        logic.push_back(std::chrono::duration<double, std::milli>(logic_end - start).count());
        draws.push_back(double(gfx_draw_calls() - d0));
    }
    double mean = 0;
    for (double d : draws)
        mean += d / double(draws.size());
    // The control is looked up again, as the level may have closed during the run; the width is
    // then printed as 0.
    std::printf(
        "stage %d, %d cells wide, %d frames: logic median %.3f ms, p99 %.3f ms; draw calls mean %.1f, "
        "most %.0f\n",
        stage, healplatf_control() ? healplatf_control()->lvl_w : 0, frames, percentile(logic, 0.5),
        percentile(logic, 0.99), mean, *std::max_element(draws.begin(), draws.end()));
    // The engine stops while the platform is still set; the pointer is cleared next, before the
    // local platform object is destroyed.
    engine_shutdown();
    platform_set(nullptr);
    std::filesystem::remove_all(save);
    return 0;
}
