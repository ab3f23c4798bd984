// The speed model: the pedal sets the target, the speed eases towards it by 1 % of the difference
// a frame, the train runs in from the left at 6, starts off with a honk and a steam burst, and
// glides forward at top speed.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/trains/ride/ride_fixture.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_horn_handle.h"
#include "trains/assembly_ride/obj_locom_smoke.h"
#include "trains/assembly_ride/obj_train_car_steam.h"
#include "trains/assembly_ride/obj_we_we_locom.h"

namespace {
// The tests give knob places as distances left of this edge: the bar runs from R() - 360, which
// asks for a standstill, to R() - 160.
double R() { return ride_view_right(); }

obj_we_we_locom* cab() { return instance_find<obj_we_we_locom>(); }
} // namespace

TEST(Speed, TheRunInHoldsSixThenThePedalAsksForItsSpeed) {
    Ride r;
    ASSERT_TRUE(r.enter());
    r.g.frames(2);
    obj_vagon* loco = r.car(0);
    EXPECT_EQ(r.ctrl()->max_speed, 25) << "the pedal sets its top speed";
    EXPECT_DOUBLE_EQ(r.pedal()->x, R() - 260);
    const double x0 = loco->x;
    r.g.frames(1);
    EXPECT_DOUBLE_EQ(loco->x, x0 + 10) << "comes in 10 px a frame";
    EXPECT_DOUBLE_EQ(r.ctrl()->need_speed, 6);
    ASSERT_TRUE(r.g.run_until([&] { return loco->x >= 700; }, 200));
    // The run-in must end exactly on 700, not a step past it. Only then does the knob, untouched
    // at R() - 260 since the start, replace the fixed target of 6.
    EXPECT_DOUBLE_EQ(loco->x, 700);
    r.g.frames(2);
    EXPECT_NEAR(r.ctrl()->need_speed, 13.4615, 1e-3);
}

TEST(Speed, PedalPlacesGiveTheirTargetsAndTheSpeedEasesByOnePercent) {
    Ride r;
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.g.run_until([&] { return r.car(0)->x >= 700; }, 300));
    r.g.frames(5);
    struct Case {
        double from_right, need;
    };
    // The target grows by about 0.1346 per pixel from the left end: 100 px give 13.4615, 185 px
    // give 24.9038, and 186 px would give 25.04, so it is held at 25. The places 120 and 420 lie
    // beyond the bar's ends and check that the knob is clamped.
    for (Case c : {Case{360, 0}, Case{260, 13.4615}, Case{175, 24.9038}, Case{174, 25}, Case{160, 25},
                   Case{120, 25}, Case{420, 0}}) {
        r.set_pedal(R() - c.from_right);
        EXPECT_NEAR(r.pedal()->x, std::clamp(R() - c.from_right, R() - 360, R() - 160), 1e-9);
        EXPECT_NEAR(r.ctrl()->need_speed, c.need, 1e-3) << "R - " << c.from_right;
    }
    r.set_pedal(R() - 175);
    for (int i = 0; i < 30; ++i) {
        // Both values are read before the frame runs, as the expected step starts from the old
        // speed: from 10 towards 24.9038 it would reach 10.149.
        const double s = r.ctrl()->speed_move, n = r.ctrl()->need_speed;
        r.g.frames(1);
        EXPECT_NEAR(r.ctrl()->speed_move, s + 0.01 * (n - s), 1e-12);
    }
}

TEST(Speed, AtTopSpeedTheLocomotiveGlidesForwardAndBack) {
    Ride r;
    ASSERT_TRUE(r.enter());
    // Past the first station there is room to reach top speed.
    ASSERT_TRUE(r.serve_station(160));
    obj_vagon* loco = r.car(0);
    Instance* wind = instance_get(loco->wind_anim);
    ASSERT_NE(wind, nullptr);
    EXPECT_EQ(wind->image_alpha, 0);
    // The speed nears 25 without landing on it, so the wait is for 24; from 0, at 1 % of the gap a
    // frame, that takes about 321 frames.
    ASSERT_TRUE(r.g.run_until([&] { return r.ctrl()->speed_move >= 24; }, 600));
    r.g.frames(60);
    EXPECT_GT(loco->x, 740);
    EXPECT_LE(loco->x, 750);
    EXPECT_GT(wind->image_alpha, 0.5);
    EXPECT_EQ(wind->x, loco->x);
    // This place asks for about 8.08, well under the 20 awaited next, so the glide has to be
    // undone and the locomotive has to return to exactly 700.
    r.set_pedal(R() - 300);
    ASSERT_TRUE(r.g.run_until([&] { return r.ctrl()->speed_move < 20; }, 600));
    r.g.frames(120);
    EXPECT_DOUBLE_EQ(loco->x, 700);
    EXPECT_LT(wind->image_alpha, 0.01);
}

TEST(Speed, AStandingTrainPuffsNothingSteamsOnceAndStartsOffWithAHonk) {
    Ride r;
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.g.run_until([&] { return r.car(0)->x >= 700; }, 300));
    EXPECT_GT(instance_number<obj_locom_smoke>(), 0) << "a running train puffs";
    r.set_pedal(R() - 360);
    // Easing towards 0 never quite gets there, so a speed that rounds to 0, below 0.5, counts as
    // standing.
    ASSERT_TRUE(r.g.run_until([&] { return std::round(r.ctrl()->speed_move) == 0; }, 2000));
    r.g.frames(2);
    EXPECT_EQ(instance_number<obj_smoke_loco>(), 1) << "the standstill steam";
    r.g.frames(120);
    EXPECT_EQ(instance_number<obj_smoke_loco>(), 0) << "gone with its animation";
    EXPECT_EQ(instance_number<obj_locom_smoke>(), 0) << "no puff while standing";

    r.set_pedal(R() - 260);
    obj_we_we_locom* driver = cab();
    ASSERT_NE(driver, nullptr);
    // Checked straight after the pedal moves, since the honk and the steam burst are short-lived.
    EXPECT_TRUE(driver->we_we);
    EXPECT_EQ(car_animation(*driver), "character_action_1");
    EXPECT_EQ(driver->image_speed, 2);
    auto* handle = ride_handle();
    EXPECT_GT(handle->alarm[8], 30);
    EXPECT_EQ(instance_number<obj_smoke_loco>(), 1) << "one steam burst to start";
    ASSERT_TRUE(r.g.run_until([&] { return !driver->we_we; }, 60)) << "the start honk is let go";
    ASSERT_TRUE(r.g.run_until([&] { return instance_number<obj_locom_smoke>() > 0; }, 200))
        << "puffing again";
}
