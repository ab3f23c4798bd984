/*
 * Runs playback on the engine's frame clock, whether or not a device is open. audio_tick()
 * advances, wraps or ends the plays, steps the fades, then pushes the result to the output. The
 * device therefore follows this state and does not decide when a play ends.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_state.h"
#include "engine/io/debug.h"

#include <cmath>

using namespace audio_detail;

namespace {
// Slack for the end of a sound, so that n ticks of 1/room_speed reach a length of n/room_speed.
constexpr double kEndSlack = 1e-9;
} // namespace

bool audio_init(bool real_output) {
    AudioState &s = state();
    if (!real_output) {
        s.output.reset();
        return true;
    }
    if (s.output) return true;
    std::string error;
    s.output = MixerOutput::open(error);
    if (!s.output) {
        show_debug_message("audio_init: " + error + "; sounds run silently");
        return false;
    }
    // A device opened while plays exist has no voices yet, so they are handed over now.
    push_output();
    return true;
}

// next_id and made_as_sound are left alone, so an id from before the quit is still reported as a
// freed sound.
void audio_quit() {
    AudioState &s = state();
    s.plays.clear();
    s.sounds.clear();
    s.names.clear();
    s.output.reset();
    s.room_speed = 60;
    s.master = 1;
}

bool audio_has_real_output() { return state().output != nullptr; }

void audio_set_room_speed(int speed) {
    if (speed <= 0) {
        show_debug_message("audio_set_room_speed: " + std::to_string(speed) + " is not a frame rate");
        return;
    }
    state().room_speed = speed;
}

int audio_get_room_speed() { return state().room_speed; }

void audio_tick() {
    AudioState &s = state();
    for (auto it = s.plays.begin(); it != s.plays.end();) {
        Play &p = it->second;
        p.gain.tick();
        if (!p.paused) {
            const Sound &snd = s.sounds.at(p.sound); // freeing a sound removes its plays first
            double len = snd.length();
            // With both pitches at 1 and 60 ticks a second this adds 1/60 s; a sound pitch of 2
            // doubles it.
            p.pos += snd.pitch * p.pitch / s.room_speed;
            if (p.pos >= len - kEndSlack) {
                if (!p.loop) {
                    it = s.plays.erase(it);
                    continue;
                }
                if (len <= kEndSlack)
                    p.pos = 0; // an empty looping sound stays at its start
                else
                    p.pos -= len;
                // Ending within the slack leaves a tiny negative position, which becomes 0. A step
                // longer than the sound needs the fmod: length 0.1 and position 0.35 give 0.25,
                // then 0.05.
                if (p.pos < kEndSlack)
                    p.pos = 0;
                else if (p.pos >= len)
                    p.pos = std::fmod(p.pos, len);
            }
        }
        ++it;
    }
    for (auto &[id, snd] : s.sounds)
        snd.gain.tick();
    push_output();
}

void audio_master_gain(double gain) {
    // NaN would pass the below-zero test and be stored, so it is refused first.
    if (std::isnan(gain)) {
        show_debug_message("audio_master_gain: not a number");
        return;
    }
    state().master = gain < 0 ? 0 : gain;
    push_output();
}

double audio_get_master_gain() { return state().master; }

int audio_stream_count() {
    int n = 0;
    for (auto &[id, snd] : state().sounds)
        n += snd.kind == SoundKind::stream;
    return n;
}

int audio_playing_count() { return int(state().plays.size()); }
