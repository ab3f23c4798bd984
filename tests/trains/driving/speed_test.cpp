// The lever and the train's speed: the approach to the lever, the extra decay near standstill,
// and the engine sounds on start, on crossing half speed and at standstill.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/trains/driving/driving_fixture.h"

// Moves a finger on the lever and compares the controller's speed, the scene's rate and the engine
// sounds with values worked out here for each frame. The lever's x from 713 to 963 stands for 0 to
// 100 %, and the speed closes 2.5 % of its gap to that share per frame. The first two tests steer
// the lever by finger; the last lets the game take it over at the stop and follows its own
// movement. Since each expected value is built from the previous frame's, the loops step one frame
// at a time.
TEST(DrivingSpeed, TheLeverSetsThePercentAndTheTrainFollowsIt) {
    Drive d(driven_before(-1, -1));
    ASSERT_TRUE(d.enter());
    d.g.frames(120);
    EXPECT_EQ(d.ctrl()->current_speed, 0) << "with the lever at 0 the train does not start";
    EXPECT_EQ(d.scene()->frame(), 0);
    EXPECT_EQ(sound_named("driver_start"), 0);

    d.hold_lever_at(763);
    EXPECT_TRUE(d.lever()->md);
    // (763 - 713) / 250 gives 20 %.
    EXPECT_DOUBLE_EQ(d.ctrl()->lever_percent, 20);
    EXPECT_EQ(d.ctrl()->current_speed, 0);
    d.g.frames(1);
    // One step from standstill: 0.025 of the gap of 0.2.
    EXPECT_NEAR(d.ctrl()->current_speed, 0.005, 1e-12);
    EXPECT_NEAR(d.scene()->image_speed, 0.005, 1e-12) << "the scene's rate is the speed";
    EXPECT_EQ(sound_named("driver_start"), 1);

    // Clamped to the slot at both ends; the grab keeps its offset.
    d.g.move(0, 2000, 400);
    d.g.frames(1);
    EXPECT_EQ(d.lever()->x, 963);
    EXPECT_EQ(d.lever()->y, 480);
    EXPECT_DOUBLE_EQ(d.ctrl()->lever_percent, 100);
    d.g.move(0, 763, 480);
    // After 200 frames less than 1 % of the gap is left (0.975 to the power of 200 is about
    // 0.006), so the speed has settled at the lever's 20 %.
    d.g.frames(200);
    const double cruising = d.ctrl()->current_speed;
    EXPECT_NEAR(cruising, 0.2, 0.01);

    // Back to 0: the 2.5 % approach, then below 0.1 a further 0.01 a frame, to exactly 0.
    d.g.move(0, 713, 480);
    d.g.frames(1);
    ASSERT_EQ(d.ctrl()->lever_percent, 0);
    int frames = 0, decayed = 0;
    double was = d.ctrl()->current_speed;
    while (d.ctrl()->current_speed > 0 && frames < 400) {
        d.g.frames(1);
        ++frames;
        // With a target of 0 the approach keeps 97.5 % of the speed. From 0.09 it gives 0.08775,
        // which is below 0.1, so a further 0.01 comes off and 0.07775 is left. The maximum with 0
        // stops the last step from going negative.
        const double now = d.ctrl()->current_speed, approached = was * 0.975;
        if (approached < 0.1) ++decayed;
        EXPECT_NEAR(now, approached < 0.1 ? std::max(0.0, approached - 0.01) : approached, 1e-9);
        was = now;
    }
    // Exact equality is meant: the approach alone gets ever closer to 0 without arriving, and the
    // extra 0.01 is what ends it.
    EXPECT_EQ(d.ctrl()->current_speed, 0.0);
    EXPECT_GT(decayed, 3);
    // From 0.2 it takes about 28 frames to fall below 0.1 and about ten more to reach 0.
    EXPECT_LT(frames, 60);
    d.g.frames(1);
    EXPECT_EQ(d.scene()->image_speed, 0);
    EXPECT_EQ(
        sound_named("driver_low_speed") + sound_named("driver_high_speed") + sound_named("driver_start"), 0)
        << "no engine sound at standstill";

    // A new start from standstill plays the start sound again, once.
    d.g.move(0, 733, 480);
    d.g.frames(2);
    EXPECT_EQ(sound_named("driver_start"), 1);
    d.g.frames(30);
    // Still one player half a second later, so the sound is tied to the start and not repeated
    // while the train moves.
    EXPECT_EQ(sound_named("driver_start"), 1);
    d.g.release(0, 733, 480);
    d.g.frames(1);
    EXPECT_FALSE(d.lever()->md);
    // The release sets the full 5 s, and the frame just run has already taken one off.
    EXPECT_EQ(d.ctrl()->alarm[3], 5 * room_speed - 1) << "a release restarts the lever hint";
}

