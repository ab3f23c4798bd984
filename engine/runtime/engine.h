#pragma once
// The frame loop. One thread; async answers are handed to every instance before begin step.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

struct EngineConfig {
    bool headless = true;
    int window_w = 1024, window_h = 575;
    bool draw = true; // headless benchmarks can skip drawing
    uint64_t seed = 0;
    // A fixed seed (tests, --seed, the monkey, replays) stays fixed: randomize() draws its new seed
    // from the generator instead of the clock.
    bool seed_fixed = true;
    int start_room = -1; // default: the first registered room
};

extern int room_speed;

bool engine_init(const EngineConfig& cfg);
void engine_shutdown();
// Drawing on or off from the next frame (a headless run skips it until it wants a picture).
void engine_set_draw(bool on);
// Runs one whole frame. Returns false once the game has ended.
bool engine_frame();
long long engine_frame_count();

// Queue an async answer; it is delivered before the next begin step.
void engine_async_push(nlohmann::json map);
// The window size (the desktop window or the headless stand-in).
int window_get_width();
int window_get_height();
void window_set_size(int w, int h);

// Hooks for the layers the runtime does not own (the app's window, services, the test game).
struct EngineHooks {
    std::function<void()> before_frame;  // platform tick, window events
    std::function<void()> after_present; // swap buffers
    std::function<void()> before_draw;   // the logic of the frame is done (benchmarks)
    // The answers about to be delivered this frame, in order: recordings read them, replays
    // replace them with the recorded ones.
    std::function<void(std::deque<nlohmann::json>&)> on_async;
};
EngineHooks& engine_hooks();

// Layers above the runtime that take part in every frame (the physics world): run in the order
// they were added, after the step events and before end step; and when a room is left, after the
// room end events and before any instance goes.
void engine_add_after_step(std::function<void()> fn);
void engine_add_room_leave(std::function<void()> fn);
// Room changes carried out since start-up (a restart counts): tells one entry of a room from the next.
long long engine_room_changes();
