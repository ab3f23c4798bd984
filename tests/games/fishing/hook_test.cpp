// The hook's motion: the bounce at the bottom of the view, the reel-back, the swing radius, what
// it hooks, and the pull plan of a catch by its distance from the rod.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/maths.h"

#include "tests/games/fishing/fishing_fixture.h"

namespace {
// Nothing in the water, so the hook goes through untouched.
void clear_water(Fishing& f) {
    for (auto* x : f.all<obj_fish>())
        x->y = -500, x->speedUp = true;
    for (auto* x : f.all<obj_garbige>())
        x->y = -500;
}
} // namespace

TEST(FishingHook, TheBounceReturnsByTheAngleOfTheCast) {
    const std::pair<double, double> cases[] = {{0, 0.52}, {48, 1.0}, {-24, 0.76}};
    for (auto [angle, factor] : cases) {
        Fishing f;
        ASSERT_TRUE(f.enter_swinging());
        clear_water(f);
        auto* h = f.hook();
        h->state = 2;
        h->u_w = true;
        h->image_angle = angle;
        h->x = 450;
        h->y = global.view_y2 - 2;
        h->xstep = 0;
        h->ystep = 16;
        f.g.frames(1);
        EXPECT_NEAR(h->ystep, -16 * factor, 1e-9) << angle;
    }
}

TEST(FishingHook, AnEmptyCastIsReeledBackIn32StepsAndSwingsWiderUpTo130) {
    Fishing f;
    ASSERT_TRUE(f.enter_swinging());
    clear_water(f);
    auto* h = f.hook();
    f.tap();
    ASSERT_TRUE(f.g.run_until([&] { return h->state == 3; }, 300));
    int steps = 0;
    while (h->state == 3 && steps < 100)
        f.g.frames(1), ++steps;
    EXPECT_EQ(steps, 32);
    EXPECT_EQ(h->state, 0);
    const double r = h->distan;
    f.g.frames(5);
    EXPECT_DOUBLE_EQ(h->distan, r > 130 ? r : std::min(130.0, r + 5));
    h->distan = 140;
    f.g.frames(3);
    EXPECT_DOUBLE_EQ(h->distan, 140);
}

TEST(FishingHook, AFishIsTakenBeforeTrashAndAFleeingFishIsPassed) {
    Fishing f;
    ASSERT_TRUE(f.enter_swinging());
    clear_water(f);
    auto* h = f.hook();
    auto* fish = f.all<obj_fish>().front();
    auto* trash = f.all<obj_garbige>().front();
    f.tap();
    ASSERT_TRUE(f.g.run_until([&] { return h->state == 2; }, 120));
    // Both ahead of the point; the fish flees, so nothing is taken and the hook goes on.
    for (Instance* i : {static_cast<Instance*>(fish), static_cast<Instance*>(trash)})
        i->x = h->x + h->xstep, i->y = h->y + h->ystep;
    fish->speedUp = true;
    fish->image_speed = 0; // held in place under the point
    f.g.frames(1);
    EXPECT_EQ(h->fish, noone);
    EXPECT_EQ(h->state, 2);

    Fishing f2;
    ASSERT_TRUE(f2.enter_swinging());
    clear_water(f2);
    auto* h2 = f2.hook();
    auto* fish2 = f2.all<obj_fish>().front();
    auto* trash2 = f2.all<obj_garbige>().front();
    fish2->speedUp = false;
    f2.tap();
    ASSERT_TRUE(f2.g.run_until([&] { return h2->state == 2; }, 120));
    for (Instance* i : {static_cast<Instance*>(fish2), static_cast<Instance*>(trash2)})
        i->x = h2->x + h2->xstep, i->y = h2->y + h2->ystep;
    f2.g.frames(1);
    EXPECT_EQ(h2->state, 4);
    EXPECT_EQ(h2->fish, fish2->id);
    EXPECT_TRUE(fish2->gatcha);
    EXPECT_FALSE(h2->draw_hook);
}

