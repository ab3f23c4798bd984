#pragma once
// The voice packs' WAV files, read as the delivery voices expect them: the rate from bytes 24-25,
// then the "data" tag searched from byte 26, every file taken as 16-bit mono PCM.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

constexpr int wav_tag_attempts = 2000;

struct WavVoice {
    int rate = 0;
    std::vector<int16_t> samples;
};

// False for a file shorter than its header, without "data" within the attempts, cut inside its
// length field, with a rate of 0 or without one whole sample. A length beyond the bytes present is
// held to them, and to whole samples.
bool wav_read(std::span<const uint8_t> bytes, WavVoice& out);
