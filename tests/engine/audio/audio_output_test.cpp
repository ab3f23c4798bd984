// The real output: the mixer sounds what the frame clock says and never ends a play itself.
#include "audio_test.h"

#include "engine/audio/audio_state.h"
#include "engine/audio/mixer_output.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using audio_detail::MixVoice;
using audio_detail::Pcm;

namespace {

// Wraps samples as shared, read-only data. For two channels they are interleaved, left and right
// of one frame side by side.
std::shared_ptr<const Pcm> pcm(std::vector<int16_t> s, int rate, int channels) {
    auto p = std::make_shared<Pcm>();
    p->samples = std::move(s);
    p->rate = rate;
    p->channels = channels;
    return p;
}

// applied is the gain the mixer has reached and gain the one it heads for. Setting both to 1
// avoids a ramp, so the first samples come out at full level.
MixVoice voice(std::shared_ptr<const Pcm> p, bool loop = false) {
    MixVoice v;
    v.id = 1;
    v.pcm = std::move(p);
    v.gain = v.applied = 1;
    v.loop = loop;
    return v;
}

constexpr float kQ = 1.0f / 32768; // one step of a 16-bit sample

TEST(MixVoices, SoundsTheSamplesThenGoesQuietAtTheEnd) {
    // Samples are scaled by 1 / 32768, so 8192 becomes 0.25. The voice and the output both run at
    // 100 frames per second, so no frames are skipped or interpolated.
    std::vector<MixVoice> vs{voice(pcm({8192, 16384, -8192, 4096}, 100, 1))};
    std::vector<float> out(2 * 8, 0.0f);
    audio_detail::mix_voices(vs, out.data(), 8, 100, 2);
    const float want[] = {0.25f, 0.5f, -0.25f, 0.125f, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // A mono sound goes to both channels of a stereo output at the same level.
        EXPECT_NEAR(out[2 * i], want[i], kQ) << i;
        EXPECT_NEAR(out[2 * i + 1], want[i], kQ) << i;
    }
    ASSERT_EQ(vs.size(), 1u); // only the frame clock removes a voice
    // The buffer is cleared and mixed again with the cursor already past the end; the voice must
    // stay silent and not start over.
    out.assign(out.size(), 0.0f);
    audio_detail::mix_voices(vs, out.data(), 8, 100, 2);
    for (float f : out)
        EXPECT_EQ(f, 0.0f);
}

TEST(MixVoices, LoopsPitchStereoAndMono) {
    {
        // Seven output frames from a three-frame loop cross the end twice, so a skipped or doubled
        // frame at the seam would shift the later values.
        std::vector<MixVoice> vs{voice(pcm({1000, 2000, 3000}, 50, 1), true)};
        std::vector<float> out(7, 0.0f);
        audio_detail::mix_voices(vs, out.data(), 7, 50, 1);
        const int want[] = {1000, 2000, 3000, 1000, 2000, 3000, 1000};
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(out[i], want[i] * kQ, kQ) << "loop " << i;
    }
    {
        std::vector<MixVoice> vs{voice(pcm({0, 1000, 2000, 3000, 4000, 5000, 6000, 7000}, 100, 1))};
        // At pitch 2 the cursor moves two frames per output frame: 0, 2000, 4000, 6000.
        vs[0].pitch = 2;
        std::vector<float> out(4, 0.0f);
        audio_detail::mix_voices(vs, out.data(), 4, 100, 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(out[i], 2000 * i * kQ, kQ) << "pitch " << i;
        vs[0].pitch = 0.5; // halfway frames are interpolated
        // The first mix moved the cursor, so it is set back to the start. At half speed the output
        // is 0, 500, 1000, 1500, with every second value between two samples.
        vs[0].cursor = 0;
        out.assign(4, 0.0f);
        audio_detail::mix_voices(vs, out.data(), 4, 100, 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(out[i], 500 * i * kQ, kQ) << "slow " << i;
    }
    {
        std::vector<MixVoice> vs{voice(pcm({1000, -1000, 3000, -3000}, 10, 2))};
        std::vector<float> st(4, 0.0f), mono(2, 0.0f);
        audio_detail::mix_voices(vs, st.data(), 2, 10, 2);
        EXPECT_NEAR(st[0], 1000 * kQ, kQ);
        EXPECT_NEAR(st[1], -1000 * kQ, kQ);
        EXPECT_NEAR(st[3], -3000 * kQ, kQ);
        vs[0].cursor = 0;
        // Mixed down to one channel, the opposite values of each frame, 1000 with -1000 and 3000
        // with -3000, cancel to 0.
        audio_detail::mix_voices(vs, mono.data(), 2, 10, 1);
        EXPECT_NEAR(mono[0], 0.0f, kQ);
        EXPECT_NEAR(mono[1], 0.0f, kQ);
    }
}

TEST(MixVoices, PausedIsSilentAndGainRampsWithoutJumps) {
    std::vector<int16_t> flat(100, 16384);
    std::vector<MixVoice> vs{voice(pcm(flat, 100, 1))};
    vs[0].paused = true;
    std::vector<float> out(10, 0.0f);
    audio_detail::mix_voices(vs, out.data(), 10, 100, 1);
    for (float f : out)
        EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(vs[0].cursor, 0.0); // the pause holds the place

    vs[0].paused = false;
    // Puts the reached gain at 0 while the target is 1, so this block has to ramp. With constant
    // samples any rise in the output comes from the gain alone.
    vs[0].applied = 0;
    vs[0].gain = 1;
    audio_detail::mix_voices(vs, out.data(), 10, 100, 1);
    for (int i = 1; i < 10; ++i)
        EXPECT_GT(out[i], out[i - 1]);
    // 16384 / 32768 is 0.5, so the ramp is complete on the last frame of the block. applied then
    // equals the target and the next block starts from there without a jump.
    EXPECT_NEAR(out[9], 0.5f, kQ);
    EXPECT_EQ(vs[0].applied, 1.0f);
}

// With a device (the dummy driver in tests) the samples are decoded and mixed, and the
// frame clock alone still ends every play.
class RealOutput : public AudioTest {
  protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment. It has to be set before
        // audio_init(true) below opens the device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        AudioTest::SetUp();
        // Skipping in SetUp keeps the test body from running, so out() is not used without a
        // device.
        if (!audio_init(true)) GTEST_SKIP() << "no audio device";
    }
    // Dereferences the current output, so it may be used only between a successful
    // audio_init(true) and audio_quit.
    static audio_detail::MixerOutput &out() { return *audio_detail::state().output; }
};

TEST_F(RealOutput, FilesAreDecodedToTheirExactLength) {
    struct Case {
        const char *file;
        int rate, channels, bits;
        int64_t frames;
    };
    // Lengths such as 12345 and 4801 are not round, so padding added or frames lost in writing and
    // decoding would show up in the exact comparisons.
    const Case cases[] = {{"a.ogg", 44100, 2, 16, 12345},
                          {"b.ogg", 8000, 1, 16, 800},
                          {"c.wav", 22050, 1, 8, 2205},
                          {"d.wav", 48000, 2, 16, 4801}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        auto s = fixtures::tone(c.frames, c.rate, c.channels);
        std::string path = tmp.path(c.file);
        bool ogg = std::string(c.file).ends_with(".ogg");
        ASSERT_TRUE(ogg ? fixtures::write_ogg(path, s, c.rate, c.channels)
                        : fixtures::write_wav(path, s, c.rate, c.channels, c.bits));
        int id = audio_create_stream(path);
        ASSERT_GT(id, 0);
        const auto &d = audio_detail::find_sound(id)->data;
        ASSERT_NE(d.pcm, nullptr);
        EXPECT_EQ(d.frames, c.frames);
        EXPECT_EQ(d.pcm->frames(), c.frames);
        EXPECT_EQ(d.pcm->channels, c.channels);
        // Compares loudness, not single samples, since the decoded values need not equal the
        // written ones.
        int peak = 0;
        for (int16_t v : d.pcm->samples)
            peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 8000); // the tone survived, not silence
    }
}

TEST_F(RealOutput, DeviceFinishingEarlyDoesNotEndThePlay) {
    int snd = audio_create_buffer_sound(fixtures::tone(441, 44100, 1), 44100, 1); // 10 ms
    int h = audio_play_sound(snd, 10, false);
    EXPECT_EQ(out().voice_count(), 1);
    int64_t start = out().frames_mixed();
    // Waits until 8820 more frames are mixed, far beyond the 441 of the sound, but gives up after
    // about a second. No audio_tick runs here, so the frame clock stands still while the device
    // runs past the end.
    for (int i = 0; i < 100 && out().frames_mixed() < start + 44100 / 5; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(out().frames_mixed(), start); // the device is being fed
    EXPECT_TRUE(audio_is_playing(h));
    EXPECT_EQ(out().voice_count(), 1);
    // One tick is 1/60 s, more than the 10 ms of the sound. It ends the play, and the voice leaves
    // the mixer with it.
    audio_tick();
    EXPECT_FALSE(audio_is_playing(h));
    EXPECT_EQ(out().voice_count(), 0);
}

TEST_F(RealOutput, QuitWhilePlayingAndDestroyWhilePlayingAreSafe) {
    std::string path = tmp.path("loop.ogg");
    ASSERT_TRUE(fixtures::write_ogg(path, fixtures::tone(4410, 44100, 2), 44100, 2));
    for (int round = 0; round < 3; ++round) {
        int s = audio_create_stream(path);
        ASSERT_GT(s, 0);
        audio_play_sound(s, 10, true);
        audio_play_sound(s, 10, false);
        // Gives the device time to start reading the samples, so the destroy below meets voices in
        // use.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // Two ticks are about 33 ms of a 100 ms sound, so the plain play is still running when the
        // stream is destroyed.
        ticks(2);
        EXPECT_TRUE(audio_destroy_stream(s));
        // Both voices must be gone by the time audio_destroy_stream returns, because the mixer
        // must not go on reading a freed sound.
        EXPECT_EQ(out().voice_count(), 0);
    }
    int s = audio_create_stream(path);
    audio_play_sound(s, 10, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Quits with a looping play and its stream still open. out() is not valid afterwards, so the
    // check asks audio_has_real_output instead.
    audio_quit();
    EXPECT_FALSE(audio_has_real_output());
}

} // namespace
