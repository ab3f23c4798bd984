// The train on the rails: height and tilt from the rails under both wheels, wagons hanging from
// the car ahead, the chimney puffing faster as the wheels turn faster.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/trains/ride/ride_fixture.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/ride_ground.h"

namespace {
double bone_x(Instance& i, const char* bone) {
    double x = 0;
    bone_world_x(i, bone, x);
    return x;
}

// The chimney's period in frames at the present wheel speed: read just after it fired.
int puff_period(Ride& r) {
    obj_vagon* loco = r.car(0);
    r.g.run_until([&] { return loco->alarm[0] == 1; }, 100);
    r.g.frames(1);
    return loco->alarm[0];
}
} // namespace

TEST(TrainCars, CarsRideTheRailsAndHangTogether) {
    Ride r;
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.g.run_until([&] { return r.car(0)->x >= 700; }, 300));
    bool tilted_up = false, tilted_down = false;
    for (int f = 0; f < 900 && !(tilted_up && tilted_down); ++f) {
        r.g.frames(1);
        for (int i = 0; i < 3; ++i) {
            obj_vagon* c = r.car(i);
            // 95 px above the mean rail height under the wheels it stood on (one frame behind).
            const auto hb = vagons_get_ypos(bone_x(*c, "whl_b")), hf = vagons_get_ypos(bone_x(*c, "whl_f"));
            if (!hb || !hf) continue;
            const double a = c->image_angle > 180 ? c->image_angle - 360 : c->image_angle;
            if (*hf < *hb - 20) {
                tilted_up = tilted_up || a > 2;
                EXPECT_GT(a, 0) << "a rail rising to the right tilts the nose up";
            }
            if (*hf > *hb + 20) {
                tilted_down = tilted_down || a < -2;
                EXPECT_LT(a, 0);
            }
            if (std::fabs(*hf - *hb) < 1e-9 && std::fabs(a) < 1e-9) {
                EXPECT_NEAR(c->y, *hb - 95, 0.5);
            }
        }
        // Every wagon's front coupler on the back coupler of the car ahead.
        EXPECT_NEAR(bone_x(*r.car(1), "coup_f"), bone_x(*r.car(0), "coup_b"), 0.5);
        EXPECT_NEAR(bone_x(*r.car(2), "coup_f"), bone_x(*r.car(1), "coup_b"), 0.5);
    }
    EXPECT_TRUE(tilted_up);
    EXPECT_TRUE(tilted_down);
}

TEST(TrainCars, ThePuffsFollowTheWheelSpeed) {
    Ride r;
    ASSERT_TRUE(r.enter());
    // Past the first station: room to reach top speed and to settle at 7.
    ASSERT_TRUE(r.serve_station(160));
    ASSERT_TRUE(r.g.run_until([&] { return std::round(r.ctrl()->speed_move) >= 25; }, 900));
    EXPECT_NEAR(r.car(0)->image_speed, 2.5, 1e-9) << "a 25 px shift turns the wheels at 2.5";
    EXPECT_EQ(puff_period(r), 15) << "four puffs a second";
    r.set_pedal(ride_view_right() - 360 + 7.0 / 35 * 260);
    EXPECT_NEAR(r.ctrl()->need_speed, 7, 1e-9);
    ASSERT_TRUE(r.g.run_until([&] { return std::fabs(r.ctrl()->speed_move - 7) < 0.4; }, 900));
    EXPECT_NEAR(r.car(0)->image_speed, 0.7, 1e-9);
    EXPECT_EQ(puff_period(r), 60) << "one puff a second";
}
