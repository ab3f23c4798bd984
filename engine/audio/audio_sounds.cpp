/*
 * Makes sounds from files or from samples in memory, keeps them by id in the shared audio state
 * and frees them. Each sound carries the kind of call that made it, and a free call accepts only
 * its own kind; named assets have no free call here. Whether an output exists decides if samples
 * handed over in memory are kept, while frame count, rate and channels are stored in either case.
 */
#include "engine/audio/audio_sounds.h"

#include <unordered_set>

#include "engine/audio/audio_state.h"
#include "engine/io/debug.h"

using namespace audio_detail;

namespace {

int add_sound(Sound snd) {
    AudioState& s = state();
    int id = new_sound_id();
    s.sounds.emplace(id, std::move(snd));
    return id;
}

int open_file(const char* fn, SoundKind kind, const std::string& name, const std::string& path) {
    Sound snd;
    snd.kind = kind;
    snd.name = name;
    std::string error;
    // The second argument tells the loader whether there is an output. A failure returns before
    // add_sound, so no id is taken and nothing is left in the table.
    if (!load_sound_file(path, state().output != nullptr, snd.data, error)) {
        show_debug_message(std::string(fn) + ": " + path + ": " + error);
        return -1;
    }
    return add_sound(std::move(snd));
}

bool free_sound(const char* fn, int id, SoundKind kind) {
    AudioState& s = state();
    Sound* snd = find_sound(id);
    if (!snd) {
        if (!report_unknown(fn, id))
            show_debug_message(std::string(fn) + ": " + std::to_string(id) + " is a play");
        return false;
    }
    if (snd->kind != kind) {
        show_debug_message(std::string(fn) + ": sound " + std::to_string(id) + " was not made by this call");
        return false;
    }
    // The plays go first, since they refer to the sound by id and setting a track position looks
    // it up without a check.
    for (auto it = s.plays.begin(); it != s.plays.end();)
        it = it->second.sound == id ? s.plays.erase(it) : std::next(it);
    s.sounds.erase(id);
    push_output();
    return true;
}

} // namespace

int audio_sound_add(const std::string& name, const std::string& path) {
    AudioState& s = state();
    auto it = s.names.find(name);
    // The path is not compared: adding a known name with another file still returns the first
    // sound's id.
    if (it != s.names.end()) {
        show_debug_message("audio_sound_add: " + name + " is already added");
        return it->second;
    }
    int id = open_file("audio_sound_add", SoundKind::asset, name, path);
    // Only a success is entered, so a name whose file failed to load can be added again later.
    if (id > 0) s.names.emplace(name, id);
    return id;
}

int audio_get_sound(const std::string& name) {
    auto& names = state().names;
    auto it = names.find(name);
    return it == names.end() ? -1 : it->second;
}

int audio_create_stream(const std::string& path) {
    // Streams are not entered in the name table, so audio_get_sound does not find them, and
    // opening one path twice makes two separate sounds.
    return open_file("audio_create_stream", SoundKind::stream, path, path);
}

bool audio_destroy_stream(int stream) {
    return free_sound("audio_destroy_stream", stream, SoundKind::stream);
}

int audio_create_buffer_sound(std::span<const int16_t> samples, int rate, int channels) {
    // The channel test comes before the remainder, which would otherwise divide by zero for 0
    // channels. Five samples in 2 channels are refused as a broken last frame; an empty span
    // passes and makes a sound of 0 frames.
    if (rate <= 0 || (channels != 1 && channels != 2) || samples.size() % size_t(channels) != 0) {
        show_debug_message("audio_create_buffer_sound: " + std::to_string(samples.size()) + " samples at " +
                           std::to_string(rate) + " Hz in " + std::to_string(channels) +
                           " channels is not a sound");
        return -1;
    }
    Sound snd;
    snd.kind = SoundKind::buffer;
    snd.name = "buffer";
    // A frame is one sample per channel: 88200 samples in 2 channels are 44100 frames, one second
    // at 44100 Hz.
    snd.data.frames = int64_t(samples.size() / size_t(channels));
    snd.data.rate = rate;
    snd.data.channels = channels;
    if (state().output) {
        auto pcm = std::make_shared<Pcm>();
        pcm->rate = rate;
        pcm->channels = channels;
        pcm->samples.assign(samples.begin(), samples.end());
        snd.data.pcm = std::move(pcm);
    }
    return add_sound(std::move(snd));
}

bool audio_free_buffer_sound(int sound) {
    return free_sound("audio_free_buffer_sound", sound, SoundKind::buffer);
}

double audio_sound_length(int sound_or_play) {
    // A play handle is swapped for its sound's id, so both kinds of number go through the same
    // lookup.
    if (const Play* p = find_play(sound_or_play)) sound_or_play = p->sound;
    const Sound* snd = find_sound(sound_or_play);
    return snd ? snd->length() : -1;
}

std::string audio_get_name(int sound_or_play) {
    if (const Play* p = find_play(sound_or_play)) sound_or_play = p->sound;
    const Sound* snd = find_sound(sound_or_play);
    return snd ? snd->name : "";
}

bool audio_exists(int sound_or_play) { return find_sound(sound_or_play) || find_play(sound_or_play); }

size_t audio_decoded_bytes() {
    std::unordered_set<const Pcm*> seen;
    size_t n = 0;
    // The insert reports false for a buffer already seen, so two sounds sharing 1000 samples count
    // 2000 bytes, not 4000.
    for (const auto& [id, snd] : state().sounds)
        if (snd.data.pcm && seen.insert(snd.data.pcm.get()).second)
            n += snd.data.pcm->samples.size() * sizeof(snd.data.pcm->samples[0]);
    return n;
}
