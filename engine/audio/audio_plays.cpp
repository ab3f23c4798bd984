/*
 * Starts, stops, pauses and tunes plays, which are kept by handle in the shared audio state. A
 * number passed in is tried as a play first and then as a sound, which stands for its plays when
 * stopping or pausing, but has a gain and pitch of its own. Calls that change something finish
 * with push_output, after the state is complete.
 */
#include "engine/audio/audio_plays.h"

#include "engine/audio/audio_state.h"
#include "engine/io/debug.h"

#include <cmath>

using namespace audio_detail;

namespace {

// Runs f on the play `id`, or on every play of the sound `id`. Returns false when id is neither.
template <class F> bool each_play(int id, F f) {
    // A sound that exists but has no plays still returns true, as having nothing to do is no
    // error. In the sound case f runs inside the loop over the plays, so it must not add or erase
    // any.
    AudioState &s = state();
    if (Play *p = find_play(id)) {
        f(*p);
        return true;
    }
    if (!find_sound(id)) return false;
    for (auto &[h, p] : s.plays)
        if (p.sound == id) f(p);
    return true;
}

// Same for a query: true when f is true for the play or for any play of the sound.
template <class F> bool any_play(int id, F f) {
    bool hit = false;
    // The result of each_play is dropped on purpose: an unknown id simply answers false, with no
    // debug line.
    each_play(id, [&](Play &p) { hit = hit || f(p); });
    return hit;
}

void act(const char *fn, int id, void (*f)(Play &)) {
    if (!each_play(id, f)) report_unknown(fn, id);
    push_output();
}

} // namespace

int audio_play_sound(int sound, int priority, bool loop) {
    AudioState &s = state();
    if (!find_sound(sound)) {
        if (!report_unknown("audio_play_sound", sound))
            show_debug_message("audio_play_sound: " + std::to_string(sound) + " is a play, not a sound");
        return -1;
    }
    int id = s.next_id++;
    Play p;
    p.sound = sound;
    p.priority = priority;
    p.loop = loop;
    s.plays.emplace(id, p);
    push_output();
    return id;
}

void audio_stop_sound(int sound_or_play) {
    AudioState &s = state();
    // Erasing nothing means the number is no live play, so it is then tried as a sound. In the
    // loop below, erase hands back the next element, because the erased iterator can no longer be
    // advanced.
    if (s.plays.erase(sound_or_play) == 0) {
        if (!find_sound(sound_or_play)) {
            report_unknown("audio_stop_sound", sound_or_play);
            return;
        }
        for (auto it = s.plays.begin(); it != s.plays.end();)
            it = it->second.sound == sound_or_play ? s.plays.erase(it) : std::next(it);
    }
    push_output();
}

void audio_stop_all() {
    state().plays.clear();
    push_output();
}

bool audio_is_playing(int sound_or_play) {
    return any_play(sound_or_play, [](Play &) { return true; });
}

bool audio_is_paused(int sound_or_play) {
    return any_play(sound_or_play, [](Play &p) { return p.paused; });
}

void audio_pause_sound(int sound_or_play) {
    act("audio_pause_sound", sound_or_play, [](Play &p) { p.paused = true; });
}

void audio_resume_sound(int sound_or_play) {
    act("audio_resume_sound", sound_or_play, [](Play &p) { p.paused = false; });
}

void audio_pause_all() {
    for (auto &[h, p] : state().plays)
        p.paused = true;
    push_output();
}

void audio_resume_all() {
    for (auto &[h, p] : state().plays)
        p.paused = false;
    push_output();
}

void audio_sound_gain(int sound_or_play, double gain, double ms) {
    // NaN has to be refused here, since every comparison with it is false and it would slip past
    // the clamp to 0 below.
    if (std::isnan(gain)) {
        show_debug_message("audio_sound_gain: gain is not a number");
        return;
    }
    if (gain < 0) gain = 0;
    // Ramps are counted in frames, so 250 ms at a room speed of 60 takes 15 of them.
    int speed = state().room_speed;
    if (Play *p = find_play(sound_or_play))
        p->gain.start(gain, ms, speed);
    else if (Sound *snd = find_sound(sound_or_play))
        snd->gain.start(gain, ms, speed);
    else
        report_unknown("audio_sound_gain", sound_or_play);
    push_output();
}

// For a play this is its own gain, without the sound's gain that multiplies it. An unknown id
// gives 0, whereas the pitch query gives 1.
double audio_sound_get_gain(int sound_or_play) {
    if (const Play *p = find_play(sound_or_play)) return p->gain.value;
    if (const Sound *snd = find_sound(sound_or_play)) return snd->gain.value;
    return 0;
}

void audio_sound_pitch(int sound_or_play, double pitch) {
    // Written as a negated test so that NaN is refused too; pitch <= 0 would let it through.
    if (!(pitch > 0) || std::isinf(pitch)) {
        show_debug_message("audio_sound_pitch: " + std::to_string(pitch) + " is not a pitch");
        return;
    }
    if (Play *p = find_play(sound_or_play))
        p->pitch = pitch;
    else if (Sound *snd = find_sound(sound_or_play))
        snd->pitch = pitch;
    else
        report_unknown("audio_sound_pitch", sound_or_play);
    push_output();
}

double audio_sound_get_pitch(int sound_or_play) {
    if (const Play *p = find_play(sound_or_play)) return p->pitch;
    if (const Sound *snd = find_sound(sound_or_play)) return snd->pitch;
    return 1;
}

double audio_sound_get_track_position(int play) {
    const Play *p = find_play(play);
    return p ? p->pos : 0;
}

void audio_sound_set_track_position(int play, double seconds) {
    Play *p = find_play(play);
    if (!p) {
        // A number that is neither unknown nor a sound belongs to a play that has ended, and that
        // case stays quiet.
        if (!report_unknown("audio_sound_set_track_position", play) && find_sound(play))
            show_debug_message("audio_sound_set_track_position: " + std::to_string(play) +
                               " is a sound, not a play");
        return;
    }
    if (std::isnan(seconds)) {
        show_debug_message("audio_sound_set_track_position: not a number");
        return;
    }
    // The lookup throws if the sound is gone, so it relies on free_sound erasing a sound's plays
    // before the sound itself.
    double len = state().sounds.at(p->sound).length();
    if (seconds < 0) seconds = 0;
    // In a sound of 10 seconds, 23 becomes 3 for a looping play and 10 for any other. The test for
    // len > 0 keeps fmod from dividing by zero, which would give NaN.
    if (p->loop && len > 0 && seconds >= len) seconds = std::fmod(seconds, len);
    if (seconds > len) seconds = len;
    p->pos = seconds;
    p->seek = true;
    push_output();
}
