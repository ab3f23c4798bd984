// The rope bridge and the elevated platform as the timers bring them, and the car over them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "games/police_race/obj_g14_bridge.h"
#include "games/police_race/obj_g14_platform.h"
#include "tests/games/police_race/race_fixture.h"

namespace {
// The generator's state just before the frame that laid a section.
struct Before {
    // The field names follow the controller's: x is where the next piece would start, rv the
    // height the road has reached, count the number the next piece would take.
    double x = 0, rv = 0;
    int count = 0;
};
// Drives the race until a T exists. The check samples the controller each time it finds no T, so b
// ends with the last state before the section was laid. If a T already stands at the first check,
// b is left as it came in.
template <class T> bool until_laid(Race& r, Before& b, int limit) {
    return r.g.run_until(
        [&] {
            // Must come before the sampling, or b would take the values from after the laying,
            // which have already moved past the section.
            if (instance_exists<T>()) return true;
            b = {r.ctrl()->next_x(), r.ctrl()->rv, r.ctrl()->count_ground};
            return false;
        },
        limit);
}
// The race entered and driven until the platform timer's section is laid.
bool until_platform(Race& r, Before& b) { return r.enter(12345) && until_laid<obj_g14_platform>(r, b, 3000); }
// Gathers the platform pieces of one type in the order the instances are visited; the tests below
// index the result by that order. The pointers are borrowed and hold only while the instances
// live.
std::vector<obj_g14_platform*> pieces(const std::string& type) {
    std::vector<obj_g14_platform*> v;
    with<obj_g14_platform>([&](obj_g14_platform& p) {
        if (p.type == type) v.push_back(&p);
    });
    return v;
}
} // namespace

TEST(RaceBridge, LaidAcrossAGapAndDriven) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    auto* c = r.ctrl();
    Before b;
    ASSERT_TRUE(until_laid<obj_g14_bridge>(r, b, 3000));
    // Heights grow downwards, so the posts hang 30 px below the point where the road stopped and
    // the planks another 20 px below that.
    const double X = b.x, Y = b.rv + 30;
    int planks = 0;
    with<obj_g14_bridge>([&](obj_g14_bridge& p) {
        if (p.corner) {
            EXPECT_DOUBLE_EQ(p.xstart, p.left ? X - 10 : X + 581);
            EXPECT_DOUBLE_EQ(p.ystart, Y);
            EXPECT_EQ(p.numb, p.left ? -1 : 10);
            // Leaves the callback for this post only; the walk goes on with the next instance, so
            // posts are not counted as planks.
            return;
        }
        ++planks;
        // Plank 0 sits at X - 5 and plank 9 at X + 522.4. Number 10 in the same formula gives X +
        // 581, which is where the right post stands.
        EXPECT_NEAR(p.xstart, X + 58.6 * p.numb - 5, 1e-9) << p.numb;
        EXPECT_DOUBLE_EQ(p.ystart, Y + 20);
        EXPECT_TRUE(physics_bound(p));
    });
    EXPECT_EQ(planks, 10);
    // The 4 are the car's own wheel joints. Eleven joints link twelve bodies in a row: the left
    // post, ten planks and the right post.
    EXPECT_EQ(physics_joint_count() - 4, 11) << "ten planks and the right post joined in a chain";
    // The gap takes three numbers and the piece after it one. Three pieces of 192 px make the 576
    // px that the next piece is offset by.
    EXPECT_EQ(c->count_ground, b.count + 4);
    EXPECT_FALSE(c->bridge);
    auto* after = race_piece(b.count + 3);
    ASSERT_NE(after, nullptr);
    EXPECT_DOUBLE_EQ(after->x, X + 576);
    EXPECT_DOUBLE_EQ(after->dy[0], b.rv) << "the road goes on at the height it stopped";
    for (int n = b.count; n < b.count + 3; ++n)
        EXPECT_EQ(race_piece(n), nullptr) << "the gap keeps its numbers";

    // A request while the planks stand is dropped and asked again 10 s later.
    c->bridge_counter = 1;
    r.g.frames(2);
    EXPECT_FALSE(c->bridge);
    EXPECT_NEAR(c->bridge_counter, 600, 1);
    // Ten planks and two posts: still one bridge, so the dropped request laid nothing.
    EXPECT_EQ(instance_number<obj_g14_bridge>(), 12);

    // The car crosses on the planks.
    bool fell = false;
    ASSERT_TRUE(r.g.run_until(
        [&] {
            auto* car = r.car();
            // Latched during the crossing, since a car that fell could be back at road height by
            // the end. Y + 120 is 150 px below the road's height, which leaves room for the planks
            // to sag.
            if (car->x > X && car->x < X + 576 && car->y > Y + 120) fell = true;
            return car->x > X + 700;
        },
        1000));
    EXPECT_FALSE(fell);
}

