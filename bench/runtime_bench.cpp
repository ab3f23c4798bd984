// Steps a room of 10,000 plain instances headless (no drawing); prints frames per second and
// peak memory.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"

namespace {
struct obj_plain : Instance {
    int ticks = 0;
    void on_step() override {
        // Light work for each instance: one move a step, and every 120th step alarm 0 is set to
        // 30.
        ++ticks;
        x += 0.5;
        if (ticks % 120 == 0) alarm[0] = 30;
    }
    void on_alarm(int) override { y += 1; }
};
} // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    int rm = room_register({.name = "rm_bench"});
    // The room is registered first because its id is the start room here.
    engine_init({.headless = true, .draw = false, .seed = 1, .start_room = rm});
    // The two wraps differ, so instance 1024 starts at (0, 449) and no two share a start position.
    for (int i = 0; i < 10000; ++i) instance_create<obj_plain>(i % 1024, i % 575);
    // Timing starts after creation, so set-up is left out of the rate.
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) engine_frame();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    rusage ru{};
    // On Linux ru_maxrss is in kilobytes, hence the division by 1024 below.
    getrusage(RUSAGE_SELF, &ru);
    std::printf("instances: 10000\nframes: %d\nframes per second: %.1f\npeak memory: %.1f MB\n", frames,
                frames / s, ru.ru_maxrss / 1024.0);
    engine_shutdown();
    return 0;
}
