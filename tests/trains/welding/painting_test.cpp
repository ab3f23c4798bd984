// The painting phase's motion and touches, the room with ads on and off, and the child taking
// over each first-run demo.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/runtime/maths.h"
#include "services/banner_keepout.h"
#include "shell/obj_hand.h"
#include "tests/trains/welding/welding_fixture.h"

namespace {
std::vector<obj_w_bulb*> bulbs() {
    std::vector<obj_w_bulb*> v;
    with<obj_w_bulb>([&](obj_w_bulb& b) { v.push_back(&b); });
    return v;
}
obj_w_bulb* bulb_of(const obj_w_pulver& p, bool right) {
    for (auto* b : bulbs())
        if ((b->my_color == p.true_color) == right) return b;
    return nullptr;
}
// The steps an instance takes frame by frame, as runs of equal whole lengths (at least three
// frames long, standing still left out), until `done` holds.
std::vector<int> speed_runs(Welding& w, const std::function<const Instance*()>& who,
                            const std::function<bool()>& done, int limit) {
    std::vector<int> runs;
    int cur = -1, len = 0;
    const Instance* i = who();
    double px = i ? i->x : 0, py = i ? i->y : 0;
    for (int f = 0; f < limit && !done(); ++f) {
        w.g.frames(1);
        i = who();
        if (!i) break;
        const int step = int(std::lround(point_distance(px, py, i->x, i->y)));
        px = i->x, py = i->y;
        if (step == cur) {
            if (++len == 3 && step > 0 && (runs.empty() || runs.back() != step)) runs.push_back(step);
        } else {
            cur = step, len = 1;
        }
    }
    return runs;
}
} // namespace

TEST(WeldingPainting, TheSprayerAndTheBulbsMoveAtTheirSpeeds) {
    Welding w(false, {.draw = true}); // the tools' discs are made when they are first drawn
    ASSERT_TRUE(w.enter("g13_green_freight_car", 1));
    ASSERT_TRUE(w.weld());
    ASSERT_TRUE(w.grind());
    obj_w_pulver* p = w.sprayer();
    const int pid = p->id;
    auto sprayer = [&]() -> const Instance* { return instance_get(pid); };
    // Fly-in at 25 px a frame to 100 px inside the right edge.
    EXPECT_EQ(speed_runs(
                  w, sprayer, [&] { return p->x == global.view_x2 - 100; }, 120),
              std::vector<int>{25});
    ASSERT_EQ(p->x, global.view_x2 - 100);

    // A wrong bulb on the slot flies home at 64 px a frame.
    obj_w_bulb* wrong = bulb_of(*p, false);
    ASSERT_NE(wrong, nullptr);
    const int wid = wrong->id;
    w.g.drag(0, wrong->x, wrong->y, p->slot_x(), p->slot_y(), 10);
    EXPECT_EQ(speed_runs(
                  w, [&]() -> const Instance* { return instance_get(wid); },
                  [&] { return wrong->x == wrong->start_x && wrong->y == wrong->start_y; }, 120)
                  .front(),
              64);

    // The right one, dropped 75 px short, glides in at 25 px a frame.
    obj_w_bulb* right = bulb_of(*p, true);
    ASSERT_NE(right, nullptr);
    w.g.drag(0, right->x, right->y, p->slot_x() - 75, p->slot_y(), 10);
    int glided = 0;
    while (!p->active && glided < 10) {
        const double x0 = right->x, y0 = right->y;
        w.g.frames(1);
        if (p->active) break;
        EXPECT_NEAR(point_distance(x0, y0, right->x, right->y), 25, 0.5) << glided;
        ++glided;
    }
    ASSERT_TRUE(p->active);
    EXPECT_GE(glided, 1);
    // Then to the seam at 40, along it at 6, and away at 25.
    const auto legs = speed_runs(w, sprayer, [] { return false; }, 900);
    EXPECT_EQ(legs, (std::vector<int>{40, 6, 25}));
    EXPECT_FALSE(instance_exists(pid)) << "gone once it has left";
}

