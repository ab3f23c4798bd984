/*
 * Counts engine frames for a named animation and tells the caller in which step its end was
 * reached.
 */
#include "core/unread_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton_data.h"

namespace {
constexpr double eps = 1e-9;
}

void UnreadAnimation::start(const std::string& anim, double seconds, bool looping) {
    name = anim;
    frame = 0;
    seconds_ = seconds;
    length = seconds * skeleton_room_speed();
    loop = looping;
    ended_ = false;
}

int UnreadAnimation::frame_count() const { return running() ? skeleton_frames_for(seconds_) : 0; }

void UnreadAnimation::set_frame(double f) {
    frame = std::clamp(f, 0.0, length);
    // Leaving the held last frame lets the end be reached again.
    ended_ = false;
}

bool UnreadAnimation::advance(double rate) {
    if (!running() || rate <= 0 || ended_) return false;
    frame += rate;
    if (frame < length - eps) return false;
    if (loop && length > eps) {
        // Keeps the overshoot: at length 30, frame 29.5 plus rate 1 wraps to 0.5.
        frame = std::fmod(frame, length);
    } else {
        frame = length;
        ended_ = true;
    }
    return true;
}