TEST(RacePlatform, LayoutAndTheDriveOverIt) {
    Race r;
    Before b;
    ASSERT_TRUE(until_platform(r, b));
    auto* c = r.ctrl();
    const double X = b.x, h = b.rv;
    EXPECT_EQ(c->count_ground, b.count + 17);
    // Unlike the bridge, the platform has road beneath it: every number is filled by a flat piece
    // at the height where the road stopped.
    for (int n = b.count; n < b.count + 17; ++n) {
        auto* p = race_piece(n);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->flat);
        EXPECT_DOUBLE_EQ(p->dy[0], h);
    }
    EXPECT_FALSE(c->platform);
    EXPECT_FALSE(c->platform_end);
    struct At {
        double x, y;
        bool left;
    };
    // Offsets from X and h. The ramps climb 78 px at a time and the right half mirrors the left
    // about 1536: 92 + 2980 and 1244 + 1828 both give 3072.
    const At ramps[] = {{92, -9, true},      {276, -87, true},    {460, -165, true},  {1244, -243, true},
                        {1828, -243, false}, {2612, -165, false}, {2796, -87, false}, {2980, -9, false}};
    auto rs = pieces("ramp");
    ASSERT_EQ(rs.size(), 8u);
    for (size_t i = 0; i < rs.size(); ++i) {
        EXPECT_DOUBLE_EQ(rs[i]->xstart, X + ramps[i].x) << i;
        EXPECT_DOUBLE_EQ(rs[i]->ystart, h + ramps[i].y) << i;
        EXPECT_EQ(rs[i]->left, ramps[i].left) << i;
        // The two innermost ramps face each other across the gap, and they alone start out
        // checked.
        EXPECT_EQ(rs[i]->jump_ramp, i == 3 || i == 4);
        EXPECT_EQ(rs[i]->checked, i == 3 || i == 4);
        EXPECT_EQ(rs[i]->last_platform, i == 7);
        EXPECT_DOUBLE_EQ(rs[i]->image_angle, ramps[i].left ? 23 : -23);
    }
    auto decks = pieces("platform");
    ASSERT_EQ(decks.size(), 6u);
    const double deck_x[] = {648, 848, 1048, 2024, 2224, 2424};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(decks[i]->x, X + deck_x[i]);
        EXPECT_DOUBLE_EQ(decks[i]->y, h - 204);
    }
    auto trig = pieces("trigger");
    ASSERT_EQ(trig.size(), 1u);
    // The trigger stands on the mirror axis, midway between the two jump ramps.
    EXPECT_DOUBLE_EQ(trig[0]->x, X + 1536);
    EXPECT_DOUBLE_EQ(trig[0]->y, h - 143);
    // Pillars: one under each ramp but the lowest, two under each deck.
    std::map<double, std::vector<obj_g14_platform*>> stacks;
    // Keyed by the offset from X, so a lookup with a literal needs the exact value. Absence is
    // tested with count, because indexing would insert an empty stack.
    for (auto* p : pieces("pillar"))
        stacks[p->x - X].push_back(p);
    EXPECT_EQ(stacks.count(92), 0u);
    EXPECT_EQ(stacks.count(2980), 0u);
    ASSERT_EQ(stacks[276].size(), 1u);
    // The ramp at 460 is 78 px higher than this one and its share is 0.39 larger, which is 200 px
    // for a full pillar. That is also the distance between the two pillars under a deck, 322 -
    // 122.
    EXPECT_DOUBLE_EQ(stacks[276][0]->draw_prc, 0.575);
    EXPECT_EQ(stacks[276][0]->top_type, "left");
    EXPECT_DOUBLE_EQ(stacks[460][0]->draw_prc, 0.965);
    EXPECT_EQ(stacks[2612][0]->top_type, "right");
    ASSERT_EQ(stacks[648].size(), 2u);
    EXPECT_DOUBLE_EQ(stacks[648][0]->y, h - 204 + 122);
    EXPECT_TRUE(stacks[648][0]->draw_top);
    EXPECT_EQ(stacks[648][0]->top_type, "flat");
    EXPECT_DOUBLE_EQ(stacks[648][0]->draw_prc, 1);
    EXPECT_DOUBLE_EQ(stacks[648][1]->y, h - 204 + 322);
    EXPECT_FALSE(stacks[648][1]->draw_top);
    EXPECT_NEAR(stacks[648][1]->draw_prc, 0.16, 1e-12);

    // Driven on its motor: up, across or into the gap, and past the last ramp.
    ASSERT_TRUE(r.drive_to(X + 300, 1000));
    EXPECT_TRUE(c->on_platform);
    // Sampled while the car is already on the platform, so any later change would be a timer that
    // kept running.
    const double bridge_at = c->bridge_counter;
    r.g.frames(5);
    EXPECT_DOUBLE_EQ(c->bridge_counter, bridge_at) << "the timers stand still on the platform";
    ASSERT_TRUE(r.drive_to(X + 2980, 900));
    EXPECT_FALSE(c->platform_end) << "the last ramp sees the car on the next frame";
    r.g.frames(1);
    EXPECT_TRUE(c->platform_end);
    EXPECT_FALSE(c->on_platform);
}

