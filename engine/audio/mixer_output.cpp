/*
 * Mixes the voices into SDL_mixer's output through a music hook that runs on the audio thread. The
 * frame clock replaces the voice list through update(), and the hook reads and advances the same
 * list, so both hold lock_. Each voice's cursor and reached gain belong to the mixing side and are
 * carried from one list to the next by id.
 */
#include "engine/audio/mixer_output.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace audio_detail {
namespace {

// Left and right of one source frame, full scale 1.
void frame_at(const Pcm &p, int64_t i, float &l, float &r) {
    const int16_t *s = p.samples.data() + i * p.channels;
    l = s[0] / 32768.0f;
    r = p.channels >= 2 ? s[1] / 32768.0f : l;
}

void mix_one(MixVoice &v, float *out, int frames, int out_rate, int out_channels) {
    const Pcm &p = *v.pcm;
    int64_t n = p.frames();
    float from = v.applied, to = v.paused ? v.applied : v.gain;
    // A paused voice leaves before its cursor or applied gain changes, so it resumes from the same
    // frame.
    if (v.paused || n == 0 || p.rate <= 0) return;
    // Source frames per output frame: a 22050 Hz sound at pitch 1 on a 44100 Hz device steps by
    // 0.5.
    double step = double(p.rate) * v.pitch / out_rate;
    for (int i = 0; i < frames; ++i) {
        if (v.cursor >= double(n)) {
            if (!v.loop) break;
            v.cursor = std::fmod(v.cursor, double(n));
        }
        int64_t a = int64_t(v.cursor);
        // The neighbour to blend with: after the last frame a loop blends into frame 0, and a
        // sound that ends repeats its last frame. Cursor 10.25 takes three quarters of frame 10
        // and one quarter of frame 11.
        int64_t b = a + 1 < n ? a + 1 : (v.loop ? 0 : a);
        float t = float(v.cursor - double(a));
        float l0, r0, l1, r1;
        frame_at(p, a, l0, r0);
        frame_at(p, b, l1, r1);
        // Reaches the new gain exactly on the buffer's last frame, where the next buffer starts
        // its ramp.
        float g = from + (to - from) * float(i + 1) / float(frames);
        float l = (l0 + (l1 - l0) * t) * g, r = (r0 + (r1 - r0) * t) * g;
        float *o = out + size_t(i) * size_t(out_channels);
        if (out_channels == 1) {
            o[0] += (l + r) * 0.5f;
        } else {
            o[0] += l;
            o[1] += r;
        }
        v.cursor += step;
    }
    v.applied = to;
}

} // namespace

void mix_voices(std::vector<MixVoice> &voices, float *out, int frames, int out_rate, int out_channels) {
    if (frames <= 0 || out_rate <= 0 || out_channels <= 0) return;
    for (MixVoice &v : voices)
        if (v.pcm) mix_one(v, out, frames, out_rate, out_channels);
}

std::unique_ptr<MixerOutput> MixerOutput::open(std::string &error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The hook writes 16-bit samples, so another format is refused; the rate and channel count are
    // taken as granted, not as requested.
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || rate <= 0 || channels <= 0) {
        error = "audio device opened in a format the mixer does not write";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerOutput> out(new MixerOutput());
    out->rate_ = rate;
    out->channels_ = channels;
    // Hooked last because the callback may run at once and divides by channels_.
    Mix_HookMusic([](void *self, Uint8 *stream, int len) { hook(self, stream, len); }, out.get());
    return out;
}

MixerOutput::~MixerOutput() {
    // Unhooking waits for a running mix to finish, so nothing reads this object afterwards.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::update(const std::vector<VoiceSetting> &settings) {
    std::lock_guard<std::mutex> g(lock_);
    std::vector<MixVoice> next;
    next.reserve(settings.size());
    size_t old = 0;
    for (const VoiceSetting &s : settings) {
        if (!s.pcm) continue;
        // Both lists ascend by id, so one forward walk matches them. With voices 3, 5, 8 and
        // settings 5, 8, 9, voice 3 is dropped, 5 and 8 keep their cursors, and 9 starts new with
        // an applied gain of 0.
        while (old < voices_.size() && voices_[old].id < s.id)
            ++old;
        MixVoice v;
        bool known = old < voices_.size() && voices_[old].id == s.id;
        if (known) v = voices_[old];
        v.id = s.id;
        v.pcm = s.pcm;
        v.gain = float(s.gain);
        v.pitch = s.pitch;
        v.paused = s.paused;
        v.loop = s.loop;
        if (!known || s.seek) v.cursor = s.pos * s.pcm->rate;
        next.push_back(std::move(v));
    }
    voices_.swap(next);
}

int MixerOutput::voice_count() {
    std::lock_guard<std::mutex> g(lock_);
    return int(voices_.size());
}

void MixerOutput::hook(void *self, uint8_t *stream, int len) {
    auto *o = static_cast<MixerOutput *>(self);
    int frames = len / (2 * o->channels_);
    // Only the hook touches acc_, so it is prepared outside the lock.
    o->acc_.assign(size_t(frames) * size_t(o->channels_), 0.0f);
    {
        std::lock_guard<std::mutex> g(o->lock_);
        mix_voices(o->voices_, o->acc_.data(), frames, o->rate_, o->channels_);
    }
    auto *s = reinterpret_cast<int16_t *>(stream);
    for (size_t i = 0; i < o->acc_.size(); ++i) {
        // Voices add to what the stream already holds, and the clamp makes a loud sum saturate
        // instead of wrapping around.
        float v = o->acc_[i] * 32767.0f + float(s[i]);
        s[i] = int16_t(std::clamp(v, -32768.0f, 32767.0f));
    }
    o->mixed_ += frames;
}

} // namespace audio_detail
