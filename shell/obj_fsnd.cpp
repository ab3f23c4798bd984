/*
 * Plays one voice file and reports its end to a target instance. fsnd_play fills in the fields and
 * raises event 0, which picks the file and starts it; the step then watches the track position to
 * detect the end or a stall. Both ways out, and the optional pause, lead to end_with_callback,
 * while destruction by itself stops the voice and releases the stream without a callback.
 */
#include "shell/obj_fsnd.h"

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/io/debug.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/callback_target.h"
#include "shell/room_persistence.h"
#include "shell/sound_streams.h"

namespace {
std::string with_ext(const std::string& name) {
    const auto slash = name.rfind('/');
    const auto dot = name.rfind('.');
    // A dot counts only after the last slash: "a.b/c" gets ".ogg", "a/c.wav" stays as it is.
    const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return has_ext ? name : name + ".ogg";
}
} // namespace

void obj_fsnd::on_user(int n) {
    if (n != 0) return;
    f_name = global.current_mod + "/" + with_ext(name);
    ss = f_name;
    if (!sound_file_exists(f_name)) {
        show_debug_message("obj_fsnd: file does not exist: " + f_name);
        f_name = "en/" + with_ext(name);
        if (!sound_file_exists(f_name)) {
            callback_fire(cb_obj, cb_ev);
            instance_destroy(this);
            return;
        }
    }
    stream = sound_stream_open(f_name);
    if (stream >= 0) sound = audio_play_sound(stream, 10, false);
    // A muted voice still runs at gain 0, so the callback keeps its timing.
    if (sound >= 0) audio_sound_gain(sound, sound_on() ? 1 : 0, 0);
    is_set = true;
}

void obj_fsnd::end_with_callback() {
    // Copied because the instance is destroyed before they are used.
    const int obj = cb_obj, ev = cb_ev;
    instance_destroy(this);
    callback_fire(obj, ev);
}

void obj_fsnd::on_step() {
    if (!is_set) return;
    const double p = sound >= 0 ? audio_sound_get_track_position(sound) : 0;
    const bool paused = sound >= 0 && audio_is_paused(sound); // held, not stalled
    if (num_equal(p, pre_pos)) {
        // With no sound p stays 0, equal to pre_pos, so the tenth such step ends the voice here.
        if (!paused && ++kill >= stall_frames) {
            if (sound >= 0 && audio_is_playing(sound)) audio_stop_sound(sound);
            show_debug_message("KIlll true");
            end_with_callback();
            return;
        }
    } else {
        pre_pos = p;
        kill = 0;
    }
    // Position 0 after progress means the voice has ended.
    if (p > 0) {
        is_playing = true;
    } else if (is_playing) {
        if (sound >= 0 && audio_is_playing(sound)) audio_stop_sound(sound);
        if (pd == 0) {
            end_with_callback();
        } else {
            // Stops the watch, so the stall count cannot fire during the pause.
            is_set = false;
            alarm[0] = pd;
        }
    }
}

void obj_fsnd::on_alarm(int n) {
    if (n == 0) end_with_callback();
}

void obj_fsnd::on_room_end() {
    // A room kept for a return (the ad transition) keeps its voice, which calls back after it.
    if (room_is_persistent_now(room)) return;
    cb_obj = -4;
    instance_destroy(this);
}

void obj_fsnd::on_destroy() {
    if (sound >= 0 && audio_is_playing(sound)) audio_stop_sound(sound);
    stream_release(stream);
    stream = -1;
}

int fsnd_play(const std::string& name, int cb_obj, int cb_ev, int pd) {
    auto* f = instance_create<obj_fsnd>(0, 0);
    f->name = name;
    f->cb_obj = cb_obj;
    f->cb_ev = cb_ev;
    f->pd = pd;
    // Read now, because event 0 may destroy the player.
    const int id = f->id;
    event_user(*f, 0);
    return id;
}
