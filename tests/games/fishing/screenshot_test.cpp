// Pictures of the fishing room for a person to look at, under the build folder: the hook over
// the lanes, a catch hanging at the rod and a fish landing in the basket.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime/maths.h"
#include "tests/games/fishing/fishing_fixture.h"
#include "tests/support/screen_shots.h"

namespace {
// The test plays one catch with drawing on, saves a picture at three moments and checks a few
// pixels, so a blank or wrongly coloured scene fails without anyone looking. Colours are compared
// channel by channel with a tolerance of 40, which lets blended edges and shading pass.
void expect_near(int px, int want, const char* what) {
    EXPECT_NEAR(colour_get_red(px), colour_get_red(want), 40) << what;
    EXPECT_NEAR(colour_get_green(px), colour_get_green(want), 40) << what;
    EXPECT_NEAR(colour_get_blue(px), colour_get_blue(want), 40) << what;
}
} // namespace

TEST(FishingScreens, TheHookOverTheLanesACatchAtTheRodAndABasketLanding) {
    // The third argument turns drawing on; the pixel checks depend on it.
    Fishing f("en", true, true);
    ASSERT_TRUE(f.enter_swinging());
    f.g.frames(20);
    const std::string swing = shot("fishing_hook_swinging.png");
    f.g.screenshot(swing);
    ASSERT_TRUE(std::filesystem::exists(swing));
    auto* h = f.hook();
    expect_near(pixel_at(h->x, h->y), make_colour_rgb(0xff, 0xd0, 0x40), "the direction arrow over the hook");

    auto* c = f.ctrl();
    obj_fish* fish = nullptr;
    for (auto* x : f.all<obj_fish>())
        if (x->col == c->prev_col) fish = x;
    ASSERT_NE(fish, nullptr);
    const double bx = 740 - 35, by = 330;
    // Read while the basket still shows the old colour, for the comparison at the end.
    const int before = pixel_at(bx, by);
    ASSERT_TRUE(f.catch_hanging(*fish));
    f.g.frames(1);
    const std::string hanging = shot("fishing_catch_at_rod.png");
    f.g.screenshot(hanging);
    ASSERT_TRUE(std::filesystem::exists(hanging));
    // The catch hangs its own `dst` below the tip of the rod.
    EXPECT_NEAR(fish->y - f.fisher()->boneU.worldY, fish->dst, 1e-6);
    EXPECT_NE(pixel_at(fish->x, fish->y), pixel_at(fish->x, fish->y - 200)) << "the fish is drawn at the rod";

    f.tap();
    const int id = fish->id;
    ASSERT_TRUE(f.g.run_until([&] { return !instance_exists(id); }, 200));
    // Late enough for the basket to have changed colour, early enough for drops to be in the air.
    f.g.frames(8);
    const std::string landing = shot("fishing_basket_landing.png");
    f.g.screenshot(landing);
    ASSERT_TRUE(std::filesystem::exists(landing));
    EXPECT_GT(part_particles_count(c->water_drop), 0);
    expect_near(pixel_at(bx, by), fish_colour(c->prev_col)->col,
                "the basket's fish in the newly asked colour");
    EXPECT_NE(pixel_at(bx, by), before);
}