TEST(WeldingPainting, WhileOneBulbIsHeldTheOthersIgnoreTouches) {
    Welding w(false, {.draw = true});
    ASSERT_TRUE(w.enter("g10_blue_freight_car", 0));
    ASSERT_TRUE(w.weld());
    ASSERT_TRUE(w.grind());
    obj_w_pulver* p = w.sprayer();
    ASSERT_TRUE(w.g.run_until([&] { return p->x == global.view_x2 - 100; }, 120));
    const auto b = bulbs();
    ASSERT_EQ(b.size(), 3u);
    // The first held, a second finger on each other bulb: neither follows it.
    w.g.press(0, b[0]->x, b[0]->y);
    w.g.frames(1);
    ASSERT_TRUE(b[0]->md);
    for (int k : {1, 2}) {
        const double hx = b[size_t(k)]->x, hy = b[size_t(k)]->y;
        w.g.press(1, hx, hy);
        w.g.frames(1);
        w.g.move(1, hx + 200, hy + 40);
        w.g.frames(2);
        EXPECT_FALSE(b[size_t(k)]->md) << "bulb " << k;
        EXPECT_DOUBLE_EQ(b[size_t(k)]->x, hx) << "bulb " << k;
        w.g.release(1, hx + 200, hy + 40);
        w.g.frames(1);
    }
    // Dropped far from the slot: home again, and every bulb takes a touch once more.
    w.g.release(0, b[0]->x, b[0]->y);
    w.g.frames(1);
    ASSERT_TRUE(w.g.run_until([&] { return b[0]->x == b[0]->start_x && b[0]->y == b[0]->start_y; }, 120));
    for (auto* k : b) {
        w.g.press(0, k->x, k->y);
        w.g.frames(1);
        EXPECT_TRUE(k->md);
        w.g.release(0, k->x, k->y);
        ASSERT_TRUE(w.g.run_until([&] { return !k->md && k->x == k->start_x && k->y == k->start_y; }, 120));
    }
}

TEST(WeldingAds, TheBannerCornerTurnsThePointerAndKeepsToolsOutWhileAdsAreOn) {
    for (bool ads : {true, false}) {
        SCOPED_TRACE(ads ? "ads on" : "ads off");
        Welding w(true, {.draw = true});
        w.ads_off = !ads;
        ASSERT_TRUE(w.enter("g10_blue_freight_car", 0));
        EXPECT_EQ(get_banner_pos(), ads ? 1 : 0);
        // The first run's pointer: from below the crack pointing up under a top-left banner,
        // else from above it pointing down.
        w.g.frames(2);
        auto* ptr = instance_find<obj_w_helper_pointer>();
        ASSERT_NE(ptr, nullptr);
        EXPECT_DOUBLE_EQ(ptr->start_y, w.dm()->y + (ads ? 90 : -90));
        EXPECT_DOUBLE_EQ(ptr->image_angle, ads ? 180 : 0);
        EXPECT_DOUBLE_EQ(ptr->start_x, w.dm()->x);

        // The welder held up at the top right: its top limit is 185 px under a top-left banner, else 64.
        ASSERT_TRUE(w.until_resting(&Welding::welder));
        obj_w_svarka* wl = w.welder();
        w.g.press(0, wl->x, wl->y);
        w.g.frames(1);
        for (int i = 1; i <= 20; ++i) {
            w.g.move(0, wl->x + 40, wl->y - 40);
            w.g.frames(1);
        }
        EXPECT_DOUBLE_EQ(wl->y, global.view_y + (ads ? 185 : 64));
        EXPECT_DOUBLE_EQ(wl->x, global.view_x2 - 233);
        // Up into the top-left corner: pushed out of the banner's square with ads, at its limits without.
        for (int i = 1; i <= 40; ++i) {
            w.g.move(0, wl->x - 60, wl->y - 20);
            w.g.frames(1);
        }
        // With ads its box stays clear of the banner's square grown by 40; without, it reaches the
        // corner the square would cover.
        const auto sq = get_banner_square(room_id("rm_game_welding"));
        if (ads) {
            const double hw = sprite_get_width(wl->sprite_index) * std::fabs(wl->image_xscale) / 2,
                         hh = sprite_get_height(wl->sprite_index) * std::fabs(wl->image_yscale) / 2;
            EXPECT_TRUE(wl->x - hw > sq[2] + 40 || wl->y - hh > sq[3] + 40)
                << "welder at " << wl->x << "," << wl->y << " square " << sq[0] << "," << sq[1] << ","
                << sq[2] << "," << sq[3];
        } else {
            EXPECT_DOUBLE_EQ(wl->x, global.view_x - 57);
            EXPECT_DOUBLE_EQ(wl->y, global.view_y + 64);
        }
        w.g.release(0, wl->x, wl->y);
        w.g.frames(1);

        // The bulbs' column starts 160 px down under a top-left banner, else 64.
        ASSERT_TRUE(w.weld());
        ASSERT_TRUE(w.grind());
        double top = 1e9;
        for (auto* b : bulbs())
            top = std::min(top, b->start_y);
        EXPECT_DOUBLE_EQ(top, global.view_y + (ads ? 160 : 64));
        EXPECT_EQ(bulbs().front()->start_game_ad, ads);
    }
}

