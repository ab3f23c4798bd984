// Pictures for a person to look at, under the build folder: the map half built, and the egg on
// its stand.
#include <gtest/gtest.h>

#include "engine/runtime/maths.h"
#include "tests/support/screen_shots.h"
#include "tests/worlds/dino/puzzle_fixture.h"

// Plays two puzzles with drawing on, saves a picture of each, and compares single pixels as a
// rough check that the main things were drawn. Both use one game and one window, and the pixel
// reads come after the frames that follow the last placed part. The colours are compared only with
// each other, not with fixed values.
TEST(DinoScreens, TheMapHalfBuiltAndTheEggOnItsStand) {
    // The pixel positions below hold only for this window size.
    Dino d(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_map_puzzle", 1);
    ASSERT_TRUE(d.open(0, 0, "rm_map_puzzle"));
    d.g.frames(60);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(place_top_part(d)) << i;
    d.g.frames(20);
    const std::string map = shot("dino_map_half_built.png");
    d.g.screenshot(map);
    ASSERT_TRUE(std::filesystem::exists(map));
    // A spot near the bottom right corner serves as the plain background.
    const int background = pixel_at(1000, 560);
    auto* placed = part_of(instance_find<obj_map_puzle_part>()->ind);
    auto* waiting = top_part();
    ASSERT_NE(waiting, nullptr);
    EXPECT_NE(pixel_at(placed->x, placed->y), background) << "a placed part on the board";
    // The point 75 pixels higher shows whether the part stands out from what surrounds it.
    EXPECT_NE(pixel_at(waiting->x, waiting->y), pixel_at(waiting->x, waiting->y - 75)) << "a part in the bar";
    // Both points lie at the same height, so only the bar should make them differ.
    const int bar = pixel_at(160, 60), beside = pixel_at(400, 60);
    EXPECT_LT(colour_get_green(bar), colour_get_green(beside)) << "the bar darkens the left edge";
    EXPECT_LT(colour_get_blue(bar), colour_get_blue(beside));

    ASSERT_TRUE(d.open(1, 6, "rm_egg_puzzle"));
    d.g.frames(60);
    ASSERT_TRUE(place_top_part(d));
    d.g.frames(20);
    const std::string egg = shot("dino_egg_puzzle.png");
    d.g.screenshot(egg);
    ASSERT_TRUE(std::filesystem::exists(egg));
    const int stand = pixel_at(493, 440);
    EXPECT_NE(stand, pixel_at(1000, 560)) << "the stand below the egg";
    EXPECT_NE(pixel_at(495, 266), pixel_at(1000, 560)) << "the contour over the stand";
}
