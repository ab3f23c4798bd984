/*
 * Watches a playing sound, waits out its end pauses, then calls back and removes the player.
 * silence() cuts this short by dropping the loop and the callback, after which on_step carries the
 * player to its end.
 */
#include "shell/obj_snd.h"

#include "engine/audio/audio.h"
#include "engine/io/debug.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/callback_target.h"
#include "shell/room_persistence.h"
#include "shell/sound_streams.h"

void snd_player::on_step() {
    if (loop && !stop) return; // a looping sound has neither watchdog nor end
    if (sound >= 0) {
        // A paused sound (an interstitial, the age window) is waiting, not stalled.
        if (!audio_is_paused(sound)) {
            double p = audio_sound_get_track_position(sound);
            if (num_equal(p, pre_pos)) {
                // The test precedes the increment, so the stop comes in the 27th frame in a row at
                // the same position.
                if (err_pos > stall_frames) {
                    audio_stop_sound(sound);
                    show_debug_message("Drop Sound!!!!!");
                }
                ++err_pos;
            } else {
                err_pos = 0;
            }
            pre_pos = p;
        }
    }
    if (sound >= 0 && audio_is_playing(sound)) return;
    // With plaCnt 2 and pause 3, two silent frames pass, then three more, and the sixth calls
    // back.
    ++curCnt;
    if (curCnt <= plaCnt) return;
    if (pause > 0) {
        --pause;
        return;
    }
    const int obj = cbObj, ev = cbNum;
    callback_fire(obj, ev);
    instance_destroy(this);
}

void snd_player::silence() {
    // A player still marked as looping would return early from on_step and not be removed.
    loop = false;
    cbObj = cbNum = -1;
    if (sound >= 0 && audio_is_playing(sound)) audio_stop_sound(sound);
}

void snd_player::on_user(int n) {
    if (n == 0) silence();
    if (n == 1 && !is_voice()) silence();
}

void snd_player::on_room_start() { persistent = true; }

void snd_player::on_room_end() {
    // A room kept for a return keeps its players; they call back once it is entered again.
    if (room_is_persistent_now(room)) {
        // Not persistent, it stays behind with the kept room; on_room_start makes it persistent
        // again.
        persistent = false;
        return;
    }
    event_user(*this, 0);
}

void snd_player::on_destroy() {
    stream_release(stream);
    stream = -1;
}

void obj_snd_2::on_user(int n) {
    if (n == 0) {
        if (sound >= 0 && audio_is_playing(sound)) audio_sound_gain(sound, 0, 0);
        silence();
    } else if (n == 1) {
        if (!_voice) silence();
    } else if (n == 2) {
        if (_voice) silence();
    }
}

void obj_snd_2::voice_stop() {
    if (_voice)
        on_user(0);
    else
        sound_stop();
}

void obj_snd_2::sound_stop() { on_user(1); }
