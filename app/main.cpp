// The desktop program: the game in a window, or headless for scripts and CI.
#include <SDL.h>

#include <cstdio>

#include "app/launch.h"
#include "app/register_all.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"

int main(int argc, char** argv) {
    LaunchOptions opt;
    std::string err;
    if (!parse_launch(argc, argv, opt, err)) {
        std::fprintf(stderr, "game: %s\n", err.c_str());
        return 2;
    }
    game_register_all();
    EngineConfig cfg;
    cfg.headless = opt.headless;
    cfg.window_w = opt.window_w;
    cfg.window_h = opt.window_h;
    cfg.seed = opt.seed < 0 ? static_cast<uint64_t>(SDL_GetPerformanceCounter()) : static_cast<uint64_t>(opt.seed);
    if (!engine_init(cfg)) {
        std::fprintf(stderr, "game: the engine did not start\n");
        return 1;
    }
    int last_room = -1;
    long long n = 0;
    while (opt.frames < 0 || n < opt.frames) {
        for (auto& t : opt.taps) {
            if (t.frame == n) {
                double wx, wy;
                input_room_to_window(t.x, t.y, wx, wy);
                input_push_down(0, wx, wy);
            } else if (t.frame + 1 == n) {
                double wx, wy;
                input_room_to_window(t.x, t.y, wx, wy);
                input_push_up(0, wx, wy);
            }
        }
        bool alive = engine_frame();
        ++n;
        if (room != last_room) {
            last_room = room;
            if (opt.headless) std::printf("room: %s\n", room_get_name(room).c_str());
        }
        if (!alive) break;
    }
    if (opt.headless) std::printf("frames: %lld\n", n);
    engine_shutdown();
    return 0;
}
