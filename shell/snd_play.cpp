/*
 * Both play functions create an obj_snd that carries the callback, open a stream and start it if
 * they can. The player exists even when nothing sounds, because it is what calls back to the
 * waiting game. User event 0 on a player silences it and drops its callback; the stop functions
 * send it before they destroy the player.
 */
#include "shell/snd_play.h"

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/io/debug.h"
#include "engine/runtime/world.h"
#include "shell/obj_snd.h"
#include "shell/sound_streams.h"

namespace {
obj_snd* make_player(const std::string& name, bool loop, int extra_steps, int cb_obj, int cb_ev,
                     int end_pause) {
    auto* p = instance_create<obj_snd>(0, 0);
    p->name = name;
    p->loop = loop;
    p->cbObj = cb_obj;
    p->cbNum = cb_ev;
    p->plaCnt = extra_steps;
    p->pause = end_pause;
    return p;
}
} // namespace

int sndPlay(const std::string& name, bool loop, int extra_steps, int cb_obj, int cb_ev, int end_pause,
            bool exclusive) {
    // Done before the new player is made, which would otherwise be silenced along with the rest.
    if (exclusive)
        with<obj_snd>([](obj_snd& s) {
            if (!s.voice) event_user(s, 0);
        });
    auto* p = make_player(name, loop, extra_steps, cb_obj, cb_ev, end_pause);
    p->stream = sound_stream_open(name + ".ogg");
    // A name such as "snd_menu_music" needs both settings on, any other name just the sound
    // setting.
    const bool allowed = name.find("music") != std::string::npos ? music_on() && sound_on() : sound_on();
    if (allowed && p->stream >= 0) p->sound = audio_play_sound(p->stream, 10, loop);
    return p->sound < 0 ? noone : p->id;
}

int voicePlay(const std::string& name, bool loop, int extra_steps, int cb_obj, int cb_ev, int end_pause,
              bool exclusive) {
    // With current_mod "fr" and name "hello", "fr/hello.ogg" is tried first and "en/hello.ogg"
    // after it.
    std::string file = global.current_mod + "/" + name + ".ogg";
    if (!sound_file_exists(file)) file = "en/" + name + ".ogg";
    if (exclusive) event_user_all<obj_snd>(0);
    auto* p = make_player(name, loop, extra_steps, cb_obj, cb_ev, end_pause);
    p->voice = true;
    if (!sound_file_exists(file)) {
        // Nothing to hear; the player still ends so that a game waiting on it goes on.
        show_debug_message("voicePlay: no voice " + name + " in " + global.current_mod + "/ or en/");
        return noone;
    }
    p->stream = sound_stream_open(file);
    if (p->stream >= 0) p->sound = audio_play_sound(p->stream, 20, loop);
    // Muted rather than left unplayed, so the callback keeps the timing of the real voice.
    if (p->sound >= 0 && !sound_on()) audio_sound_gain(p->sound, 0, 0);
    return p->sound < 0 ? noone : p->id;
}

int stop_voices() {
    with<obj_snd>([](obj_snd& s) {
        if (!s.voice) return;
        event_user(s, 0);
        instance_destroy(&s);
    });
    return 0;
}

// Returns true even when the id no longer names a player.
bool stop_voice(int player) {
    if (auto* s = instance_get_as<snd_player>(player)) {
        event_user(*s, 0);
        instance_destroy(s);
    }
    return true;
}
