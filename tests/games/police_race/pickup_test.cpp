// Springboards and lightnings: where the car's timers place them, what a tap does, the boosts
// they give by the car's damage, and the race under a long run of random taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/audio/audio_system.h"
#include "engine/physics/physics.h"
#include "engine/runtime/particles.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_bridge.h"
#include "tests/games/police_race/race_fixture.h"

namespace {
double speed(Race& r) {
    double vx = 0, vy = 0;
    physics_get_speed(*r.car(), vx, vy);
    return std::hypot(vx, vy);
}
// The top speed over some frames.
double top_speed(Race& r, int frames) {
    double top = 0;
    for (int f = 0; f < frames; ++f) {
        r.g.frames(1);
        top = std::max(top, speed(r));
    }
    return top;
}
obj_g14_tramp* tramp_at(double x, double y) {
    auto* t = instance_create<obj_g14_tramp>(x, y, -10);
    return instance_exists(t->id) ? t : nullptr;
}
// A tap on the springboard's board, which lies just above its origin.
void tap_tramp(Race& r, const obj_g14_tramp& t) { r.g.touch(0, t.x, t.y - 12); }
} // namespace

TEST(RacePickups, TimersBringLightningsSpringboardsAndJunkInTurn) {
    Race r;
    ASSERT_TRUE(r.enter(12345, true));
    auto* car = r.car();
    ASSERT_TRUE(r.g.run_until([&] { return car->robber_finded; }, 600));
    int f = 0;
    while (!instance_exists<obj_g14_flash>() && f < 30)
        r.g.frames(1), ++f;
    EXPECT_NEAR(f, 10, 1) << "the first lightning, 10 frames into the first pursuit";
    auto* bolt = instance_find<obj_g14_flash>();
    ASSERT_NE(bolt, nullptr);
    EXPECT_GT(bolt->x, view0().x + view0().w);

    // Each expiry of the robber timer puts the next lightning 3 s and springboard 2 s later.
    const double fl = car->flash_create_counter, tr = car->tramp_create_counter;
    car->robber_create_counter = 1;
    r.g.frames(1);
    EXPECT_NEAR(car->flash_create_counter, fl + 180 - 1, 1e-9);
    EXPECT_GE(car->tramp_create_counter, tr + 120 - 1) << "it stands still while a tunnel is laid";
    EXPECT_LE(car->tramp_create_counter, tr + 120);

    // With four robbers the robber timer does nothing, and junk comes four times as often.
    while (instance_number<obj_g14_robber>() < 4)
        instance_create<obj_g14_robber>(car->x + 2500, car->y, -16);
    const int lukes = instance_number<obj_g14_luke>();
    car->robber_create_counter = 1;
    car->byaka_create_counter = 1;
    r.g.frames(1);
    EXPECT_EQ(instance_number<obj_g14_robber>(), 4);
    EXPECT_EQ(instance_number<obj_g14_luke>(), lukes);
    EXPECT_GE(car->byaka_create_counter, 60 - 1);
    EXPECT_LE(car->byaka_create_counter, 90);

    // Past the tunnel, the springboard timer finds a gentle piece ahead and delays the next robber
    // by 2 s.
    ASSERT_TRUE(
        r.g.run_until([&] { return r.ctrl()->tonel_left <= 0 && !car->in_tonel && !car->to_house; }, 3000));
    instance_destroy_all<obj_g14_tramp>();
    const double rob = car->robber_create_counter;
    car->tramp_create_counter = 1;
    r.g.frames(1);
    auto* t = instance_find<obj_g14_tramp>();
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->x, car->x + 200);
    EXPECT_NEAR(car->robber_create_counter, rob + 120 - 1, 1e-9);
    EXPECT_GE(car->tramp_create_counter, 8 * 60);
}

TEST(RacePickups, JunkGoesToARobberByItsSpeed) {
    struct Case {
        double mspeed, normal;
        int assigned; // of the 101 draws 0..100
    };
    for (Case c : {Case{6, 6, 91}, Case{9, 6, 77}, Case{9.9, 6.6, 77}}) {
        int n = 0;
        for (int draw = 0; draw <= 100; ++draw)
            n += draw >= robber_junk_threshold(c.mspeed, c.normal) ? 1 : 0;
        EXPECT_EQ(n, c.assigned) << c.mspeed << " of " << c.normal;
    }
}

