#pragma once
// The engine's clock: milliseconds since start and the time since the last frame. In the window
// it follows the wall clock; headless every frame is exactly one frame period long, so tests see
// the same times on every machine.
void clock_set_real(bool real);
bool clock_is_real();
// Starts the next frame; frame_seconds is the headless frame period.
void clock_frame(double frame_seconds);
void clock_reset();
double clock_ms();            // since the start
double clock_delta_seconds(); // since the frame before
