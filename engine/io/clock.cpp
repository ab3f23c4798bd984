/*
 * Holds frame times that change only in clock_frame or on a reset, so readers within one frame
 * agree.
 */
#include "engine/io/clock.h"

#include <SDL.h>

namespace {
bool real = false;
double now_ms = 0, delta_s = 0;
Uint64 start_ticks = 0, last_ticks = 0;
} // namespace

void clock_set_real(bool r) {
    real = r;
    clock_reset();
}

bool clock_is_real() { return real; }

void clock_reset() {
    now_ms = delta_s = 0;
    start_ticks = last_ticks = SDL_GetTicks64();
}

void clock_frame(double frame_seconds) {
    if (real) {
        const Uint64 t = SDL_GetTicks64();
        delta_s = (t - last_ticks) / 1000.0;
        last_ticks = t;
        // Taken from the start ticks rather than summed from the deltas, so no rounding error
        // builds up over a long run.
        now_ms = static_cast<double>(t - start_ticks);
        return;
    }
    delta_s = frame_seconds;
    now_ms += frame_seconds * 1000;
}

double clock_ms() { return now_ms; }
double clock_delta_seconds() { return delta_s; }
