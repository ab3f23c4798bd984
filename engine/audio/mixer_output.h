#pragma once
#include "engine/audio/sound_file.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace audio_detail {

// What the frame clock wants a play to sound like right now.
struct VoiceSetting {
    int id = 0;
    std::shared_ptr<const Pcm> pcm;
    double gain = 1;
    double pitch = 1;
    bool paused = false;
    bool loop = false;
    bool seek = false; // move the audible cursor to pos (a new play or a set position)
    double pos = 0;    // seconds
};

// The mixer's copy of a play. Its cursor runs on the device clock; when it reaches the end of a
// sound that does not loop it goes quiet and waits for the frame clock to remove it.
struct MixVoice {
    int id = 0;
    std::shared_ptr<const Pcm> pcm;
    double cursor = 0; // source frames
    float gain = 1;
    float applied = 0; // gain reached at the end of the last buffer, ramped from to avoid clicks
    double pitch = 1;
    bool paused = false;
    bool loop = false;
};

// Adds every voice into `out` (interleaved, out_channels wide, silence = 0, full scale = 1).
void mix_voices(std::vector<MixVoice> &voices, float *out, int frames, int out_rate, int out_channels);

// SDL_mixer device fed by one hook that mixes the voices itself (so pitch is heard).
class MixerOutput {
  public:
    static std::unique_ptr<MixerOutput> open(std::string &error);
    ~MixerOutput();
    MixerOutput(const MixerOutput &) = delete;
    MixerOutput &operator=(const MixerOutput &) = delete;

    void update(const std::vector<VoiceSetting> &voices);
    int64_t frames_mixed() const { return mixed_.load(); }
    int voice_count();

  private:
    MixerOutput() = default;
    static void hook(void *self, uint8_t *stream, int len);

    std::mutex lock_;
    std::vector<MixVoice> voices_;
    std::vector<float> acc_;
    int rate_ = 0;
    int channels_ = 0;
    std::atomic<int64_t> mixed_{0};
};

} // namespace audio_detail
