// Pictures for a person to look at, under the build folder: the start, a tunnel sign, a bridge
// and a platform, each checked for what it must show.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/runtime/maths.h"
#include "games/police_race/obj_g14_bridge.h"
#include "games/police_race/obj_g14_platform.h"
#include "games/police_race/obj_g14_tonel.h"
#include "tests/games/police_race/race_fixture.h"
#include "tests/support/screen_shots.h"

namespace {
// The screen position of a room point of the current view, in the 1024 x 575 layout.
double sx(double x) { return (x - view0().x) / view0().w * 1024; }
double sy(double y) { return (y - view0().y) / view0().h * 575; }
// Drawn frames are slow on the software renderer: the drive runs undrawn, the last frames drawn.
bool drive_then_draw(Race& r, const std::function<bool()>& cond, int limit) {
    engine_set_draw(false);
    bool ok = r.g.run_until(cond, limit);
    engine_set_draw(true);
    r.g.frames(3);
    return ok;
}
void take(Race& r, const std::string& name) {
    const std::string file = shot(name);
    r.g.screenshot(file);
    ASSERT_TRUE(std::filesystem::exists(file));
}
bool near_colour(int c, int r, int g, int b, int tol = 40) {
    return std::abs(colour_get_red(c) - r) < tol && std::abs(colour_get_green(c) - g) < tol &&
           std::abs(colour_get_blue(c) - b) < tol;
}
} // namespace

TEST(RaceScreens, StartSignBridgeAndPlatform) {
    Race r(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(r.enter(12345));
    r.g.frames(40);
    take(r, "race_start.png");
    auto* car = r.car();
    // The car's blue body above its origin, the grey road under it.
    EXPECT_TRUE(near_colour(pixel_at(sx(car->x), sy(car->y - 45)), 0x20, 0x50, 0xc0, 60)) << "the car";
    auto* p = race_piece(int((car->x + 300 - 1536) / 192));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(near_colour(pixel_at(sx(p->x + 150), sy(p->y + 18 - 150 * p->shifty)), 0x5a, 0x5a, 0x60))
        << "the road strip";

    auto* sign = instance_find<obj_g14_tonel_sign>();
    ASSERT_NE(sign, nullptr);
    const int sign_id = sign->id;
    ASSERT_TRUE(drive_then_draw(
        r, [&] { return sx(sign->x) < 800; }, 600));
    take(r, "race_tunnel_sign.png");
    ASSERT_TRUE(instance_exists(sign_id));
    // The tunnel hint's hand covers the sign's middle during a pursuit; its left rim shows.
    EXPECT_TRUE(near_colour(pixel_at(sx(sign->x) - 46, sy(sign->y)), 0xe0, 0xc0, 0x20, 50))
        << "the yellow sign";

    engine_set_draw(false);
    ASSERT_TRUE(r.g.run_until([] { return instance_exists<obj_g14_bridge>(); }, 3000));
    auto* post = instance_find<obj_g14_bridge>();
    const double X = post->x + 10;
    ASSERT_TRUE(drive_then_draw(
        r, [&] { return sx(X + 288) < 600; }, 900));
    take(r, "race_bridge.png");
    obj_g14_bridge* plank = nullptr;
    with<obj_g14_bridge>([&](obj_g14_bridge& b) {
        if (b.numb == 5) plank = &b;
    });
    ASSERT_NE(plank, nullptr);
    EXPECT_TRUE(near_colour(pixel_at(sx(plank->x + 27), sy(plank->y - 8)), 0xa8, 0x78, 0x40, 40))
        << "a plank";

    engine_set_draw(false);
    ASSERT_TRUE(r.g.run_until([] { return instance_exists<obj_g14_platform>(); }, 3000));
    obj_g14_platform* deck = nullptr;
    with<obj_g14_platform>([&](obj_g14_platform& d) {
        if (!deck && d.type == "platform") deck = &d;
    });
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(drive_then_draw(
        r, [&] { return sx(deck->x) < 650; }, 900));
    take(r, "race_platform.png");
    EXPECT_TRUE(near_colour(pixel_at(sx(deck->x - 80), sy(deck->y + 6)), 0xb0, 0xb0, 0xc0, 40)) << "a deck";
}