TEST(DrivingSpeed, TheEngineLoopChangesExactlyAtHalfSpeed) {
    Drive d(driven_before(-1, -1));
    ASSERT_TRUE(d.enter());
    // 788 is 30 %, so the speed stays under 0.5 and the start sound must lead into the low loop,
    // not the high one.
    d.hold_lever_at(788);
    // The start sound ends into the low loop.
    ASSERT_TRUE(d.g.run_until([] { return sound_named("driver_low_speed") == 1; }, 120));
    EXPECT_EQ(sound_named("driver_start"), 0);
    ASSERT_LT(d.ctrl()->current_speed, 0.5) << "the stand-in start sound ends below half speed";
    d.g.move(0, 963, 480);
    int up = 0;
    // A speed of 0.5 within rounding still counts as low. The sounds are checked before each step,
    // so they belong to the speed just tested, and the loop leaves on the first frame above the
    // limit.
    while (d.ctrl()->current_speed <= 0.5 + 1e-5 && up < 600) {
        EXPECT_EQ(sound_named("driver_low_speed"), 1);
        EXPECT_EQ(sound_named("driver_high_speed"), 0);
        d.g.frames(1);
        ++up;
    }
    EXPECT_TRUE(d.ctrl()->engine_high_speed);
    EXPECT_EQ(sound_named("driver_high_speed"), 1) << "on the frame the speed first exceeds 0.5";
    EXPECT_EQ(sound_named("driver_low_speed"), 0);
    // The speed climbs to about 0.9 here, which gives the way down a stretch with the high loop to
    // watch.
    d.g.frames(60);

    d.g.move(0, 713, 480);
    while (d.ctrl()->current_speed > 0.5 + 1e-5) {
        EXPECT_EQ(sound_named("driver_high_speed"), 1);
        d.g.frames(1);
    }
    EXPECT_FALSE(d.ctrl()->engine_high_speed);
    EXPECT_EQ(sound_named("driver_low_speed"), 1) << "on the frame it falls to 0.5";
    EXPECT_EQ(sound_named("driver_high_speed"), 0);
    ASSERT_TRUE(d.g.run_until([&] { return d.ctrl()->current_speed == 0; }, 600));
    d.g.frames(1);
    EXPECT_EQ(sound_named("driver_low_speed"), 0);
    EXPECT_EQ(sound_named("driver_start"), 0) << "one start sound per start";
}

TEST(DrivingSpeed, FromTheStopTheLeverRunsOnToFortyThenEasesBackToZero) {
    Drive d(driven_before(3, 4));
    ASSERT_TRUE(d.enter());
    d.hold_lever_at(963);
    ASSERT_TRUE(d.until_stop());
    auto* lever = d.lever();
    EXPECT_FALSE(lever->md) << "let go by the game";
    EXPECT_FALSE(lever->mt_enable);
    const int count = d.scene()->frame_count();
    int toward_forty = 0, toward_zero = 0;
    double x = lever->x;
    for (int f = 0; f < 600 && d.scene()->movable; ++f) {
        // A finger on the lever changes nothing now.
        if (f == 5) d.g.press(1, lever->x, 480);
        // A second finger is used because the first one, which held the lever, is not lifted in
        // this test.
        if (f == 7) d.g.move(1, 963, 480);
        if (f == 9) d.g.release(1, 963, 480);
        d.g.frames(1);
        // The frame on which the depot animation ends is not compared, as the lever stops being
        // moved then.
        if (!d.scene()->movable) break;
        // The two possible moves for this frame: 30 % of the way to 813, which is 40 %, or 10 % of
        // the way back to 713. From 963 the first gives 918; from 813 the second gives 803.
        const double run_on = x + 0.3 * (813 - x), ease = x + 0.1 * (713 - x);
        const double at = d.scene()->frame();
        // The change comes at 95 % of the animation. Within two frames of it either move is
        // accepted, so the test does not depend on the exact frame: with 300 frames that is from
        // 283 to 287.
        if (at < 0.95 * count - 2) {
            EXPECT_NEAR(lever->x, run_on, 1e-6) << "frame " << at << " of " << count;
            ++toward_forty;
        } else if (at > 0.95 * count + 2) {
            EXPECT_NEAR(lever->x, ease, 1e-6) << "frame " << at << " of " << count;
            ++toward_zero;
        } else {
            EXPECT_TRUE(std::fabs(lever->x - run_on) < 1e-6 || std::fabs(lever->x - ease) < 1e-6) << lever->x;
        }
        // The percentage must follow the lever when the game moves it too: at 813 it reads 40.
        EXPECT_NEAR(d.ctrl()->lever_percent, (lever->x - 713) / 250 * 100, 1e-6);
        x = lever->x;
    }
    ASSERT_FALSE(d.scene()->movable) << "the depot animation ended";
    EXPECT_GT(toward_forty, 5);
    EXPECT_GT(toward_zero, 5);
    EXPECT_LT(lever->x, 713 + 25) << "eased most of the way back";
    // Once the depot animation has ended the lever stays where it is.
    const double rest = lever->x, percent = d.ctrl()->lever_percent;
    d.g.frames(30);
    EXPECT_DOUBLE_EQ(lever->x, rest);
    EXPECT_DOUBLE_EQ(d.ctrl()->lever_percent, percent);
}
