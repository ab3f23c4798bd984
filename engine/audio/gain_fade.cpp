#include "engine/audio/gain_fade.h"

#include <cmath>

namespace audio_detail {

void GainFade::start(double gain, double ms, int room_speed) {
    target = gain;
    double frames = std::fmin(ms / 1000.0 * room_speed, 1e9);
    // The small slack keeps a whole number of frames whole despite rounding in ms * speed.
    left = frames > 0 ? int(std::ceil(frames - 1e-9)) : 0;
    if (left <= 0) {
        left = 0;
        value = gain;
        step = 0;
        return;
    }
    step = (gain - value) / left;
}

void GainFade::tick() {
    if (left <= 0) return;
    --left;
    value = left == 0 ? target : value + step;
}

} // namespace audio_detail
