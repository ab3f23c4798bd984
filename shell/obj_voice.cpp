/*
 * Plays a list of sounds by sending itself user events. The step handler notices silence and fires
 * event 1, whose callback points back at the chain's own event 2, and that starts the next sound
 * or ends the chain.
 */
#include "shell/obj_voice.h"

#include "engine/audio/audio.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/callback_target.h"
#include "shell/room_persistence.h"
#include "shell/snd.h"

void obj_voice_base::on_step() {
    if (sound >= 0 && audio_is_playing(sound)) return;
    // Fires in the first silent frame only; event 2 puts ecnt back to 0 when it starts another
    // sound.
    if (++ecnt == 1) event_user(*this, 1);
}

void obj_voice::on_user(int n) {
    if (n == 0) {
        sound = snd(sounds.front());
        // The caller's callback is set aside here, because cb_obj and cb_ind are about to point at
        // this chain.
        end_cb_obj = cb_obj;
        end_cb_ind = cb_ind;
        cb_obj = id;
        cb_ind = 2;
    } else if (n == 1) {
        callback_fire(cb_obj, cb_ind);
    } else if (n == 2) {
        ++sound_ind;
        if (sound_ind < static_cast<int>(sounds.size())) {
            ecnt = 0;
            sound = snd(sounds[static_cast<size_t>(sound_ind)]);
        } else {
            const int obj = end_cb_obj, ev = end_cb_ind;
            callback_fire(obj, ev);
            instance_destroy(this);
        }
    }
}

void obj_voice::on_room_end() {
    // In a persistent room the chain gives up its own persistence but keeps its sound.
    if (room_is_persistent_now(room)) {
        persistent = false;
        return;
    }
    if (sound >= 0 && audio_is_playing(sound)) audio_stop_sound(sound);
}

int play_voice(const std::vector<int>& sounds, int cb_obj, int cb_ind) {
    if (sounds.empty()) return -1;
    auto* v = instance_create<obj_voice>(0, 0, 0);
    v->sounds = sounds;
    v->cb_obj = cb_obj;
    v->cb_ind = cb_ind;
    const int id = v->id;
    event_user(*v, 0);
    return id;
}
