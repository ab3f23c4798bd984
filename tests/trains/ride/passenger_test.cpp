// Passengers on the platform: dropped away from a wagon they go back to their place or to a new
// one, a full wagon refuses them, magnetic mode decides whether a near wagon takes them before the
// finger lifts, and five quick taps take a hat off.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/runtime/maths.h"
#include "engine/skeleton/skeleton_instance.h"
#include "tests/trains/ride/ride_fixture.h"

namespace {
obj_chell* nearest(Ride& r, double x) {
    obj_chell* best = nullptr;
    for (obj_chell* p : r.waiting())
        if (!best || std::fabs(p->x - x) < std::fabs(best->x - x)) best = p;
    return best;
}

// Holds a passenger and moves the finger to (x, y) without lifting it.
void hold_to(Ride& r, obj_chell* p, double x, double y) {
    r.g.press(0, p->x, p->y - 30);
    r.g.frames(1);
    for (int i = 1; i <= 10; ++i) {
        r.g.move(0, p->x + (x - p->x) / (11 - i), p->y - 30 + (y + 30 - p->y) / (11 - i) - 30);
        r.g.frames(1);
    }
}
} // namespace

TEST(Passenger, DroppedAwayFromTheWagonsItGoesBackOrToANewPlace) {
    Ride r;
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.run_to_stop());
    r.g.frames(20);

    // 30 px from where it was picked up: back to that place.
    obj_chell* p = nearest(r, 212);
    const std::array<double, 2> home{p->x, p->y};
    r.drag(p, p->x + 30, p->y - 30, 6);
    EXPECT_FALSE(p->md);
    EXPECT_EQ(p->start_p, home);
    ASSERT_TRUE(r.g.run_until([&] { return !p->moving(); }, 30));
    EXPECT_EQ(p->x, home[0]);
    EXPECT_EQ(p->y, home[1]);

    // 200 px away at y 300: stays at that x, on the platform at a random height.
    p = nearest(r, 592);
    const double x0 = p->x;
    r.drag(p, x0 + 200, 270);
    EXPECT_NEAR(p->x, x0 + 200, 0.01);
    EXPECT_NEAR(p->y, 300 + 30, 0.01) << "dropped at 300, a frame into its walk down";
    EXPECT_NEAR(p->start_p[0], x0 + 200, 0.01);
    EXPECT_GE(p->start_p[1], 420);
    EXPECT_LE(p->start_p[1], 475);
    EXPECT_TRUE(p->moving());
    ASSERT_TRUE(r.g.run_until([&] { return !p->moving(); }, 30));
    EXPECT_EQ(p->x, p->start_p[0]);
    EXPECT_EQ(p->y, p->start_p[1]);
    EXPECT_EQ(r.ctrl()->active_chell, noone);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(r.ctrl()->ds_cleliki[static_cast<size_t>(s)], seat_free_record);
}

TEST(Passenger, AFullWagonRefusesAndTheLeftSeatFillsFirst) {
    Ride r;
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.run_to_stop());
    r.g.frames(20);
    obj_vagon* w1 = r.car(1);
    for (int i = 0; i < 2; ++i) {
        obj_chell* p = r.waiting().front();
        const int id = p->id, sk = p->my_sk;
        r.drag(p, w1->x, w1->y);
        EXPECT_EQ(r.ctrl()->ds_cleliki[static_cast<size_t>(i)][1], sk) << "seat " << i;
        ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(id); }, 200));
    }
    obj_chell* p = r.waiting().front();
    const std::array<double, 2> home{p->x, p->y};
    r.drag(p, w1->x, w1->y);
    EXPECT_EQ(p->type, "def");
    ASSERT_TRUE(r.g.run_until([&] { return !p->moving(); }, 60));
    EXPECT_EQ(p->x, home[0]) << "walked back to where it was picked up";
    EXPECT_EQ(p->y, home[1]);
    EXPECT_EQ(r.ctrl()->ds_cleliki[2], seat_free_record);
}

TEST(Passenger, WithoutMagneticModeItBoardsOnlyWhenTheFingerLifts) {
    Ride r(0, {.os = "windows", .draw = false});
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.run_to_stop());
    r.g.frames(20);
    r.g.key('M');
    r.g.frames(1);
    ASSERT_FALSE(r.ctrl()->magnetic_mode) << "the developers' key";
    obj_vagon* w2 = r.car(2);
    obj_chell* p = nearest(r, 212);
    hold_to(r, p, w2->x, w2->y);
    r.g.frames(5);
    EXPECT_TRUE(p->md);
    EXPECT_LT(point_distance(p->x, p->y, w2->x, w2->y), 60);
    EXPECT_EQ(p->can_drop, w2->id);
    EXPECT_EQ(r.ctrl()->ds_cleliki[2], seat_free_record) << "not yet";
    r.g.release(0, p->x, p->y - 30);
    r.g.frames(1);
    EXPECT_NE(r.ctrl()->ds_cleliki[2], seat_free_record);
}

TEST(Passenger, FiveQuickTapsTakeTheHatOffFiveSlowOnesDoNot) {
    Ride r;
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.run_to_stop());
    r.g.frames(20);
    auto hat_alpha = [](obj_chell* p) {
        int c = 0;
        double a = -1;
        p->skeleton()->slot_colour("hat", c, a);
        return a;
    };
    obj_chell* slow = nearest(r, 212);
    for (int i = 0; i < 5; ++i) {
        r.g.touch(0, slow->x, slow->y - 30);
        r.g.frames(4);
    }
    EXPECT_FALSE(slow->bol);
    EXPECT_EQ(hat_alpha(slow), 1);
    obj_chell* quick = nearest(r, 592);
    for (int i = 0; i < 4; ++i)
        r.g.touch(0, quick->x, quick->y - 30);
    EXPECT_FALSE(quick->bol);
    r.g.touch(0, quick->x, quick->y - 30);
    EXPECT_TRUE(quick->bol);
    EXPECT_EQ(hat_alpha(quick), 0);
    // A tap that does not move a passenger is the child's first try: saved once.
    EXPECT_EQ(read_json(r.g.save("userdata.json"))["mg_try_first"], 1);
}

TEST(Passenger, NoPickUpWhileTheTrainMoves) {
    Ride r;
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.g.run_until([&] { return !r.waiting().empty() && r.waiting().front()->x < 900; }, 3000));
    ASSERT_GT(std::round(r.ctrl()->speed_move), 0);
    obj_chell* p = r.waiting().front();
    r.g.press(0, p->x, p->y - 30);
    r.g.frames(1);
    EXPECT_FALSE(p->md);
    r.g.release(0, p->x, p->y - 30);
    r.g.frames(1);
}
