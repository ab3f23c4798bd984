/*
 * Starts voices and effects on a new obj_sound_z2 player and picks the music of a room. voice_play
 * and sound_play first turn their arguments into a Source, then play creates the player and starts
 * it, lets it wait behind another voice, or gives up. Pausing, resuming and asking about voices
 * walk the existing players, so no separate list of voices has to be kept in step. Music is a
 * looping sound_play of a preloaded asset.
 */
#include "shell/voice_play.h"

#include <utility>

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/io/debug.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_sound_z2.h"
#include "shell/sound_api.h"
#include "shell/sound_streams.h"

namespace {
constexpr int first_wait = 10;

// What a player is to sound: stream is -4 when there is nothing to play, and own is true for a
// stream opened here, which the player must release. A preloaded stream stays with the game.
struct Source {
    std::string name;
    int stream = -4;
    bool own = false;
};

Source from_file(const char* fn, const std::string& file) {
    Source s{file, -4, true};
    if (sound_file_exists(file)) {
        s.stream = sound_stream_open(file);
        // play tests for -4 alone, so the -1 of a failed open would otherwise be started as a
        // stream.
        if (s.stream < 0) s.stream = -4;
    } else {
        show_debug_message(std::string(fn) + ": file does not exist: " + file);
    }
    return s;
}

Source preloaded(int stream) { return {std::to_string(stream), stream < 0 ? -4 : stream, false}; }

// Reached by a name with is_loaded true or a number with it false. The -4 makes play return noone,
// though a player is still created.
Source mismatch(const char* fn) {
    show_debug_message(std::string(fn) + ": the loaded flag does not match what was given");
    return {"", -4, false};
}

int play(bool voice, Source src, bool loop, int cb_obj, int cb_ev, bool exclusive) {
    // Sent before the new player exists, so the event reaches the older players and not this one.
    if (exclusive) event_user_all<obj_sound_z2>(0);
    auto* p = instance_create<obj_sound_z2>(0, 0, 0);
    p->loop = loop;
    p->cbObj = cb_obj;
    p->cbNum = cb_ev;
    p->pause = 0;
    p->is_voice = voice;
    if (voice) p->room_start = room;
    p->name = std::move(src.name);
    p->stream = src.stream;
    p->stream_delete = src.own;
    bool waits = false;
    if (sound_on() && p->stream != -4) {
        if (voice && voice_is_playing(p->id)) {
            p->wait(first_wait);
            waits = true;
        } else {
            p->start();
        }
    }
    // Nothing sounds and nothing waits, so an owned stream goes back now; with sound off, for
    // example, the file was opened all the same. Clearing stream_delete marks it as given back.
    if (p->sound < 0 && !waits) {
        if (p->stream_delete) stream_release(p->stream);
        p->stream_delete = false;
        return noone;
    }
    return p->id;
}
} // namespace

int voice_play(bool is_loaded, const std::string& name, bool loop, int cb_obj, int cb_ev, bool exclusive) {
    Source s = is_loaded ? mismatch("voice_play")
                         : from_file("voice_play", global.current_mod + "/" + name + ".ogg");
    return play(true, std::move(s), loop, cb_obj, cb_ev, exclusive);
}

int voice_play(bool is_loaded, int stream, bool loop, int cb_obj, int cb_ev, bool exclusive) {
    Source s = is_loaded ? preloaded(stream) : mismatch("voice_play");
    return play(true, std::move(s), loop, cb_obj, cb_ev, exclusive);
}

int sound_play(bool is_loaded, const std::string& name, bool loop, int cb_obj, int cb_ev, bool exclusive) {
    Source s = is_loaded ? mismatch("sound_play") : from_file("sound_play", name + ".ogg");
    return play(false, std::move(s), loop, cb_obj, cb_ev, exclusive);
}

int sound_play(bool is_loaded, int stream, bool loop, int cb_obj, int cb_ev, bool exclusive) {
    Source s = is_loaded ? preloaded(stream) : mismatch("sound_play");
    return play(false, std::move(s), loop, cb_obj, cb_ev, exclusive);
}

bool voice_is_playing(int except) {
    bool any = false;
    with<obj_sound_z2>([&](obj_sound_z2& v) {
        // A waiting player has no sound yet and is passed over; once one voice is found the
        // remaining players are skipped.
        if (any || v.id == except || !v.is_voice || v.sound < 0) return;
        any = audio_is_playing(v.sound) && !audio_is_paused(v.sound);
    });
    return any;
}

void voice_paused() {
    with<obj_sound_z2>([](obj_sound_z2& v) {
        if (v.is_voice && v.sound >= 0 && audio_is_playing(v.sound)) audio_pause_sound(v.sound);
    });
}

void voice_resum() {
    with<obj_sound_z2>([](obj_sound_z2& v) {
        if (v.is_voice && v.sound >= 0 && audio_is_playing(v.sound)) audio_resume_sound(v.sound);
    });
}

int music_play() {
    if (!music_on()) return noone;
    struct Music {
        const char* room;
        const char* asset;
        double gain;
    };
    static const Music table[] = {
        {"rm_g12_construction", "snd_music_1", 0.25},
        {"rm_g13_action_repair", "snd_music_1", 0.25},
        {"rm_g5_assemble", "snd_music_2", 0.5},
        {"rm_g15_colloring", "snd_music_2", 0.25},
        {"rm_g15_gallery", "snd_music_2", 0.25},
        {"rm_g2_shadows", "snd_music_3", 0.5},
        {"rm_g8_fueling", "snd_music_3", 0.5},
        {"rm_g3_repair", "snd_music_4", 0.5},
        {"rm_g7_wash", "snd_music_4", 0.5},
        {"rm_city", "snd_music_4", 0.25},
        {"rm_g9_people", "snd_music_5", 0.5},
        {"rm_g10_maze", "snd_music_5", 0.5},
        {"rm_menu", "snd_music_6", 0.5},
        {"rm_g14_race", "snd_music_7", 0.5},
    };
    for (const Music& m : table) {
        if (room_id(m.room) != room) continue;
        int asset = sound_asset(m.asset);
        // Rooms can share a track: going from rm_g3_repair to rm_g7_wash finds snd_music_4 still
        // playing, so it runs on and no second copy is laid over it.
        if (asset < 0 || audio_is_playing(asset)) return noone;
        int id = sound_play(true, asset, true);
        // play also tests sound_on, so with that switch off id is noone even while music is on,
        // and there is no player to set the gain on.
        if (auto* p = instance_get_as<obj_sound_z2>(id)) audio_sound_gain(p->sound, m.gain, 0);
        return id;
    }
    return noone;
}

// With current_mod "fr", "a/b" opens "test/b.ogg"; with "en" it opens "test/a/b.ogg".
int voice_load_test(const std::string& name) {
    std::string rest = name;
    if (global.current_mod != "en")
        if (auto cut = name.rfind('/'); cut != std::string::npos) rest = name.substr(cut + 1);
    return sound_stream_open("test/" + rest + ".ogg");
}