TEST(WeldingHints, TakingOverEachDemoBeforeItStartsEndsItForGood) {
    Welding w(true, {.draw = true});
    ASSERT_TRUE(w.enter("g10_blue_freight_car", 0));
    // The welder grabbed before its demo (4 s): no demo, and the first hint 7 s after letting go.
    ASSERT_TRUE(w.until_resting(&Welding::welder));
    ASSERT_LT(w.g.frame(), 4 * 60);
    obj_w_svarka* wl = w.welder();
    w.g.press(0, wl->x, wl->y);
    w.g.frames(300);
    EXPECT_FALSE(wl->lt_start_hand);
    EXPECT_TRUE(wl->lt_perehvatil);
    EXPECT_EQ(players_named("trains/help/ph_light_tutor_auto_repair_weld"), 0);
    w.g.release(0, wl->x, wl->y);
    const long long let_go = w.g.frame();
    ASSERT_TRUE(w.g.run_until([] { return instance_exists<obj_hand>(); }, 600));
    EXPECT_NEAR(double(w.g.frame() - let_go), 7 * 60, 2);
    EXPECT_FALSE(wl->lt_start_hand);
    ASSERT_TRUE(w.g.run_until([] { return !instance_exists<obj_hand>(); }, 400));

    // The grinder grabbed on its way in, before its demo (2.5 s): no demo hand, no demo voice.
    ASSERT_TRUE(w.weld());
    obj_w_grinder* gr = w.grinder();
    ASSERT_TRUE(gr->tutor);
    w.g.frames(60);
    w.g.press(0, gr->x, gr->y);
    w.g.frames(1);
    ASSERT_TRUE(gr->md);
    w.g.frames(200);
    EXPECT_FALSE(gr->hand_drag_draw);
    EXPECT_TRUE(gr->lt_perehvatil);
    EXPECT_EQ(players_named("trains/help/ph_light_tutor_auto_repair_polish"), 0);
    w.g.release(0, gr->x, gr->y);
    w.g.frames(1);

    // A bulb grabbed before its demo (3 s): no bulb is carried and no hand comes with it.
    ASSERT_TRUE(w.grind());
    const auto b = bulbs();
    ASSERT_EQ(b.size(), 3u);
    w.g.press(0, b[0]->x, b[0]->y);
    w.g.frames(1);
    ASSERT_TRUE(b[0]->md);
    for (int f = 0; f < 240; ++f) {
        w.g.frames(1);
        ASSERT_FALSE(instance_exists<obj_hand>()) << "frame " << f;
    }
    EXPECT_EQ(instance_find<obj_w_helper>()->target_id_bulb, noone);
    for (auto* k : b) {
        EXPECT_TRUE(k->lt_perehvatil);
        EXPECT_FALSE(k->tutor);
    }
    w.g.release(0, b[0]->x, b[0]->y);
    w.g.frames(1);
}