// A robber that reaches its junk kicks it up behind it, where it becomes an obstacle.
TEST(RacePickups, ARobberKicksItsJunkUp) {
    Race r;
    ASSERT_TRUE(r.enter(12345, true));
    const int rid = instance_find<obj_g14_robber>()->id;
    auto rob = [&] { return instance_get_as<obj_g14_robber>(rid); };
    ASSERT_TRUE(r.g.run_until([&] { return rob() && rob()->state == 1; }, 600));
    auto* made = instance_create<obj_g14_byaka>(rob()->x + 150, rob()->y, -17);
    made->type = "trash";
    event_user(*made, 0);
    const int jid = made->id;
    const double lie_y = made->y;
    auto junk = [&] { return instance_get_as<obj_g14_byaka>(jid); };
    rob()->byaka = jid;
    ASSERT_TRUE(r.g.run_until([&] { return rob() && rob()->state == 4; }, 60));
    EXPECT_EQ(rob()->skeleton()->animation(), "oborot");
    ASSERT_TRUE(r.g.run_until([&] { return junk() && junk()->move; }, 30));
    EXPECT_NEAR(junk()->need_y, lie_y - 60, 1e-9);
    EXPECT_DOUBLE_EQ(junk()->depth, r.ctrl()->depth_robber + 1);
    ASSERT_TRUE(r.g.run_until([&] { return junk() && junk()->active; }, 15));
    EXPECT_TRUE(physics_bound(*junk()));
    EXPECT_TRUE(junk()->mt_enable);
    ASSERT_TRUE(r.g.run_until([&] { return !rob() || rob()->state == 1; }, 120));
    ASSERT_NE(rob(), nullptr);
    EXPECT_EQ(rob()->state, 1) << "runs on after the kick";
}

TEST(RacePickups, SpringboardPlacementTapsAndLowering) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    ASSERT_TRUE(r.drive_to(800, 300));
    auto* car = r.car();
    instance_destroy_all<obj_g14_tramp>();
    const double y = car->y;
    // Not placed: under 100 px ahead of the car, near a manhole even 100 px on, near a bridge.
    EXPECT_EQ(tramp_at(car->x + 50, y), nullptr);
    auto* l = instance_create<obj_g14_luke>(car->x + 1600, y + 50, -12);
    EXPECT_EQ(tramp_at(l->x + 20, l->y), nullptr);
    instance_destroy(l);
    auto* plank = instance_create<obj_g14_bridge>(car->x + 2400, y, -12);
    EXPECT_EQ(tramp_at(car->x + 2700, y), nullptr);
    instance_destroy(plank);
    r.g.frames(1);
    // A second springboard within 300 px takes the place of the first.
    auto* a = tramp_at(car->x + 700, y);
    ASSERT_NE(a, nullptr);
    const int aid = a->id;
    auto* b = tramp_at(car->x + 900, y);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(instance_exists(aid));

    // Tapped while far enough ahead and pursuing: raised with its ramp, the hint used up.
    tap_tramp(r, *b);
    EXPECT_TRUE(b->active);
    EXPECT_TRUE(physics_bound(*b));
    EXPECT_TRUE(r.ctrl()->tramp_help_played);
    // The pursuit pauses: it lowers, loses its ramp, and still counts as raised.
    car->robber_finded = false;
    r.g.frames(1);
    EXPECT_TRUE(b->active);
    EXPECT_FALSE(physics_bound(*b));
    car->robber_finded = true;
    tap_tramp(r, *b);
    EXPECT_FALSE(physics_bound(*b)) << "a lowered springboard is not raised again";

    // 150 px or less ahead: the tap leaves it flat.
    instance_destroy(b);
    r.g.frames(1);
    auto* near = tramp_at(car->x + 140, y);
    ASSERT_NE(near, nullptr);
    const int nid = near->id;
    r.g.touch(0, near->x, near->y - 12);
    auto* n = instance_get_as<obj_g14_tramp>(nid);
    ASSERT_NE(n, nullptr) << "still on the road, behind or just ahead of the car";
    EXPECT_FALSE(n->active);
    EXPECT_FALSE(physics_bound(*n));
    // Without a pursuit: it rises and lowers again bodiless, and the hint is not marked used.
    instance_destroy_all<obj_g14_tramp>();
    r.g.frames(1);
    r.ctrl()->tramp_help_played = false;
    car->robber_finded = false;
    auto* idle = tramp_at(car->x + 600, y);
    ASSERT_NE(idle, nullptr);
    tap_tramp(r, *idle);
    EXPECT_TRUE(idle->active);
    EXPECT_FALSE(physics_bound(*idle));
    EXPECT_FALSE(r.ctrl()->tramp_help_played);
}

