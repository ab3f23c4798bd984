// Gain fades are counted in engine frames: ms / 1000 * room_speed of them.
#include "audio_test.h"

namespace {

TEST_F(AudioTest, FadeReachesTargetInTheAskedTime) {
    struct Case {
        int speed;
        double from, to, ms;
        int frames; // target reached after exactly this many ticks
    };
    // The last two cases do not fill whole frames: 40 ms at 60 is 2.4 frames and takes 3 ticks,
    // and 1 ms is 0.06 of a frame and takes 1.
    const Case cases[] = {
        {60, 1.0, 0.0, 1000, 60},  {60, 0.0, 1.0, 500, 30},
        {30, 1.0, 0.25, 1000, 30}, {60, 0.2, 0.8, 40, 3}, // 2.4 frames: never reached before the asked time
        {60, 1.0, 0.5, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " ms " + std::to_string(c.ms));
        audio_set_room_speed(c.speed);
        // A looping 100 s sound outlasts the fades, so the handle stays valid for all the gain
        // reads.
        int h = audio_play_sound(buffer_sound(100000), 0, true);
        audio_sound_gain(h, c.from, 0);
        EXPECT_DOUBLE_EQ(audio_sound_get_gain(h), c.from);
        // Starting a fade changes nothing by itself; the first step comes with the next tick.
        audio_sound_gain(h, c.to, c.ms);
        EXPECT_DOUBLE_EQ(audio_sound_get_gain(h), c.from);
        ticks(c.frames - 1);
        double before = audio_sound_get_gain(h);
        EXPECT_NE(before, c.to);
        // The steps are equal over the rounded-up count: from 0.2 to 0.8 in 3 frames gives 0.6
        // after 2 ticks.
        EXPECT_NEAR(before, c.from + (c.to - c.from) * (c.frames - 1) / c.frames, 1e-9);
        audio_tick();
        // The last step must land on the target itself, not near it, and stay there on later
        // ticks.
        EXPECT_DOUBLE_EQ(audio_sound_get_gain(h), c.to);
        ticks(5);
        EXPECT_DOUBLE_EQ(audio_sound_get_gain(h), c.to);
        audio_stop_sound(h);
    }
}

TEST_F(AudioTest, NewFadeStartsFromTheGainReached) {
    int h = audio_play_sound(buffer_sound(100000), 0, true);
    audio_sound_gain(h, 0, 1000);
    ticks(30);
    EXPECT_NEAR(audio_sound_get_gain(h), 0.5, 1e-9);
    // The new fade replaces the old one and starts from 0.5: 500 ms are 30 frames, so 15 ticks
    // give 0.75.
    audio_sound_gain(h, 1, 500);
    ticks(15);
    EXPECT_NEAR(audio_sound_get_gain(h), 0.75, 1e-9);
    audio_sound_gain(h, 0.1, 0); // at once cancels the fade
    ticks(30);
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(h), 0.1);
}

TEST_F(AudioTest, FadeRunsWhilePausedAndNegativeGainIsZero) {
    int h = audio_play_sound(buffer_sound(100000), 0, false);
    audio_pause_all();
    audio_sound_gain(h, 0, 100);
    // 100 ms are 6 frames. Pausing stops the position but not the fade.
    ticks(6);
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(h), 0.0);
    audio_sound_gain(h, -2, 0);
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(h), 0.0);
}

TEST_F(AudioTest, SoundGainAndMasterGainAreSeparate) {
    int snd = buffer_sound(100000);
    int h = audio_play_sound(snd, 0, false);
    // A fade on the sound leaves the gain of its running play at 1.0; each getter reports its own
    // factor.
    audio_sound_gain(snd, 0.5, 1000);
    ticks(60);
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(snd), 0.5);
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(h), 1.0);
    audio_master_gain(0.25);
    EXPECT_DOUBLE_EQ(audio_get_master_gain(), 0.25);
    audio_master_gain(-1);
    EXPECT_DOUBLE_EQ(audio_get_master_gain(), 0.0);
}

} // namespace
