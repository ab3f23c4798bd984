// The chase as a child sees it: robbers come and run, the car catches them by itself, stars fill
// the level bar, a full bar leads to the station and the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_actors.h"
#include "shell/obj_inter_transition.h"
#include "tests/games/police_race/race_fixture.h"

namespace {
// Frames until the bar's level reaches lvl and the car has started the level after it.
bool until_level(Race& r, int lvl, int limit) {
    return r.play_until(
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
    ASSERT_TRUE(r.play_until([&] { return first->state == 1; }, 600));
    EXPECT_TRUE(r.car()->robber_finded);
    EXPECT_DOUBLE_EQ(first->mspeed, 9) << "the start burst";

    // Caught by the car alone: handcuffs, the pull into the window, a star to the bar.
    ASSERT_TRUE(r.play_until([] { return instance_exists<obj_g14_handcuffs>(); }, 600));
    ASSERT_TRUE(r.play_until([] { return instance_exists<obj_g14_star>(); }, 200));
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
    ASSERT_TRUE(r.play_until([] { return instance_exists<obj_g14_house>(); }, 1500));
    EXPECT_TRUE(r.car()->to_house);
    EXPECT_FALSE(r.ctrl()->house_stop);
    ASSERT_TRUE(r.play_until([&] { return r.car()->stop; }, 600));
    EXPECT_EQ(bar->lvl_cur, 2);
    EXPECT_EQ(bar->prog_max, 4);
    EXPECT_EQ(r.car()->catched_lst.size(), 2u);
    // The caught robbers fly into the station, then the next level starts 1400 px ahead.
    ASSERT_TRUE(r.play_until(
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

    // Level 2 takes four catches; a fleeing robber the car still reaches is pulled in as well.
    ASSERT_TRUE(r.play_until([&] { return bar->lvl_cur == 3; }, 4000));
    EXPECT_EQ(bar->prog_max, 6);
    ASSERT_TRUE(r.play_until([&] { return r.car()->stop; }, 1500));
    EXPECT_GE(r.car()->catched_lst.size(), 4u);
    EXPECT_LE(r.car()->catched_lst.size(), 5u);
}

TEST(RaceChase, CapRegrowsInThirteenFramesAndCatchesComeHalfASecondApart) {
    Race r;
    ASSERT_TRUE(r.enter(12345, true));
    auto* car = r.car();
    ASSERT_TRUE(r.g.run_until([&] { return car->grounded && car->max_speed == 3; }, 100)) << "waiting";
    ASSERT_TRUE(r.g.run_until([&] { return car->robber_finded; }, 600));
    int grow = 0;
    while (car->max_speed < 10 && grow < 40) {
        r.g.frames(1);
        ++grow;
    }
    EXPECT_EQ(grow, 13);

    // A lightning boost takes the car to about 30 px a frame; the catch ends it. A second robber
    // kept within reach is caught only half a second after the first.
    auto* a = instance_find<obj_g14_robber>();
    ASSERT_NE(a, nullptr);
    ASSERT_FALSE(a->catched);
    const int aid = a->id;
    event_user(*car, 3);
    EXPECT_TRUE(car->boosted);
    double top = 0;
    ASSERT_TRUE(r.g.run_until(
        [&] {
            top = std::max(top, r.car_vx());
            auto* ra = instance_get_as<obj_g14_robber>(aid);
            return !ra || ra->catched;
        },
        300));
    EXPECT_FALSE(car->boosted);
    // The body's damping takes a little off the 30 set each frame.
    EXPECT_GT(top, 26);
    EXPECT_LT(top, 31);
    const long long at_a = r.g.frame();
    auto* b = instance_create<obj_g14_robber>(car->x + 50, car->y, a->depth);
    const int bid = b->id;
    int gap = 0;
    for (; gap < 100; ++gap) {
        auto* rb = instance_get_as<obj_g14_robber>(bid);
        if (!rb || rb->catched) break;
        rb->x = car->x + 50, rb->y = car->y;
        r.g.frames(1);
    }
    EXPECT_NEAR(double(r.g.frame() - at_a), 30, 1);
}

TEST(RaceChase, BarFillsByStepsAndIgnoresAStarOnAFullBar) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    auto* bar = race_bar();
    event_user(*bar, 0);
    EXPECT_DOUBLE_EQ(bar->perc_need, 0.5);
    double last = bar->perc_cur;
    for (int f = 0; f < 40; ++f) {
        r.g.frames(1);
        double step = bar->perc_cur - last;
        last = bar->perc_cur;
        if (step <= 0) break;
        EXPECT_GE(step, 0.01 - 1e-9);
        EXPECT_LE(step, 0.05 + 1e-9);
    }
    EXPECT_GE(bar->perc_cur, 0.5);
    event_user(*bar, 0);
    EXPECT_TRUE(r.car()->to_house);
    EXPECT_TRUE(r.ctrl()->house_stop);
    EXPECT_DOUBLE_EQ(r.ctrl()->bridge_counter, 0);
    event_user(*bar, 0);
    EXPECT_EQ(bar->prog_cur, 2) << "a star on a full bar is ignored";
    ASSERT_TRUE(r.g.run_until([&] { return bar->lvl_cur == 2; }, 60));
    EXPECT_EQ(bar->prog_max, 4);
    EXPECT_EQ(bar->prog_cur, 0);
}

TEST(RaceChase, RobberLevelsFollowTheBar) {
    struct Case {
        int bar, lo, hi;
    };
    for (Case c :
         {Case{1, 1, 1}, Case{2, 1, 2}, Case{4, 1, 3}, Case{7, 2, 4}, Case{8, 3, 4}, Case{20, 3, 4}}) {
        int seen_lo = 9, seen_hi = 0;
        for (int i = 0; i < 200; ++i) {
            int l = robber_level_for(c.bar);
            seen_lo = std::min(seen_lo, l), seen_hi = std::max(seen_hi, l);
        }
        EXPECT_EQ(seen_lo, c.lo) << "bar level " << c.bar;
        EXPECT_EQ(seen_hi, c.hi) << "bar level " << c.bar;
    }
}

// A station reached before the bar has counted the level up still lets the robbers in, and a
// robber asked for while the car stands there does not come.
TEST(RaceChase, AnEarlyStationStillDeliversAndTakesNoNewRobber) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    auto* car = r.car();
    auto* bar = race_bar();
    ASSERT_TRUE(r.drive_to(700, 300));
    car->catched_lst = {1, 1};
    event_user(*bar, 0);
    event_user(*bar, 0);
    ASSERT_EQ(bar->lvl_cur, 1);
    instance_create<obj_g14_house>(car->x + 60, car->y, -6);
    ASSERT_TRUE(r.g.run_until([&] { return car->stop; }, 5));
    EXPECT_EQ(bar->lvl_cur, 1) << "the bar has not counted up yet";
    event_user(*car, 1);
    EXPECT_EQ(instance_number<obj_g14_robber>(), 0);
    ASSERT_TRUE(r.g.run_until([&] { return !car->stop; }, 300));
    EXPECT_TRUE(car->catched_lst.empty());
    EXPECT_TRUE(instance_exists<obj_g14_bankomat>()) << "the next level began";
}

// Every third level begins through the ad transition, and the race goes on where it stood.
TEST(RaceChase, LevelThreeBeginsThroughTheAdAndDrivesOn) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    r.g.platform().ads().answer_inter_load(true);
    r.g.frames(1);
    auto* bar = race_bar();
    for (int lvl = 1; lvl <= 2; ++lvl) {
        auto* car = r.car();
        // Stars as catches send them: after the drain, a few frames apart.
        ASSERT_TRUE(r.g.run_until([&] { return !bar->downgrade; }, 60));
        for (int i = 0; i < 10 && !car->to_house; ++i) {
            event_user(*bar, 0);
            r.g.frames(5);
        }
        ASSERT_TRUE(car->to_house);
        ASSERT_TRUE(r.g.run_until([&] { return car->stop; }, 1500)) << "level " << lvl;
        if (lvl == 2) break;
        ASSERT_TRUE(r.g.run_until([&] { return !car->stop; }, 600));
        EXPECT_FALSE(instance_exists<obj_inter_transition>());
    }
    ASSERT_TRUE(r.g.run_until([] { return instance_exists<obj_inter_transition>(); }, 600));
    EXPECT_EQ(bar->lvl_cur, 3);
    ASSERT_TRUE(r.g.run_until_room(room_id("rm_universal_inter"), 60));
    ASSERT_TRUE(r.g.run_until([&] { return r.g.platform().ads().count("inter_show") == 1; }, 300));
    r.g.platform().ads().answer_inter_closed();
    ASSERT_TRUE(r.g.run_until_room(room_id("rm_g14_race"), 300));
    ASSERT_NE(race_bar(), nullptr);
    EXPECT_EQ(race_bar()->lvl_cur, 3) << "the same race, not a new one";
    EXPECT_TRUE(instance_exists<obj_g14_bankomat>());
    const double x0 = r.car()->x;
    r.g.frames(200);
    EXPECT_GT(r.car()->x, x0 + 300) << "the car drives on";
}

// A long chase keeps its robbers, manholes, stars and instances bounded and keeps levelling up.
TEST(RaceChase, ALongChaseStaysBounded) {
    // RACE_CHASE_FRAMES=100000 runs the long form by hand.
    const char* env = std::getenv("RACE_CHASE_FRAMES");
    const int frames = env ? std::atoi(env) : 3000;
    Race r;
    ASSERT_TRUE(r.enter(777, true));
    int max_robbers = 0, max_luke = 0, max_inst = 0, max_bodies = 0;
    for (int f = 0; f < frames; ++f) {
        if (!r.tap_hazard()) r.g.frames(1);
        max_robbers = std::max(max_robbers, instance_number<obj_g14_robber>());
        max_luke = std::max(max_luke, instance_number<obj_g14_luke>());
        max_inst = std::max(max_inst, int(world().list.size()));
        max_bodies = std::max(max_bodies, physics_body_count());
    }
    RecordProperty("levels", race_bar()->lvl_cur);
    RecordProperty("instances_max", max_inst);
    EXPECT_GE(race_bar()->lvl_cur, 2);
    // At most four on the road, plus the caught ones flying into a station a few frames apart.
    EXPECT_LE(max_robbers, 16);
    EXPECT_LE(max_luke, 8);
    EXPECT_LT(max_inst, 450);
    EXPECT_LT(max_bodies, 200);
}

// A robber left behind the view is replaced by one from a manhole ahead; one far ahead stands.
TEST(RaceChase, ARobberLeftBehindIsReplacedFromAManholeAhead) {
    Race r;
    ASSERT_TRUE(r.enter(12345, true));
    ASSERT_TRUE(r.drive_to(1000, 400));
    auto* car = r.car();
    auto* behind = instance_create<obj_g14_robber>(car->x - 1200, car->y, -16);
    auto* ahead = instance_create<obj_g14_robber>(car->x + 3000, car->y, -16);
    const int bid = behind->id, aid = ahead->id;
    const double ax = ahead->x;
    const int lukes = instance_number<obj_g14_luke>();
    r.g.frames(1);
    EXPECT_FALSE(instance_exists(bid));
    EXPECT_EQ(instance_number<obj_g14_luke>(), lukes + 1);
    auto* a = instance_get_as<obj_g14_robber>(aid);
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->x, ax);
    EXPECT_EQ(a->state, 0);
}
