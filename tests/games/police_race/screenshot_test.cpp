// Pictures for a person to look at, under the build folder: the start, a tunnel sign, a bridge
// and a platform, each checked for what it must show.
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_bridge.h"
#include "games/police_race/obj_g14_platform.h"
#include "games/police_race/obj_g14_progressbar.h"
#include "games/police_race/obj_g14_robber.h"
#include "games/police_race/obj_g14_tonel.h"
#include "tests/games/police_race/race_screens.h"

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

TEST(RaceScreens, HandcuffsAndRobbersFlyingIntoTheStation) {
    Race r(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    engine_set_draw(false);
    ASSERT_TRUE(r.enter(12345, true));
    ASSERT_TRUE(drive_then_draw(
        r, [] { return instance_exists<obj_g14_handcuffs>(); }, 900));
    take(r, "race_handcuffs.png");
    auto* h = instance_find<obj_g14_handcuffs>();
    ASSERT_NE(h, nullptr);
    if (!h->catched) {
        EXPECT_TRUE(near_colour(pixel_at(sx(h->x), sy(h->y)), 0xc0, 0xc0, 0xc8, 30)) << "the cuff";
    }
    auto* rob = instance_get_as<obj_g14_robber>(h->rob);
    ASSERT_NE(rob, nullptr);
    EXPECT_TRUE(near_colour(pixel_at(sx(rob->x), sy(rob->y - 96)), 0x40, 0x40, 0x40, 30)) << "the robber";

    auto flying = [] {
        obj_g14_robber* f = nullptr;
        with<obj_g14_robber>([&](obj_g14_robber& rb) {
            if (rb.state == 7 && rb.perc > 0.3) f = &rb;
        });
        return f;
    };
    ASSERT_TRUE(drive_then_draw(
        r, [&] { return flying() != nullptr; }, 2500));
    take(r, "race_fly_in.png");
    // The tunnel hint may dim the screen here, so the colours are checked by their balance.
    auto* house = instance_find<obj_g14_house>();
    ASSERT_NE(house, nullptr);
    const int hc = pixel_at(sx(house->x + 135), sy(house->y - 30));
    EXPECT_GT(colour_get_blue(hc), colour_get_red(hc) + 30) << "the blue station";
    auto* f = flying();
    ASSERT_NE(f, nullptr);
    const int fc = pixel_at(sx(f->x), sy(f->y - 96));
    EXPECT_LT(std::abs(colour_get_blue(fc) - colour_get_red(fc)), 12) << "a grey robber flying in";
    EXPECT_LT(colour_get_red(fc), 0x50);
    // The bar drains from its right end: dark there, no green.
    auto* bar = race_bar();
    const int bc = pixel_at(sx(bar->x + 100), sy(bar->y));
    EXPECT_LT(colour_get_green(bc), 0x60) << "the bar drains";
    engine_set_draw(false);
}

// Three hits: the car smokes and its button glows, its meter swept green to yellow over 0.6.
TEST(RaceScreens, ADamagedCarAndItsRepairButton) {
    Race r(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    engine_set_draw(false);
    ASSERT_TRUE(r.enter(12345));
    ASSERT_TRUE(r.drive_to(1500, 400));
    for (int hit = 0; hit < 3; ++hit) {
        const int id = r.junk_in_front("box")->id;
        ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(id); }, 20));
        r.g.frames(2);
    }
    auto* btn = race_repair_button();
    ASSERT_TRUE(r.g.run_until([&] { return btn->perc_cur >= 0.6 && !r.car()->slowed; }, 120));
    // An obstacle ahead, glowing.
    auto* j = instance_create<obj_g14_byaka>(r.car()->x + 420, r.car()->y, -17);
    j->type = "wheels";
    event_user(*j, 0);
    event_user(*j, 1);
    engine_set_draw(true);
    r.g.frames(3);
    take(r, "race_damaged_car.png");
    EXPECT_EQ(r.car()->skeleton()->animation(), "idle4");
    // Half past four on the meter (0.375 of the sweep) is yellow-green; half past seven (0.625)
    // lies beyond the 0.6 swept and keeps the button's own colour.
    const int swept = pixel_at(sx(btn->x + 28), sy(btn->y + 28));
    const int bare = pixel_at(sx(btn->x - 28), sy(btn->y + 28));
    EXPECT_GT(colour_get_green(swept), 170);
    EXPECT_LT(colour_get_blue(swept), 90);
    EXPECT_GT(colour_get_red(swept), 100);
    EXPECT_NE(swept, bare);
    engine_set_draw(false);
}
