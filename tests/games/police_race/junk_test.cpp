// Junk on the road as a child meets it: lying junk ignores taps, a fence stands at once, a tap
// smashes an obstacle, the car's body bursts one and takes a hit, five hits break the car and the
// repair button mends it by taps or a hold.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/race_sound.h"
#include "shell/obj_help.h"
#include "tests/games/police_race/race_fixture.h"

namespace {
// Frames until the junk is gone (false after the limit).
bool until_gone(Race& r, int id, int limit = 20) {
    return r.g.run_until([&] { return !instance_exists(id); }, limit);
}
// Whether a hint hand points at that instance.
bool hand_on(int id) {
    bool on = false;
    with<obj_help>([&](obj_help& h) { on = on || h.target_obj == id; });
    return on;
}
std::vector<obj_g14_byaka_part*> debris() {
    std::vector<obj_g14_byaka_part*> v;
    with<obj_g14_byaka_part>([&](obj_g14_byaka_part& p) { v.push_back(&p); });
    return v;
}
} // namespace

TEST(RaceJunk, LyingJunkIgnoresTapsAFenceStandsAtOnceAndATapSmashesIt) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    ASSERT_TRUE(r.drive_to(800, 300));
    auto* car = r.car();
    // The junk timer drops a junk on the road ahead: no body, no glow, and a tap does nothing.
    car->byaka_create_counter = 1;
    r.g.frames(1);
    auto* lying = instance_find<obj_g14_byaka>();
    ASSERT_NE(lying, nullptr);
    EXPECT_GT(lying->x, view0().x + view0().w);
    EXPECT_EQ(byaka_parts(lying->type).size(), lying->arr.size());
    EXPECT_GE(car->byaka_create_counter, 4 * 60 - 1) << "4 to 6 s on level 1 with one robber or none";
    EXPECT_LE(car->byaka_create_counter, 6 * 60);
    const int lid = lying->id;
    lying->x = car->x + 300; // into the view, where a child could tap it
    const double lx = lying->x;
    r.g.touch(0, lying->x, lying->y);
    ASSERT_TRUE(instance_exists(lid));
    EXPECT_FALSE(lying->active);
    EXPECT_FALSE(physics_bound(*lying));

    // A fence is dropped as an obstacle: solid on the frame after it is made.
    car->fence_create_counter = 1;
    r.g.frames(1);
    obj_g14_byaka* fence = nullptr;
    with<obj_g14_byaka>([&](obj_g14_byaka& b) {
        if (b.type == "fence") fence = &b;
    });
    ASSERT_NE(fence, nullptr);
    EXPECT_FALSE(physics_bound(*fence));
    EXPECT_GE(car->fence_create_counter, 6 * 60 - 1);
    EXPECT_LE(car->fence_create_counter, 10 * 60);
    r.g.frames(1);
    EXPECT_TRUE(fence->active);
    EXPECT_TRUE(physics_bound(*fence));

    // Tapped (its tap area reaches 100 px round it): four pieces of debris that collide for half
    // a second, and the junk hints end.
    EXPECT_FALSE(r.ctrl()->byaka_help_played);
    const double fy = fence->y;
    fence->x = car->x + 400; // into the view
    physics_set_position(*fence, fence->x, fy);
    const int fid = fence->id;
    r.g.touch(0, fence->x + 80, fy - 80);
    EXPECT_FALSE(instance_exists(fid));
    auto parts = debris();
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_TRUE(r.ctrl()->byaka_help_played);
    for (auto* p : parts)
        EXPECT_TRUE(physics_fixture_exists(p->fix));
    r.g.frames(26); // 2 frames of the touch and 26: 28 of the 30
    for (auto* p : debris())
        EXPECT_TRUE(physics_fixture_exists(p->fix));
    r.g.frames(3);
    for (auto* p : debris())
        EXPECT_FALSE(physics_fixture_exists(p->fix)) << "falls through the road";
    ASSERT_TRUE(r.g.run_until([] { return !instance_exists<obj_g14_byaka_part>(); }, 300)) << "gone below";
    // Junk the car has passed by 1024 px goes with the road.
    ASSERT_TRUE(r.g.run_until([&] { return car->x > lx + 1030; }, 600));
    r.g.frames(1);
    EXPECT_FALSE(instance_exists(lid));
}

