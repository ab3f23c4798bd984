#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio_detail {

// Interleaved signed 16-bit samples as decoded; only kept while real output is on.
struct Pcm {
    std::vector<int16_t> samples;
    int rate = 0;
    int channels = 0;
    int64_t frames() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }
};

// What a sound file holds: its exact length in sample frames, and the samples when asked for.
struct SoundData {
    int64_t frames = 0;
    int rate = 0;
    int channels = 0;
    std::shared_ptr<const Pcm> pcm;
};

// Reads an Ogg Vorbis or WAV file (told apart by its first bytes). On failure returns false and
// sets `error`; nothing throws.
bool load_sound_file(const std::string &path, bool keep_pcm, SoundData &out, std::string &error);

} // namespace audio_detail
