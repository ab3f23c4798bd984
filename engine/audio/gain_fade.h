#pragma once

namespace audio_detail {

// A gain that moves linearly to its target over a whole number of engine frames.
struct GainFade {
    double value = 1;
    double target = 1;
    double step = 0;
    int left = 0;

    // ms <= 0 sets the gain at once; otherwise the target is reached on the frame
    // ceil(ms / 1000 * room_speed) ticks later.
    void start(double gain, double ms, int room_speed);
    void tick();
};

} // namespace audio_detail
