/*
 * Takes the sample rate and the 16-bit samples out of a WAV file held in memory. It does not walk
 * the chunks but searches for the "data" tag from byte 26 on, within a limited number of attempts.
 * The output is emptied first and filled only after the checks pass, so a failed read leaves no
 * samples.
 */
#include "games/drone_delivery/wav_reader.h"

#include <algorithm>

bool wav_read(std::span<const uint8_t> bytes, WavVoice& out) {
    out = {};
    const size_t n = bytes.size();
    if (n < 26) return false;
    // Low byte first: 34 and 86 give 34 + 256 * 86 = 22050.
    const int rate = bytes[24] + 256 * bytes[25];
    // Each attempt reads on while the tag matches; a mismatch is consumed, never stepped back over.
    size_t pos = 26;
    bool found = false;
    static constexpr uint8_t tag[4] = {'d', 'a', 't', 'a'};
    for (int attempt = 0; attempt < wav_tag_attempts && !found; ++attempt) {
        for (int k = 0; k < 4; ++k) {
            if (pos >= n) return false;
            if (bytes[pos++] != tag[k]) break;
            if (k == 3) found = true;
        }
    }
    if (!found || n - pos < 4) return false;
    const uint32_t len = uint32_t(bytes[pos]) | uint32_t(bytes[pos + 1]) << 8 |
                         uint32_t(bytes[pos + 2]) << 16 | uint32_t(bytes[pos + 3]) << 24;
    pos += 4;
    // A length larger than the file is cut to the bytes present, and an odd last byte is dropped:
    // 101 bytes give 50 samples.
    size_t have = std::min<size_t>(len, n - pos);
    have -= have % 2;
    if (rate <= 0 || have == 0) return false;
    out.rate = rate;
    out.samples.resize(have / 2);
    for (size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = int16_t(uint16_t(bytes[pos + 2 * i] | bytes[pos + 2 * i + 1] << 8));
    return true;
}