TEST(RaceJunk, HitsSlowTheCarABoostTakesOneAndTheFifthBreaksIt) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    ASSERT_TRUE(r.drive_to(1500, 400));
    auto* car = r.car();
    auto* btn = race_repair_button();
    ASSERT_NE(btn, nullptr);
    EXPECT_FALSE(btn->visible) << "made hidden with the car";

    // Boosted: the hit costs the boost only.
    event_user(*car, 3);
    ASSERT_TRUE(car->boosted);
    btn->rep_progress = 0.4;
    ASSERT_TRUE(until_gone(r, r.junk_in_front("box")->id));
    EXPECT_FALSE(car->boosted);
    EXPECT_EQ(btn->brocken_counter, 0);
    EXPECT_FALSE(car->slowed);
    EXPECT_DOUBLE_EQ(btn->rep_progress, 0);
    EXPECT_EQ(debris().size(), 9u);
    for (auto* p : debris())
        EXPECT_GT(p->destroy, 170) << "a hit's debris collides for 3 s";

    // Five quick hits: each slows the car for 0.8 s, the third makes it smoke, the fifth breaks
    // it while the meter is still filling.
    for (int hit = 1; hit <= 5; ++hit) {
        ASSERT_TRUE(until_gone(r, r.junk_in_front("rock")->id)) << "hit " << hit;
        EXPECT_EQ(btn->brocken_counter, hit);
        EXPECT_TRUE(car->slowed);
        EXPECT_GT(car->slow_counter, 40);
        if (hit >= 3) {
            EXPECT_EQ(car->skeleton()->animation(), "idle4");
        }
        EXPECT_EQ(car->brocken, hit == 5);
        r.g.frames(3);
    }
    EXPECT_LT(btn->perc_cur, 1);
    EXPECT_TRUE(btn->visible);
    EXPECT_TRUE(race_playing(car->snd_engine_brocken));
    EXPECT_FALSE(race_playing(car->snd_engine_fast));
    // Broken: the cap stays at 3, a lightning gives no boost and is still used up.
    ASSERT_TRUE(r.g.run_until([&] { return !car->slowed && car->grounded; }, 120));
    r.g.frames(30);
    EXPECT_DOUBLE_EQ(car->max_speed, 3);
    auto* bolt = instance_create<obj_g14_flash>(car->x + 300, car->y - 200, -16);
    r.g.touch(0, bolt->x, bolt->y);
    EXPECT_FALSE(instance_exists<obj_g14_flash>());
    EXPECT_FALSE(car->boosted);
    EXPECT_TRUE(r.ctrl()->flash_help_played);
    // The button's hint returns every 9 s while the car stays broken.
    help_remove();
    ASSERT_TRUE(r.g.run_until([&] { return hand_on(btn->id); }, 130)) << "2 s after the fifth hit";
    help_remove();
    int gap = 0;
    while (!hand_on(btn->id) && gap < 700)
        r.g.frames(1), ++gap;
    EXPECT_NEAR(gap, 540, 1);
}

TEST(RaceJunk, RepairByFiveTapsOrAHoldProgressFadesAndHintsWait) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    ASSERT_TRUE(r.drive_to(800, 300));
    auto* car = r.car();
    auto* btn = race_repair_button();
    // Two hits' damage: the button shows and, 2 s later, its hand.
    btn->brocken_counter = 2;
    ASSERT_TRUE(r.g.run_until([&] { return btn->visible; }, 5));
    int wait = 0;
    while (!hand_on(btn->id) && wait < 200)
        r.g.frames(1), ++wait;
    EXPECT_NEAR(wait, 120, 1);
    EXPECT_NEAR(btn->y, car->y - 150, 30) << "150 px above the car";
    ASSERT_TRUE(r.g.run_until([&] { return btn->perc_cur >= 0.4 - 1e-9; }, 60));
    EXPECT_NEAR(btn->perc_cur, 0.4, 0.01) << "its last step may pass the mark by less than 0.01";

    // A tap gives 0.2, which fades by 0.003 a frame once no input came for 0.4 s; the release
    // brings the hand back after 7 s.
    r.g.touch(0, btn->x, btn->y);
    EXPECT_FALSE(hand_on(btn->id));
    EXPECT_DOUBLE_EQ(btn->rep_progress, 0.2);
    r.g.frames(23);
    EXPECT_DOUBLE_EQ(btn->rep_progress, 0.2);
    r.g.frames(27);
    EXPECT_NEAR(btn->rep_progress, 0.2 - 26 * 0.003, 0.0031);
    wait = 0;
    while (!hand_on(btn->id) && wait < 500)
        r.g.frames(1), ++wait;
    EXPECT_NEAR(wait + 50, 420, 2);

    // Held: 0.2 at the press and 0.2 every 0.4 s, repaired after about 96 frames.
    btn->rep_progress = 0;
    r.g.press(0, btn->x, btn->y);
    int held = 0;
    while (!btn->downgrade && held < 300)
        r.g.frames(1), ++held;
    r.g.release(0, btn->x, btn->y);
    EXPECT_NEAR(held, 96, 2);
    EXPECT_EQ(btn->brocken_counter, 0);
    EXPECT_TRUE(r.ctrl()->repair_help_played);
    ASSERT_TRUE(r.g.run_until([&] { return !btn->visible; }, 30))
        << "the meter drains, then the button hides";
    EXPECT_DOUBLE_EQ(btn->perc_cur, 0);
    EXPECT_DOUBLE_EQ(btn->rep_progress, 0);

    // Five quick taps repair it too.
    btn->brocken_counter = 3;
    ASSERT_TRUE(r.g.run_until([&] { return btn->visible; }, 5));
    for (int t = 0; t < 5 && !btn->downgrade; ++t)
        r.g.touch(0, btn->x, btn->y);
    EXPECT_TRUE(btn->downgrade);
    EXPECT_EQ(btn->brocken_counter, 0);
}

// At the station any damage is mended without taps, and a broken car's engine comes back.
TEST(RaceJunk, TheStationMendsTheCar) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    ASSERT_TRUE(r.drive_to(1500, 400));
    auto* car = r.car();
    auto* btn = race_repair_button();
    for (int hit = 0; hit < 5; ++hit) {
        ASSERT_TRUE(until_gone(r, r.junk_in_front("conus")->id));
        r.g.frames(2);
    }
    ASSERT_TRUE(car->brocken);
    instance_create<obj_g14_house>(car->x + 60, car->y, -6);
    ASSERT_TRUE(r.g.run_until([&] { return car->stop; }, 5));
    EXPECT_FALSE(car->brocken);
    EXPECT_EQ(btn->brocken_counter, 0);
    EXPECT_TRUE(btn->downgrade);
    r.g.frames(2);
    EXPECT_FALSE(race_playing(car->snd_engine_brocken));
}
