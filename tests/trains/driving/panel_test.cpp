// The cab's shape panel and pointer: random shapes while driving, the required one blinking
// once the train has stopped, and the pointer bobbing above it.
#include <gtest/gtest.h>

#include <set>

#include "tests/trains/driving/driving_fixture.h"

// Drives the train with the lever held at full and reads the controller's panel fields after each
// frame: first the shape index and its scale, then the pointer's height. Both tests keep the lever
// held until the controller reports the stop and lift the finger afterwards, so the train arrives
// at speed. The frame-exact checks count from the last state seen, so an extra frame between two
// steps would shift them.
TEST(DrivingPanel, RandomShapesThenTheRequiredOneBlinks) {
    Drive d(driven_before(3, 4));
    ASSERT_TRUE(d.enter());
    d.hold_lever_at(963);
    std::set<int> shown;
    int last = d.ctrl()->panel_figure_index, changes = 0;
    // The cap on frames ends the loop if the train never stops, and the assertion below then
    // fails.
    while (!d.ctrl()->need_stop && d.g.frame() < 5000) {
        d.g.frames(1);
        if (d.ctrl()->panel_figure_index != last) ++changes;
        last = d.ctrl()->panel_figure_index;
        shown.insert(last);
        if (d.anim() == "action_depo") {
            EXPECT_GE(d.scene()->frame_count(), 221) << "the shipped depot animation reaches the stop";
            EXPECT_LE(d.scene()->frame_count(), 340) << "and is short enough for the coasting train";
        }
    }
    ASSERT_TRUE(d.ctrl()->need_stop);
    EXPECT_GT(shown.size(), 3u);
    EXPECT_GT(changes, 5);
    const int stopped_on = d.ctrl()->panel_figure_index;
    d.g.release(0, 963, 480);
    int frames = 0;
    while (d.scene()->movable && frames++ < 600) {
        d.g.frames(1);
        ASSERT_EQ(d.ctrl()->panel_figure_index, stopped_on) << "no more changes once stopped";
    }
    ASSERT_FALSE(d.scene()->movable) << "the depot animation has ended";
    EXPECT_GT(frames, room_speed) << "the panel was watched over its 1 s change";
    EXPECT_EQ(d.ctrl()->alarm[0], -1);
    EXPECT_EQ(d.ctrl()->figure_scale, 1);
    EXPECT_EQ(d.ctrl()->alarm[1], room_speed);
    // This leaves the blink's alarm one frame from due, so the first sample below is its first
    // shrink.
    d.g.frames(room_speed - 1);
    EXPECT_EQ(d.ctrl()->figure_scale, 1);
    std::vector<double> blink;
    for (int n = 0; n < 12; ++n) {
        d.g.frames(1);
        blink.push_back(d.ctrl()->figure_scale);
    }
    // Five steps of 0.1 down to 0.5, five back up, then rest at 1. The comparison has a tolerance
    // because repeated steps of 0.1 are not exact in binary.
    const std::vector<double> expected = {0.9, 0.8, 0.7, 0.6, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1, 1};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(blink[i], expected[i], 1e-9) << "frame " << i;
    // Twelve frames of the period were already sampled; this runs up to the last frame before the
    // next shrink.
    d.g.frames(5 * room_speed - 12);
    EXPECT_EQ(d.ctrl()->figure_scale, 1);
    d.g.frames(1);
    EXPECT_NEAR(d.ctrl()->figure_scale, 0.9, 1e-9) << "the next blink 5 s later";
}

TEST(DrivingPanel, TheTutorialsPointerBobsFromTheStop) {
    Drive d;
    ASSERT_TRUE(d.enter());
    d.hold_lever_at(963);
    ASSERT_TRUE(d.until_stop());
    EXPECT_TRUE(d.ctrl()->pointer_can_show);
    double lo = 1000, hi = -1000, was = d.ctrl()->pointer_y;
    // A full bob between 370 and 390 takes 20 frames at 2 px each, so 40 frames meet both ends
    // wherever it starts.
    for (int n = 0; n < 40; ++n) {
        d.g.frames(1);
        const double y = d.ctrl()->pointer_y;
        EXPECT_EQ(std::abs(y - was), 2);
        lo = std::min(lo, y);
        hi = std::max(hi, y);
        was = y;
    }
    EXPECT_EQ(lo, 370);
    EXPECT_EQ(hi, 390);
    d.g.release(0, 963, 480);
}
