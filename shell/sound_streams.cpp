/*
 * Turns game paths into audio streams and keeps a list of streams that were given back while they
 * may still sound. Loading checks that the file is there and answers noone when there is nothing
 * to play. A released stream goes into the shared list, and the sweep, run by a release and before
 * sound_stream_open opens another, frees the ones that have fallen silent.
 */
#include "shell/sound_streams.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/io/debug.h"
#include "engine/io/save_area.h"

namespace {
std::vector<int>& pending() {
    static std::vector<int> p;
    return p;
}

int load_or_none(const char* fn, const std::string& rel) {
    if (!sound_file_exists(rel)) {
        show_debug_message(std::string(fn) + ": file does not exist: " + rel);
        return noone;
    }
    int s = audio_create_stream(asset_path(rel));
    return s >= 0 ? s : noone;
}
} // namespace

bool sound_on() { return global.sound >= 0.5; }
bool music_on() { return global.music >= 0.5; }

bool sound_file_exists(const std::string& rel) {
    const std::string p = asset_path(rel);
    // The error code makes a path that cannot be examined count as no file instead of throwing.
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

int sound_stream_open(const std::string& rel) {
    stream_release_sweep();
    const std::string p = asset_path(rel);
    if (p.empty()) return -1;
    return audio_create_stream(p);
}

int voice_load(const std::string& name) {
    return load_or_none("voice_load", global.current_mod + "/" + name + ".ogg");
}

int sound_load(const std::string& name) { return load_or_none("sound_load", name + ".ogg"); }

void stream_destroy(int stream) {
    if (stream < 0 || !audio_exists(stream)) return;
    // Its plays stop with it; a release still pending for it has nothing left to free.
    audio_destroy_stream(stream);
    // Off the list at once, or the next sweep could free a later stream if its number were handed
    // out again.
    pending().erase(std::remove(pending().begin(), pending().end(), stream), pending().end());
}

void stream_release(int stream) {
    if (stream < 0) return;
    // A stream released twice is still listed once.
    if (std::find(pending().begin(), pending().end(), stream) == pending().end()) pending().push_back(stream);
    stream_release_sweep();
}

void stream_release_sweep() {
    auto& p = pending();
    p.erase(std::remove_if(p.begin(), p.end(),
                           [](int s) {
                               if (!audio_exists(s)) return true; // freed elsewhere (audio shut down)
                               if (audio_is_playing(s)) return false;
                               audio_destroy_stream(s);
                               return true;
                           }),
            p.end());
}

int stream_release_pending() { return static_cast<int>(pending().size()); }
