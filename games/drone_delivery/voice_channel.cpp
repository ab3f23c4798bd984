/*
 * Plays voices one at a time. A voice that starts closes the channel and sets an alarm for its
 * length; when the alarm fires, the channel opens and the next queued voice is tried. Voices read
 * from files also leave a handle in a shared list, which the controller sweeps each step to free
 * those that have ended, and empties completely at room end and cleanup.
 */
#include "games/drone_delivery/voice_channel.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/io/debug.h"
#include "engine/io/file_reads.h"
#include "engine/io/save_area.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/world.h"
#include "games/drone_delivery/wav_reader.h"
#include "shell/sound_api.h"
#include "shell/sound_streams.h"

namespace {
// A stream or a buffer sound made for one voice, freed once that voice has ended.
struct HeldFile {
    int play;
    int sound;
    bool stream;
};
std::vector<HeldFile>& held() {
    static std::vector<HeldFile> h;
    return h;
}
// Takes ownership of the sound. If it did not start there is no end to wait for, so it is freed at
// once.
int keep(int sound, bool stream, int play) {
    if (play < 0) {
        if (stream)
            audio_destroy_stream(sound);
        else
            audio_free_buffer_sound(sound);
        return -1;
    }
    held().push_back({play, sound, stream});
    return play;
}
int frames_for(int play) {
    const double len = play >= 0 ? audio_sound_length(play) : -1;
    if (len <= 0) return 1;
    // Rounds up so the channel is not opened early: 1.51 s at 60 steps a second is 90.6, held for
    // 91. The tiny subtraction stops a rounding error just above a whole number from adding a
    // step.
    return std::max(1, int(std::ceil(len * room_speed - 1e-9)));
}
snd_controller* channel() { return instance_find<snd_controller>(); }
} // namespace

void snd_controller::on_create() {
    visible = false;
    allow_sound = true;
}

void snd_controller::hold_for(int sound) {
    allow_sound = false;
    alarm[0] = frames_for(sound);
}

void snd_controller::on_alarm(int n) {
    if (n != 0) return;
    // Must be set before the call below, or snd_colors would find the channel busy and drop the
    // voice.
    allow_sound = true;
    if (sound_queue.empty()) return;
    const std::string next = sound_queue.front();
    sound_queue.pop_front();
    const int s = snd_colors(next);
    global.last_sound = s;
    // An unplayable voice still holds the channel for a frame, so the queue drains.
    if (allow_sound) hold_for(s);
}

void snd_controller::on_step() { voice_files_sweep(); }

void snd_controller::on_room_end() {
    allow_sound = true;
    // The queue and the alarm are cleared together, so nothing left waiting speaks in the next
    // room.
    sound_queue.clear();
    alarm[0] = -1;
    if (global.last_sound >= 0) audio_stop_sound(global.last_sound);
    global.last_sound = no_sound;
    voice_files_sweep(true);
}

void snd_controller::on_cleanup() { voice_files_sweep(true); }

// With sound off or an unknown asset nothing is queued either. A queued voice also returns -1, so
// a caller cannot tell it from a dropped one. The built-in asset must exist even when another
// language is spoken.
int snd_colors(const std::string& asset, bool skip_playing, bool queue, bool interrupt) {
    if (!sound_on()) return -1;
    if (sound_asset(asset) < 0) return -1;
    snd_controller* ch = channel();
    if (ch && !ch->allow_sound) {
        if (queue) ch->sound_queue.push_back(asset);
        return -1;
    }
    // Cuts off the "en_" prefix: "en_gc_red" becomes the key "gc_red", which each language then
    // turns into its own asset or file.
    const int s = play_color_sound(asset.size() > 3 ? asset.substr(3) : std::string());
    global.last_sound = s;
    if (ch) ch->hold_for(s);
    return s;
}

int play_color_sound(const std::string& key) {
    if (global.current_mod == "en") {
        const int asset = sound_asset("en_" + key);
        return asset >= 0 ? audio_play_sound(asset, 10, false) : -1;
    }
    const std::string base = global.current_mod + "/delivery/" + key;
    if (sound_file_exists(base + ".ogg")) return play_file(base + ".ogg");
    if (sound_file_exists(base + ".wav")) return play_file(base + ".wav");
    return -1;
}

std::string get_ext(const std::string& path) {
    return path.size() >= 3 ? path.substr(path.size() - 3) : path;
}

int play_file(const std::string& path) {
    const std::string ext = get_ext(path);
    if (ext == "ogg") {
        const int stream = sound_stream_open(path);
        if (stream < 0) return -1;
        return keep(stream, true, audio_play_sound(stream, 1, false));
    }
    if (ext == "wav") return play_wav_file(path);
    return -1;
}

// Reads the whole file into memory and plays its samples from a buffer sound, which keep() then
// owns.
int play_wav_file(const std::string& path) {
    const std::string abs = asset_path(path);
    file_read_note(abs);
    std::ifstream in(abs, std::ios::binary);
    if (!in) return -1;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    WavVoice v;
    if (!wav_read(bytes, v)) {
        show_debug_message("play_wav_file: no playable samples in " + path);
        return -1;
    }
    const int sound = audio_create_buffer_sound(v.samples, v.rate, 1);
    if (sound < 0) return -1;
    return keep(sound, false, audio_play_sound(sound, 1, false));
}

int voice_files_held() { return int(held().size()); }

void voice_files_sweep(bool all) {
    auto& h = held();
    for (size_t i = 0; i < h.size();) {
        if (!all && audio_is_playing(h[i].play)) {
            ++i;
            continue;
        }
        if (h[i].stream)
            audio_destroy_stream(h[i].sound);
        else
            audio_free_buffer_sound(h[i].sound);
        // The index stays put here, because the next entry moves into the freed place.
        h.erase(h.begin() + long(i));
    }
}
