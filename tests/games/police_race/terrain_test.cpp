// The track's noise, the start layout and the laying of pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/runtime/maths.h"
#include "games/police_race/race_noise.h"
#include "tests/games/police_race/race_fixture.h"

TEST(RaceNoise, KnownValuesInWholeNumbers) {
    for (uint64_t s : {0ull, 1ull, 12345ull, 99999999999ull})
        EXPECT_NEAR(noise(0, s), -0.281791, 1e-6) << s;
    // A product above 2^63: the 64-bit reductions give this, doubles would give -0.519198.
    EXPECT_NEAR(noise(123456789, 99999999999ull), 0.891783, 1e-6);
    const double heights[] = {370.3104, 369.7644, 367.2970, 363.5426};
    for (int g = 0; g < 4; ++g)
        EXPECT_NEAR(track_height(g, 12345), heights[g], 1e-4) << g;
    EXPECT_DOUBLE_EQ(qcurve(0), 0);
    EXPECT_DOUBLE_EQ(qcurve(1), 1);
    EXPECT_DOUBLE_EQ(qcurve(0.5), 0.5);
    for (uint64_t g = 0; g < 2000; ++g) {
        double h = track_height(g, 987654321);
        ASSERT_GE(h, 5);
        ASSERT_LE(h, 575);
    }
}

TEST(RaceStart, LayoutOfTheFirstFrame) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    auto* c = r.ctrl();
    EXPECT_EQ(c->seed, 12345u);
    for (int n = -36; n <= -1; ++n) {
        auto* p = race_piece(n);
        ASSERT_NE(p, nullptr) << n;
        EXPECT_DOUBLE_EQ(p->x, -5376 + 192.0 * (n + 36));
        EXPECT_NEAR(p->y, 370.3104, 1e-4);
        EXPECT_NEAR(p->nx, 370.3104, 1e-4);
        EXPECT_FALSE(p->flat);
    }
    EXPECT_DOUBLE_EQ(race_piece(-1)->x, 1344);
    auto* p0 = race_piece(0);
    ASSERT_NE(p0, nullptr);
    EXPECT_DOUBLE_EQ(p0->x, 1536);
    EXPECT_NEAR(p0->dy[0], 370.3104, 1e-4);
    EXPECT_NEAR(p0->dy[1], 369.7644, 1e-4);
    EXPECT_NEAR(p0->nx, 367.2970, 1e-4);
    EXPECT_DOUBLE_EQ(race_piece(1)->dy[0], p0->nx);
    EXPECT_NEAR(p0->shifty, -dsin(p0->image_angle), 1e-12);
    EXPECT_EQ(c->count_ground, 10);
    EXPECT_EQ(c->gx, 20u);
    // Each piece ends where the next begins.
    for (int n = -36; n < 9; ++n)
        EXPECT_DOUBLE_EQ(race_piece(n)->nx, race_piece(n + 1)->dy[0]) << n;
    // Two segments per piece, 36 px below the strip, numbered 2n and 2n + 1.
    int segs = 0;
    with<obj_g14_road_c>([&](obj_g14_road_c& s) {
        ++segs;
        if (s.numb == 0) {
            EXPECT_DOUBLE_EQ(s.x, 1536);
            EXPECT_NEAR(s.y, 36 + 370.3104, 1e-4);
            EXPECT_NEAR(s.pr, 36 + 369.7644, 1e-4);
        }
    });
    EXPECT_EQ(segs, 2 * 46);
    EXPECT_EQ(c->depth_road, -7);
    EXPECT_EQ(race_piece(0)->depth, -7);
}

TEST(RaceStart, CarStartsAboveTheRoad) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    // The creation frame placed it; the physics of that frame has not moved it yet.
    auto* car = r.car();
    ASSERT_NE(car, nullptr);
    EXPECT_DOUBLE_EQ(car->xstart, 256);
    EXPECT_NEAR(car->ystart, 270.3104, 1e-4);
    EXPECT_EQ(car->depth, -14);
    EXPECT_NEAR(physics_mass(*car), 1.4, 1e-5);
    for (int j : {car->frontWheel_j, car->backWheel_j, car->afrontWheel_j, car->abackWheel_j})
        EXPECT_TRUE(physics_joint_exists(j));
    EXPECT_FALSE(physics_joint_motor_enabled(car->frontWheel_j));
    EXPECT_TRUE(physics_joint_motor_enabled(car->backWheel_j));
    EXPECT_FALSE(physics_joint_motor_enabled(car->afrontWheel_j));
    EXPECT_TRUE(physics_joint_motor_enabled(car->abackWheel_j));
    EXPECT_DOUBLE_EQ(physics_joint_motor_speed(car->backWheel_j), 20);
    EXPECT_DOUBLE_EQ(physics_joint_motor_speed(car->abackWheel_j), -20);
    // It lands on the road and drives off to the right.
    r.g.frames(120);
    EXPECT_TRUE(car->grounded);
    EXPECT_GT(car->x, 600);
}
