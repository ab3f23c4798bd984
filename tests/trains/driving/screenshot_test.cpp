// Pictures of the drive for a person to look at, written under the build folder: the tutorial's
// hand carrying the lever, and the stopped train with the required shape in blue and the pointer.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/surface.h"
#include "engine/runtime/maths.h"
#include "tests/support/screen_shots.h"
#include "tests/trains/driving/driving_fixture.h"

TEST(DrivingScreens, TheLeverHintAndTheStoppedTrain) {
    Drive d("", {.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(d.enter());
    d.g.frames(20);
    const int cab = pixel_at(980, 560);
    ASSERT_TRUE(d.g.run_until(
        [&] {
            auto* h = instance_find<obj_helper_dnd>();
            return h && h->x > 735;
        },
        400));
    const std::string hint = shot("trains_driving_lever_hint.png");
    d.g.screenshot(hint);
    ASSERT_TRUE(std::filesystem::exists(hint));
    auto* hand = instance_find<obj_helper_dnd>();
    EXPECT_GT(d.lever()->x, 730) << "the lever moves with the hand";
    EXPECT_NE(pixel_at(hand->x, hand->y), cab) << "the hand is drawn on the cab";
    EXPECT_NE(pixel_at(d.lever()->x + 30, 480), cab) << "the lever is drawn where it was carried";
    EXPECT_EQ(pixel_at(713 - 40, 480), cab) << "and no longer at its start";

    // Drive on at full speed to the stop point.
    ASSERT_TRUE(d.g.run_until([] { return instance_number<obj_helper_dnd>() == 0; }, 200));
    d.hold_lever_at(963);
    ASSERT_TRUE(d.until_stop());
    d.g.release(0, 963, 480);
    d.g.frames(12);
    const std::string stopped = shot("trains_driving_stopped.png");
    d.g.screenshot(stopped);
    ASSERT_TRUE(std::filesystem::exists(stopped));
    const int shape = pixel_at(495, 485);
    EXPECT_EQ(colour_get_red(shape), 0) << "the required shape is tinted blue";
    EXPECT_EQ(colour_get_green(shape), 0);
    EXPECT_GT(colour_get_blue(shape), 40);
    const int pointer = pixel_at(490, d.ctrl()->pointer_y - 30);
    EXPECT_GT(colour_get_red(pointer), 200) << "the pointer above the panel";
    EXPECT_NE(pointer, cab);
    EXPECT_NE(pixel_at(512, 150), cab) << "the depot shows through the cab window";
}