TEST(RacePlatform, AStalledCarDropsTheWholeStructure) {
    Race r;
    Before b;
    ASSERT_TRUE(until_platform(r, b));
    auto* c = r.ctrl();
    const double X = b.x, h = b.rv;
    // The engine goes quiet on the first deck; the car rolls to a stop there.
    ASSERT_TRUE(r.drive_to(X + 560, 1000));
    auto* car = r.car();
    // These two joints are the car's only driven ones, so with both off nothing pushes it up to
    // the jump.
    physics_joint_enable_motor(car->backWheel_j, false);
    physics_joint_enable_motor(car->abackWheel_j, false);
    ASSERT_TRUE(
        r.g.run_until([] { return !pieces("platform").empty() && pieces("platform")[0]->deactivate; }, 600));
    // The third deck is centred at 1048 and decks are 200 px apart, so 1148 is the end of the left
    // half.
    EXPECT_LT(car->x, X + 1148) << "dropped on the first deck, not at the gap";
    int solid = 0;
    // Walks the pieces on both sides of the gap: the far half must drop too, although the car
    // never reached it.
    with<obj_g14_platform>([&](obj_g14_platform& p) {
        EXPECT_TRUE(p.deactivate);
        EXPECT_TRUE(p.checked);
        if (physics_fixture_exists(p.fix_grnd_id)) ++solid;
    });
    EXPECT_EQ(solid, 0);
    EXPECT_FALSE(c->on_platform);
    // Being grounded is not enough, as a car resting on the deck is grounded too; the height shows
    // it is on the road.
    ASSERT_TRUE(r.g.run_until([&] { return car->grounded && car->y > h; }, 300)) << "fell to the road below";
    physics_joint_enable_motor(car->backWheel_j, true);
    physics_joint_enable_motor(car->abackWheel_j, true);
    // The collapse does not end the section. The end still waits for the car to pass the last
    // ramp's place, which is why the motors are switched back on.
    EXPECT_FALSE(c->platform_end);
    ASSERT_TRUE(r.drive_to(X + 2980, 900));
    EXPECT_FALSE(c->platform_end) << "the last ramp sees the car on the next frame";
    r.g.frames(1);
    EXPECT_TRUE(c->platform_end);
}
