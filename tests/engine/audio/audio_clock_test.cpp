// The frame clock decides when a sound ends, how far it has got, and how pause and loop behave.
#include "audio_test.h"

#include <cmath>

namespace {

struct FileCase {
    const char *name;
    bool ogg;
    int rate;
    int channels;
    int bits;
};
// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const FileCase &c, std::ostream *os) { *os << c.name; }

class TwoSecondFile : public AudioTest, public ::testing::WithParamInterface<FileCase> {};

// Rule: a play started before tick 1 is playing after 119 ticks and has ended after 120 ticks
// of a 2.0 s sound at 60 frames per second.
TEST_P(TwoSecondFile, PlaysUntilFrame120AndNotAfter) {
    const FileCase &c = GetParam();
    // The first argument counts frames, so 2 * rate gives two seconds at any rate: 88200 frames at
    // 44100.
    auto samples = fixtures::tone(2 * c.rate, c.rate, c.channels);
    std::string path = tmp.path(std::string(c.name) + (c.ogg ? ".ogg" : ".wav"));
    ASSERT_TRUE(c.ogg ? fixtures::write_ogg(path, samples, c.rate, c.channels)
                      : fixtures::write_wav(path, samples, c.rate, c.channels, c.bits));
    int snd = audio_create_stream(path);
    ASSERT_GT(snd, 0);
    // The length has to be exact, because a file decoded slightly long or short could move the end
    // to another tick.
    EXPECT_DOUBLE_EQ(audio_sound_length(snd), 2.0);

    int h = audio_play_sound(snd, 10, false);
    ASSERT_GT(h, 0);
    EXPECT_TRUE(audio_is_playing(h));
    EXPECT_DOUBLE_EQ(audio_sound_get_track_position(h), 0.0);
    // 119 ticks are 1.983 s of the 2 s sound. The next tick reaches 2.0 and ends the play on that
    // very tick.
    ticks(119);
    EXPECT_TRUE(audio_is_playing(h));
    // Asking with the sound id tells whether a play of that sound is running, so it turns false
    // together with the handle.
    EXPECT_TRUE(audio_is_playing(snd));
    EXPECT_NEAR(audio_sound_get_track_position(h), 119.0 / 60, 1e-9);
    audio_tick();
    EXPECT_FALSE(audio_is_playing(h));
    EXPECT_FALSE(audio_is_playing(snd));
    EXPECT_EQ(audio_playing_count(), 0);
    // An ended play reads as position 0, which the voice players take as "over".
    EXPECT_DOUBLE_EQ(audio_sound_get_track_position(h), 0.0);
}

// The lambda supplies the suffix of each test name. GoogleTest needs these to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, TwoSecondFile,
                         ::testing::Values(FileCase{"ogg_mono_44k", true, 44100, 1, 16},
                                           FileCase{"ogg_stereo_22k", true, 22050, 2, 16},
                                           FileCase{"wav_mono_16", false, 44100, 1, 16},
                                           FileCase{"wav_stereo_8", false, 11025, 2, 8}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AudioTest, EndFrameFollowsRoomSpeedAndPitch) {
    struct Case {
        int speed;
        double pitch;
        double seconds;
        int last_playing_tick; // still playing after this many ticks, ended after one more
    };
    // Ticks needed are seconds * speed / pitch, rounded up. Two seconds at pitch 2 last 60 ticks,
    // so 59 is the last playing one; 0.01 s is 0.6 of a frame and ends on the first tick. Speed 7
    // has a step with no exact binary form, yet the seventh tick must end the play.
    const Case cases[] = {
        {60, 1.0, 2.0, 119}, {30, 1.0, 2.0, 59}, {60, 2.0, 2.0, 59},
        {60, 0.5, 1.0, 119}, {60, 1.0, 0.01, 0}, {7, 1.0, 1.0, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " pitch " + std::to_string(c.pitch));
        audio_set_room_speed(c.speed);
        // The helper takes milliseconds. Rounding, not truncating, keeps a product such as 0.01 *
        // 1000 at 10 should it come out a little low.
        int snd = buffer_sound(std::llround(c.seconds * 1000));
        int h = audio_play_sound(snd, 0, false);
        // Set before the first tick, so the pitch holds for the whole play and the tick count
        // depends on one rate.
        audio_sound_pitch(h, c.pitch);
        ticks(c.last_playing_tick);
        EXPECT_TRUE(audio_is_playing(h));
        audio_tick();
        EXPECT_FALSE(audio_is_playing(h));
    }
}

TEST_F(AudioTest, SoundPitchMultipliesPlayPitch) {
    int snd = buffer_sound(1000);
    // Pitch set on the sound and pitch set on the play are kept apart. The getters return 2.0 and
    // 1.5, while the position moves at their product, 3.0: ten ticks give 0.5 s.
    audio_sound_pitch(snd, 2.0);
    int h = audio_play_sound(snd, 0, false);
    audio_sound_pitch(h, 1.5);
    EXPECT_DOUBLE_EQ(audio_sound_get_pitch(snd), 2.0);
    EXPECT_DOUBLE_EQ(audio_sound_get_pitch(h), 1.5);
    ticks(10);
    EXPECT_NEAR(audio_sound_get_track_position(h), 10 * 3.0 / 60, 1e-9);
    audio_sound_pitch(h, 0); // refused: a pitch of 0 would hold the sound for ever
    audio_sound_pitch(h, -1);
    EXPECT_DOUBLE_EQ(audio_sound_get_pitch(h), 1.5);
    EXPECT_TRUE(logged("audio_sound_pitch"));
}

TEST_F(AudioTest, PauseHoldsPositionAndResumeContinues) {
    int snd = buffer_sound(1000); // 1 s
    int h = audio_play_sound(snd, 0, false);
    ticks(30);
    audio_pause_sound(h);
    EXPECT_TRUE(audio_is_paused(h));
    EXPECT_TRUE(audio_is_playing(h)); // paused still counts as playing
    // Far more ticks than the half second left, so a clock still running under the pause would
    // have ended the play.
    ticks(500);
    EXPECT_NEAR(audio_sound_get_track_position(h), 0.5, 1e-9);
    EXPECT_TRUE(audio_is_playing(h));
    audio_resume_sound(h);
    EXPECT_FALSE(audio_is_paused(h));
    // The 30 ticks before the pause and these 29 make 59 of 60; the 500 paused ones do not count.
    ticks(29);
    EXPECT_TRUE(audio_is_playing(h));
    audio_tick();
    EXPECT_FALSE(audio_is_playing(h));
}

TEST_F(AudioTest, PauseAllHoldsEveryPlayAndLaterPlaysRun) {
    int a = audio_play_sound(buffer_sound(1000), 0, false);
    int b = audio_play_sound(buffer_sound(1000), 0, true);
    ticks(6);
    audio_pause_all();
    // The pause covers the plays that exist when it is called, not later ones. This one runs
    // through its 60 ticks and is over while a and b still stand at 0.1 s.
    int c = audio_play_sound(buffer_sound(1000), 0, false); // started during the pause
    ticks(60);
    EXPECT_NEAR(audio_sound_get_track_position(a), 0.1, 1e-9);
    EXPECT_NEAR(audio_sound_get_track_position(b), 0.1, 1e-9);
    EXPECT_TRUE(audio_is_paused(a));
    EXPECT_FALSE(audio_is_playing(c));
    audio_resume_all();
    // Six ticks add 0.1 s to the 0.1 s reached before the pause, for the looping play as well.
    ticks(6);
    EXPECT_NEAR(audio_sound_get_track_position(a), 0.2, 1e-9);
    EXPECT_NEAR(audio_sound_get_track_position(b), 0.2, 1e-9);
}

TEST_F(AudioTest, PauseBySoundIdReachesEveryPlayOfIt) {
    int snd = buffer_sound(1000);
    int other = audio_play_sound(buffer_sound(1000), 0, false);
    int a = audio_play_sound(snd, 0, false);
    int b = audio_play_sound(snd, 0, false);
    // A sound id acts on all plays of that sound. The other play, made from a different sound,
    // shows that the pause goes no further.
    audio_pause_sound(snd);
    EXPECT_TRUE(audio_is_paused(a));
    EXPECT_TRUE(audio_is_paused(b));
    EXPECT_TRUE(audio_is_paused(snd));
    EXPECT_FALSE(audio_is_paused(other));
    audio_resume_sound(snd);
    EXPECT_FALSE(audio_is_paused(snd));
}

TEST_F(AudioTest, LoopWrapsAndNeverEnds) {
    int snd = buffer_sound(500); // 0.5 s = 30 frames
    int h = audio_play_sound(snd, 0, true);
    ticks(29);
    EXPECT_NEAR(audio_sound_get_track_position(h), 29.0 / 60, 1e-9);
    // The 30th tick lands exactly on the length of 0.5 s. That must read as 0, the start of the
    // next round, not as 0.5.
    audio_tick();
    EXPECT_TRUE(audio_is_playing(h));
    EXPECT_DOUBLE_EQ(audio_sound_get_track_position(h), 0.0);
    // A thousand whole rounds and 12 ticks more leave 12 / 60 = 0.2 s. The tolerance is wider here
    // to allow for rounding errors piling up over 30012 ticks.
    ticks(30 * 1000 + 12);
    EXPECT_TRUE(audio_is_playing(h));
    EXPECT_NEAR(audio_sound_get_track_position(h), 12.0 / 60, 1e-6);
}

TEST_F(AudioTest, SetTrackPositionMovesAndClamps) {
    int snd = buffer_sound(1000);
    int h = audio_play_sound(snd, 0, false);
    // From 0.75 s a quarter second is left, which is 15 ticks: still playing after 14, ended by
    // the next.
    audio_sound_set_track_position(h, 0.75);
    EXPECT_DOUBLE_EQ(audio_sound_get_track_position(h), 0.75);
    ticks(14);
    EXPECT_TRUE(audio_is_playing(h));
    audio_tick();
    EXPECT_FALSE(audio_is_playing(h));

    int l = audio_play_sound(snd, 0, true);
    // A looping play takes a position past the end modulo its length, so 2.25 becomes 0.25. A
    // negative position is not wrapped but becomes 0.
    audio_sound_set_track_position(l, 2.25);
    EXPECT_DOUBLE_EQ(audio_sound_get_track_position(l), 0.25);
    audio_sound_set_track_position(l, -3);
    EXPECT_DOUBLE_EQ(audio_sound_get_track_position(l), 0.0);

    int past = audio_play_sound(snd, 0, false);
    // Without a loop the position is held at the length, 1.0. The move does not end the play; the
    // next tick does.
    audio_sound_set_track_position(past, 9);
    EXPECT_DOUBLE_EQ(audio_sound_get_track_position(past), 1.0);
    audio_tick();
    EXPECT_FALSE(audio_is_playing(past));
}

TEST_F(AudioTest, EmptySoundEndsOnFirstTickOrLoopsInPlace) {
    // No samples still make a valid sound, with length 0. A loop of it cannot wrap by its length,
    // so it has to stay at position 0 and keep playing.
    int snd = audio_create_buffer_sound({}, 8000, 1);
    ASSERT_GT(snd, 0);
    EXPECT_DOUBLE_EQ(audio_sound_length(snd), 0.0);
    int once = audio_play_sound(snd, 0, false);
    int loop = audio_play_sound(snd, 0, true);
    EXPECT_TRUE(audio_is_playing(once));
    ticks(3);
    EXPECT_FALSE(audio_is_playing(once));
    EXPECT_TRUE(audio_is_playing(loop));
    EXPECT_DOUBLE_EQ(audio_sound_get_track_position(loop), 0.0);
}

} // namespace