TEST(RacePickups, BoostsByDamageFortyAndTenTenWhenDamaged) {
    {
        // Whole: a raised springboard launches the car to at most 40.
        Race r;
        ASSERT_TRUE(r.enter(12345));
        ASSERT_TRUE(r.drive_to(1200, 400));
        auto* car = r.car();
        instance_destroy_all<obj_g14_tramp>();
        auto* t = tramp_at(car->x + 400, car->y);
        ASSERT_NE(t, nullptr);
        tap_tramp(r, *t);
        ASSERT_TRUE(t->active);
        const double whole = top_speed(r, 60);
        EXPECT_GT(whole, 25);
        EXPECT_LE(whole, 40.5);
    }
    // Fully damaged (five hits' worth, not broken), on the flat start: both boosts give 10.
    Race r;
    ASSERT_TRUE(r.enter(12345));
    auto* car = r.car();
    race_repair_button()->brocken_counter = 5;
    ASSERT_TRUE(r.g.run_until([&] { return car->damage() >= 1 && car->grounded; }, 120));
    EXPECT_FALSE(car->brocken);
    r.g.frames(20);
    event_user(*car, 3);
    ASSERT_TRUE(car->boosted);
    // The boost holds the damaged car at 10 against its motor.
    double bolt = 0;
    for (int f = 0; f < 50; ++f) {
        r.g.frames(1);
        bolt = std::max(bolt, r.car_vx());
    }
    EXPECT_GT(bolt, 7);
    EXPECT_LE(bolt, 11);
    instance_destroy_all<obj_g14_tramp>();
    car->boost_counter = 1;
    r.g.frames(2);
    auto* t2 = tramp_at(car->x + 300, car->y);
    ASSERT_NE(t2, nullptr);
    tap_tramp(r, *t2);
    ASSERT_TRUE(t2->active);
    double top_vx = 0;
    for (int f = 0; f < 60; ++f) {
        r.g.frames(1);
        if (car->tramp_boost) top_vx = std::max(top_vx, r.car_vx());
    }
    EXPECT_GT(top_vx, 0) << "the car reached the springboard";
    EXPECT_LE(top_vx, 11);
}

// A few thousand frames of random taps, holds and drags over the chase keep everything bounded.
TEST(RacePickups, RandomTapsOverTheChaseStayBounded) {
    // RACE_TAP_FRAMES=100000 runs the long form by hand.
    const char* env = std::getenv("RACE_TAP_FRAMES");
    const int frames = env ? std::atoi(env) : 4000;
    Race r;
    ASSERT_TRUE(r.enter(4242, true));
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    const int streams0 = audio_stream_count();
    int max_inst = 0, max_bodies = 0, max_parts = 0, max_junk = 0, max_streams = 0;
    bool down = false;
    for (int f = 0; f < frames; ++f) {
        const View& v = view0();
        double x = v.x + u(rng) * v.w, y = v.y + u(rng) * v.h;
        if (x > v.x + v.w - 140 && y < v.y + 140) y += 140; // the back button would end the race
        if (down && u(rng) < 0.3) {
            r.g.release(0, x, y);
            down = false;
        } else if (!down && u(rng) < 0.4) {
            r.g.press(0, x, y);
            down = true;
        } else if (down) {
            r.g.move(0, x, y);
        }
        r.g.frames(1);
        auto* car = r.car();
        ASSERT_NE(car, nullptr);
        max_inst = std::max(max_inst, int(world().list.size()));
        max_bodies = std::max(max_bodies, physics_body_count());
        max_parts = std::max(max_parts, part_particles_count(car->part_sys));
        max_junk =
            std::max(max_junk, instance_number<obj_g14_byaka>() + instance_number<obj_g14_byaka_part>());
        max_streams = std::max(max_streams, audio_stream_count());
    }
    RecordProperty("instances_max", max_inst);
    RecordProperty("bodies_max", max_bodies);
    RecordProperty("particles_max", max_parts);
    RecordProperty("levels", race_bar()->lvl_cur);
    EXPECT_LT(max_inst, 500);
    EXPECT_LT(max_bodies, 250);
    EXPECT_LE(max_parts, 3 * 5 * 20) << "three emitters of 5 a frame, 20 frames at most";
    EXPECT_LT(max_junk, 120);
    EXPECT_LE(max_streams, streams0 + 4);
}
