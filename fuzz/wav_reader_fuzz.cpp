// Voice-pack WAV files, damaged: the reader never reads past the bytes it has, and what it
// gives is whole samples within them, playable as a sound.
#include <cstdlib>

#include "engine/audio/audio.h"
#include "fuzz/fuzz_support.h"
#include "games/drone_delivery/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WavVoice v;
    if (!wav_read({data, size}, v)) {
        if (!v.samples.empty()) std::abort();
        return 0;
    }
    if (v.rate <= 0 || v.rate > 65535 || v.samples.empty() || v.samples.size() * 2 > size) std::abort();
    static const bool audio = audio_init(false);
    (void)audio;
    const int s = audio_create_buffer_sound(v.samples, v.rate, 1);
    if (s < 0) std::abort();
    if (audio_sound_length(s) <= 0) std::abort();
    audio_free_buffer_sound(s);
    return 0;
}
