#pragma once
// Stand-in sounds and voices: mono 22050 Hz Ogg Vorbis of an exact length, a soft tone with a
// fade in and out, or silence; voices may also be 16-bit mono WAV.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/standin/standin_data.h"

namespace standin {

constexpr int kSoundRate = 22050;

// round(length x rate) samples, at least one.
std::vector<float> sound_samples(const Sound& s, double hz);

// The whole Ogg file. `serial` is the stream's serial number (fixed, so builds repeat exactly).
// Throws std::runtime_error when the encoder refuses.
std::string encode_ogg(const std::vector<float>& samples, int rate, uint32_t serial);

// The canonical 44-byte-header WAV file: 16-bit PCM, mono.
std::string encode_wav(const std::vector<float>& samples, int rate);

} // namespace standin
