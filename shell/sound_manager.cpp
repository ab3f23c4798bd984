/*
 * Plays sound files by short name through two caches, one for voices and one for other sounds,
 * each holding one stream per name. play_file_snd gets its stream from load_file_snd, which checks
 * the settings, then the cache, then the folders. Stopping a name also releases its stream and
 * forgets it, unless persistent_sound_map keeps it, so the next play opens the file afresh.
 */
#include "shell/sound_manager.h"

#include <algorithm>

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/io/debug.h"
#include "engine/runtime/room.h"
#include "shell/sound_streams.h"

// Built at each call, so it follows the current language.
std::vector<std::string> SoundManager::search_folders() {
    return {"games/healplatf/sound/", global.current_mod + "/"};
}

int SoundManager::load_file_snd(const std::string& name, bool is_voice, bool is_music, bool ignore_settings) {
    auto& cache = is_voice ? streams_voices : streams_sounds;
    // Checked before the cache, so a stream that is already open is refused too while its setting
    // is off.
    if (!ignore_settings && !(is_music ? music_on() : sound_on())) return noone;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    for (const std::string& folder : search_folders()) {
        const std::string path = folder + name + ".ogg";
        if (!sound_file_exists(path)) continue;
        int s = sound_stream_open(path);
        // A file that exists but cannot be opened ends the search; the next folder is not tried.
        // Nothing is cached, so a later call tries again.
        if (s < 0) {
            show_debug_message("AUDIO_MANAGER FUNCTION _load_file CANT CREATE STREAM " + name + " " + path);
            return noone;
        }
        cache[name] = s;
        return s;
    }
    show_debug_message("AUDIO_MANAGER FUNCTION _load_file CANT FIND FILE " + name);
    return noone;
}

int SoundManager::play_file_snd(const std::string& name, bool is_voice, bool loop, bool force, bool is_music,
                                bool ignore_settings) {
    const int s = load_file_snd(name, is_voice, is_music, ignore_settings);
    if (s == noone) return noone;
    // Asks about the stream, not a single play: without force, a name already sounding is left to
    // go on and the caller gets noone.
    if (!force && audio_is_playing(s)) return noone;
    const int play = audio_play_sound(s, 10, loop);
    return play >= 0 ? play : noone;
}

void SoundManager::_stop(const std::vector<std::string>& names, bool ignore_persistent) {
    for (auto* cache : {&streams_voices, &streams_sounds}) {
        for (const std::string& name : names) {
            auto it = cache->find(name);
            if (it == cache->end()) continue;
            // A kept name stays cached and goes on playing. With the rooms [3, 7] it survives a
            // stop made in room 7 but not one made in room 4; ignore_persistent skips the test.
            if (!ignore_persistent) {
                if (auto p = persistent_sound_map.find(name); p != persistent_sound_map.end()) {
                    const nlohmann::json& keep = p->second;
                    if (keep == "all") continue;
                    if (keep.is_array() &&
                        std::find(keep.begin(), keep.end(), nlohmann::json(room)) != keep.end())
                        continue;
                }
            }
            // The sound is stopped before its stream is released, and the entry is erased last
            // because both calls read the id from it.
            if (audio_is_playing(it->second)) audio_stop_sound(it->second);
            // The next play of the name opens its file again; this stream is done with.
            stream_release(it->second);
            cache->erase(it);
        }
    }
}

namespace {
// Copies the names first, because _stop erases entries from the same map while it goes through
// them.
std::vector<std::string> names_of(const std::map<std::string, int>& cache) {
    std::vector<std::string> n;
    for (auto& [name, s] : cache)
        n.push_back(name);
    return n;
}
} // namespace

void SoundManager::_stop_voice() { _stop(names_of(streams_voices)); }
void SoundManager::_stop_sound() { _stop(names_of(streams_sounds)); }

// Persistent names survive this as well, since both calls leave ignore_persistent false.
void SoundManager::_stop_all() {
    _stop_voice();
    _stop_sound();
}

bool SoundManager::_is_playing(const std::string& name) const {
    for (auto* cache : {&streams_voices, &streams_sounds})
        if (auto it = cache->find(name); it != cache->end() && audio_is_playing(it->second)) return true;
    return false;
}

// Reaches a stream in either cache; a name that is not loaded is passed over, and the gain is not
// remembered for a later load.
void SoundManager::set_sound_gain(const std::string& name, double gain, double ms) {
    for (auto* cache : {&streams_voices, &streams_sounds})
        if (auto it = cache->find(name); it != cache->end()) audio_sound_gain(it->second, gain, ms);
}

// Must run before the first stop, or snd_click would be released like any other name.
void SoundManager::_init() { persistent_sound_map["snd_click"] = "all"; }
