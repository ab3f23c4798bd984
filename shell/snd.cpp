/*
 * Plays sounds subject to the sound setting and keeps the running game's plays in a queue held in
 * global state, which ss_stop drains from the front.
 */
#include "shell/snd.h"

#include "core/global.h"
#include "engine/audio/audio.h"
#include "shell/sound_streams.h"

int snd(int sound, bool loop, int priority, bool registry) {
    if (!sound_on()) return noone;
    int play = audio_play_sound(sound, priority, loop);
    // A failed play has a negative id and is not entered.
    if (registry && play >= 0) sound_session_add(play);
    return play;
}

void sound_session_open() { global.sound_session.emplace(); }

void sound_session_add(int play) {
    if (global.sound_session) global.sound_session->push_back(play);
}

void ss_stop() {
    if (!global.sound_session) return;
    auto& q = *global.sound_session;
    while (!q.empty()) {
        int play = q.front();
        q.pop_front();
        // A play that has already ended is just dropped from the queue.
        if (audio_is_playing(play)) audio_stop_sound(play);
    }
}
