// The chase as a child sees it: robbers come and run, the car catches them by itself, stars fill
// the level bar, a full bar leads to the station and the next level.
#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_actors.h"
#include "tests/games/police_race/race_fixture.h"

namespace {
// Frames until the bar's level reaches lvl and the car has started the level after it.
bool until_level(Race& r, int lvl, int limit) {
    return r.g.run_until(
        [&] {
            auto* b = race_bar();
            return b && b->lvl_cur >= lvl && !r.car()->stop && !r.car()->to_house &&
                   instance_exists<obj_g14_bankomat>();
        },
        limit);
}
} // namespace

TEST(RaceChase, LevelsOneAndTwoThroughTheStation) {
    Race r;
    ASSERT_TRUE(r.enter(12345, true));
    auto* bar = race_bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->prog_max, 2);
    auto* first = instance_find<obj_g14_robber>();
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->x, 1400, 1);
    EXPECT_EQ(first->robber_lvl, 1) << "level 1 brings level 1 robbers only";
    EXPECT_DOUBLE_EQ(first->normal_speed, 6);

    // The robber waits at the ATM beyond the view, then robs it and runs.
    r.g.frames(5);
    EXPECT_EQ(first->state, 0);
    EXPECT_DOUBLE_EQ(first->image_speed, 0);
    ASSERT_TRUE(r.g.run_until([&] { return first->state == 1; }, 600));
    EXPECT_TRUE(r.car()->robber_finded);
    EXPECT_DOUBLE_EQ(first->mspeed, 9) << "the start burst";

    // Caught by the car alone: handcuffs, the pull into the window, a star to the bar.
    ASSERT_TRUE(r.g.run_until([] { return instance_exists<obj_g14_handcuffs>(); }, 600));
    ASSERT_TRUE(r.g.run_until([] { return instance_exists<obj_g14_star>(); }, 200));
    int star_frames = 0;
    ASSERT_TRUE(r.g.run_until(
        [&] {
            ++star_frames;
            return !instance_exists<obj_g14_star>();
        },
        200));
    EXPECT_NEAR(star_frames, 49, 4);
    EXPECT_EQ(bar->prog_cur, 1);
    EXPECT_DOUBLE_EQ(bar->perc_need, 0.5);
    // That star brought the next robber out of a manhole ahead of the view.
    auto* next = instance_find<obj_g14_robber>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->luke, noone);
    EXPECT_GT(next->x, view0().x + view0().w);

    // The second catch fills the bar: the station is laid ahead and the car halts there.
    ASSERT_TRUE(r.g.run_until([] { return instance_exists<obj_g14_house>(); }, 1500));
    EXPECT_TRUE(r.car()->to_house);
    EXPECT_FALSE(r.ctrl()->house_stop);
    ASSERT_TRUE(r.g.run_until([&] { return r.car()->stop; }, 600));
    EXPECT_EQ(bar->lvl_cur, 2);
    EXPECT_EQ(bar->prog_max, 4);
    EXPECT_EQ(r.car()->catched_lst.size(), 2u);
    // The caught robbers fly into the station, then the next level starts 1400 px ahead.
    ASSERT_TRUE(r.g.run_until(
        [] {
            bool flying = false;
            with<obj_g14_robber>([&](obj_g14_robber& rb) { flying = flying || rb.state == 7; });
            return flying;
        },
        200));
    const double car_x = r.car()->x;
    ASSERT_TRUE(until_level(r, 2, 600));
    EXPECT_TRUE(r.car()->catched_lst.empty());
    EXPECT_DOUBLE_EQ(bar->perc_cur, 0) << "drained at the station";
    auto* atm_robber = instance_find<obj_g14_robber>();
    ASSERT_NE(atm_robber, nullptr);
    EXPECT_TRUE(atm_robber->first_start);
    EXPECT_NEAR(atm_robber->x, car_x + 1400, 200);

    // Level 2 takes four catches.
    ASSERT_TRUE(r.g.run_until([&] { return bar->lvl_cur == 3; }, 4000));
    ASSERT_TRUE(r.g.run_until([&] { return r.car()->stop; }, 1500));
    EXPECT_EQ(r.car()->catched_lst.size(), 4u);
}