TEST(FishingHook, ThePullPlanFollowsTheDistanceFromTheRod) {
    Fishing f;
    ASSERT_TRUE(f.enter_swinging());
    const double px = f.fisher()->boneU.worldX, py = f.hook()->poply + 40;
    const std::pair<double, int> cases[] = {{20, 3}, {34, 3}, {36, 2}, {249, 2}, {251, 1}, {400, 1}};
    for (auto [d, count] : cases) {
        auto* t = f.all<obj_garbige>().front();
        t->pull = false;
        t->x = px;
        t->y = py + d;
        t->start_pull();
        EXPECT_EQ(t->pullCount, count) << d;
        EXPECT_TRUE(t->pull);
    }
}

TEST(FishingHook, ATapWhileTheCatchComesUpDoesNothingTheSameTapAfterwardsSorts) {
    Fishing f;
    ASSERT_TRUE(f.enter_swinging());
    clear_water(f);
    auto* h = f.hook();
    auto* trash = f.all<obj_garbige>().front();
    f.cast_on(*trash);
    ASSERT_TRUE(f.g.run_until([&] { return h->state == 4; }, 60));
    ASSERT_TRUE(trash->pull);
    f.tap();
    EXPECT_FALSE(trash->bucket);
    EXPECT_EQ(h->state, 4);
    ASSERT_TRUE(f.g.run_until([&] { return !trash->pull && f.fisher()->idle; }, 600));
    f.tap();
    EXPECT_TRUE(trash->bucket);
}

TEST(FishingHook, TheFloatRidesTheWaveWhereTheLineMeetsItAndHangsAboveTheHookInTheAir) {
    Fishing f;
    ASSERT_TRUE(f.enter_swinging());
    clear_water(f);
    auto* h = f.hook();
    auto* c = f.ctrl();
    auto surf = [&](double px) {
        const double i = (px + 208) / 8;
        const size_t a = size_t(std::clamp(std::floor(i), 0.0, 180.0)), b = std::min<size_t>(a + 1, 180);
        return c->wave_arr[a] + (c->wave_arr[b] - c->wave_arr[a]) * (i - std::floor(i));
    };
    int in_air = 0, on_wave = 0;
    // Casts at three points of the swing, each followed until the hook swings again.
    for (int wait : {5, 40, 75}) {
        f.g.frames(wait);
        f.tap();
        for (int fr = 0; fr < 400 && !(h->state == 0 && fr > 20); ++fr) {
            f.g.frames(1);
            const double tx = f.fisher()->boneU.worldX, ty = f.fisher()->boneU.worldY;
            const double ux = lengthdir_x(1, h->image_angle + 90), uy = lengthdir_y(1, h->image_angle + 90);
            if (!h->u_w) {
                // Out of the water: 20 px from the hook, toward the rod tip.
                EXPECT_NEAR(point_distance(h->x, h->y, h->poplx, h->poply), 20, 1e-6);
                EXPECT_NEAR(h->poplx, h->x + 20 * ux, 1e-6);
                EXPECT_LT(point_distance(h->poplx, h->poply, tx, ty), point_distance(h->x, h->y, tx, ty));
                ++in_air;
                continue;
            }
            if (std::fabs(h->lx - tx) < 4) {
                // A line nearly straight down: the float right above the attachment point.
                EXPECT_DOUBLE_EQ(h->poplx, h->lx);
                continue;
            }
            // In the water: on the surface, between the hook and the rod tip, where the line's
            // height meets the surface's to within a pixel's step of the line.
            EXPECT_NEAR(h->poply, surf(h->poplx), 1e-6) << "frame " << fr;
            EXPECT_GE(h->poplx, std::min(h->lx, tx) - 1);
            EXPECT_LE(h->poplx, std::max(h->lx, tx) + 1);
            const double line_y = h->ly + (h->poplx - h->lx) / ux * uy;
            EXPECT_LE(std::fabs(line_y - h->poply), std::fabs(uy / ux) + 2)
                << "frame " << fr << " float " << h->poplx << "," << h->poply << " line " << line_y;
            ++on_wave;
        }
        ASSERT_EQ(h->state, 0);
    }
    EXPECT_GT(in_air, 50);
    EXPECT_GT(on_wave, 30);
}
