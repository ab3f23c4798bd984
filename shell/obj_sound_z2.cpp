#include "shell/obj_sound_z2.h"

#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/callback_target.h"
#include "shell/room_persistence.h"
#include "shell/sound_streams.h"
#include "shell/voice_play.h"

namespace {
constexpr int first_wait = 10, busy_wait = 20;
constexpr double silence_ms = 40;

bool started(const obj_sound_z2& v) { return v.sound > 0; }

// A removed request's callers are called back when the voice that replaces it ends.
void hand_over(obj_sound_z2& from, obj_sound_z2* to, bool own) {
    if (!to || to == &from) return;
    if (own && from.cbObj >= 0 && from.cbNum >= 0) to->taken_callbacks.emplace_back(from.cbObj, from.cbNum);
    for (auto cb : from.taken_callbacks)
        to->taken_callbacks.push_back(cb);
    from.taken_callbacks.clear();
}
} // namespace

void obj_sound_z2::start() {
    sound = audio_play_sound(stream, 10, loop);
    play_loops = loop;
}

void obj_sound_z2::wait(int frames) {
    pause = frames;
    alarm[0] = frames;
}

void obj_sound_z2::finish(bool call_back) {
    if (stream_delete) stream_release(stream);
    stream_delete = false;
    std::vector<std::pair<int, int>> calls;
    if (call_back) {
        if (cbObj >= 0 && cbNum >= 0) calls.emplace_back(cbObj, cbNum);
        calls.insert(calls.end(), taken_callbacks.begin(), taken_callbacks.end());
    }
    taken_callbacks.clear();
    stop = true;
    for (auto [obj, ev] : calls)
        callback_fire(obj, ev);
    instance_destroy(this);
}

void obj_sound_z2::on_step() {
    if (!sound_on()) {
        finish(true);
        return;
    }
    // A paused sound still counts as playing: it holds its player for as long as the pause lasts.
    if (sound >= 0 && audio_is_playing(sound)) return;
    if (pause > 0) {
        --pause;
        return;
    }
    finish(!stop);
}

void obj_sound_z2::on_alarm(int n) {
    if (n != 0) return;
    if (voice_is_playing(id)) {
        wait(busy_wait);
        return;
    }
    if (room != room_start) {
        // Asked for in a room that has been left: it will never be heard there, and nobody waits.
        cbObj = cbNum = -1;
        taken_callbacks.clear();
        finish(false);
        return;
    }
    std::vector<obj_sound_z2*> voices;
    with<obj_sound_z2>([&](obj_sound_z2& v) {
        if (v.is_voice) voices.push_back(&v);
    });
    // The newest callback-less voice wins over the older ones that have not started.
    obj_sound_z2* newest = nullptr;
    bool any_started = false;
    for (auto* v : voices) {
        if (v->cbNum == -1 && v->stream > 0 && (!newest || v->stream > newest->stream)) newest = v;
        any_started = any_started || started(*v);
    }
    const int n_stream = newest ? newest->stream : -4;
    for (auto* v : voices) {
        if (v->destroyed()) continue;
        if (v->cbNum == -1 && v->sound == -4 && v->stream != n_stream) {
            hand_over(*v, newest, false);
            v->finish(false);
        } else if (newest && v != newest && v->stream == n_stream) {
            // A second request of the same stream: the newest plays it once, for both callers.
            hand_over(*v, newest, true);
            if (v->sound >= 0 && audio_is_playing(v->sound)) audio_stop_sound(v->sound);
            v->finish(false);
        }
    }
    if (destroyed()) return;
    if (cbNum == -1 && newest && stream < n_stream) {
        hand_over(*this, newest, false);
        finish(false);
        return;
    }
    if (!any_started)
        start();
    else
        wait(first_wait);
}

void obj_sound_z2::on_user(int n) {
    if (n != 0) return;
    if (sound >= 0 && audio_is_playing(sound)) audio_sound_gain(sound, 0, silence_ms);
    loop = false;
    cbObj = cbNum = -1;
    taken_callbacks.clear();
}

void obj_sound_z2::on_room_end() {
    // A room kept for a return (the ad transition) keeps its player, which calls back after it.
    if (room_is_persistent_now(room)) return;
    on_user(0);
}

void obj_sound_z2::on_destroy() {
    // A repeating sound left behind by its player would go on unheard for ever.
    if (play_loops && sound >= 0 && audio_is_playing(sound)) audio_stop_sound(sound);
    if (stream_delete) stream_release(stream);
    stream_delete = false;
}
