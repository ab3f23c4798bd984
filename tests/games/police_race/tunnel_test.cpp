// The first tunnel: its layout, and the drive over it or through it.
#include <gtest/gtest.h>

#include <set>

#include "games/police_race/obj_g14_tonel.h"
#include "tests/games/police_race/race_fixture.h"

namespace {
// Finds the entrance or exit hatch by its left flag, or null when none is laid. The walk cannot
// stop early, so the test on found keeps the first match. The pointer is borrowed, so look the
// hatch up again after frames in which it may go.
obj_g14_tonel_luke* hatch(bool entrance) {
    obj_g14_tonel_luke* found = nullptr;
    with<obj_g14_tonel_luke>([&](obj_g14_tonel_luke& l) {
        if (l.left == entrance && !found) found = &l;
    });
    return found;
}
} // namespace

TEST(RaceTunnel, LayoutOfTheFirstTunnel) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    auto* c = r.ctrl();
    // Asked on the second frame, laid by the dispatch of the third.
    r.g.frames(1);
    EXPECT_FALSE(c->tonel);
    r.g.frames(1);
    EXPECT_TRUE(c->tonel);
    // Counts the tunnel pieces still to lay: 20 when asked for, 10 once the first batch, numbers
    // 16 to 25, is down.
    EXPECT_EQ(c->tonel_left, 20);
    r.g.frames(1);
    EXPECT_FALSE(c->tonel);
    EXPECT_FALSE(c->tonel_end);
    EXPECT_EQ(c->tonel_left, 10);

    // The start layout ends with piece 9, so the tunnel's first piece takes number 10.
    auto* p10 = race_piece(10);
    ASSERT_NE(p10, nullptr);
    EXPECT_TRUE(p10->flat);
    const double h = 363.1743;
    EXPECT_NEAR(p10->dy[0], h, 1e-4);
    EXPECT_NEAR(p10->nx, h, 1e-4);
    EXPECT_EQ(p10->depth, c->depth_tonel);
    // Depths below h along the way down. Piece k reads entries 2k to 2k + 2, so neighbours share
    // an end: k = 1 runs 45, 90, 150. The steps grow from 15 to 60 and shrink again, which makes
    // the slope level at both ends.
    const double ends[] = {0, 15, 45, 90, 150, 210, 255, 285, 300};
    for (int k = 0; k < 4; ++k) {
        auto* p = race_piece(11 + k);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->flat);
        EXPECT_NEAR(p->dy[0], h + ends[2 * k], 1e-4) << k;
        EXPECT_NEAR(p->dy[1], h + ends[2 * k + 1], 1e-4) << k;
        EXPECT_NEAR(p->nx, h + ends[2 * k + 2], 1e-4) << k;
        EXPECT_EQ(p->tonel_corner, k == 0);
    }
    EXPECT_NEAR(race_piece(15)->dy[0], h + 300, 1e-4);
    auto* in = hatch(true);
    ASSERT_NE(in, nullptr);
    // Piece 16 starts at 1536 + 192 * 16 = 4608 and the hatch stands 20 px beyond it.
    EXPECT_DOUBLE_EQ(in->x, 4628);
    EXPECT_NEAR(in->y, h - 20, 1e-4);
    // Equal to the distance from the start of piece 11, at 3648, to the hatch at 4628.
    EXPECT_DOUBLE_EQ(in->lid_length(), 980);
    EXPECT_TRUE(physics_bound(*in));
    // The surface goes on from where it stood, with floor twins 300 px lower.
    EXPECT_TRUE(race_piece(16)->tonel_corner);
    // Numbers 10 to 15 went to the way down, so the surface resumes six numbers later at the
    // height piece 9 ended on.
    EXPECT_DOUBLE_EQ(race_piece(16)->dy[0], race_piece(9)->nx);
    // A floor twin shares the number of the surface piece above it; the second argument of
    // race_piece picks the twin.
    for (int n = 16; n <= 25; ++n) {
        auto* t = race_piece(n, true);
        ASSERT_NE(t, nullptr) << n;
        EXPECT_DOUBLE_EQ(t->x, race_piece(n)->x);
        EXPECT_DOUBLE_EQ(t->dy[0], race_piece(n)->dy[0] + 300);
        EXPECT_DOUBLE_EQ(t->nx, race_piece(n)->nx + 300);
        EXPECT_EQ(t->tonel_inn, n == 16);
        EXPECT_FALSE(t->tonel_out);
    }
    // The second batch comes when the pieces run short, then the exit at once.
    ASSERT_TRUE(r.g.run_until([&] { return c->tonel_left <= 0; }, 600));
    for (int n = 26; n <= 35; ++n)
        ASSERT_NE(race_piece(n, true), nullptr) << n;
    EXPECT_TRUE(race_piece(35, true)->tonel_out);
    auto* out = hatch(false);
    ASSERT_NE(out, nullptr);
    // The way up must return to this height, so the exit is measured from the surface's end and
    // not from h.
    const double h2 = race_piece(35)->nx;
    EXPECT_DOUBLE_EQ(out->x, 1536 + 192.0 * 36 - 20);
    EXPECT_DOUBLE_EQ(out->y, h2 - 20);
    // Pieces 36 to 40 climb the 300 px back to the surface; 41 is flat and 42 is the first
    // ordinary piece again.
    auto* e = race_piece(36);
    EXPECT_TRUE(e->flat && e->tonel_corner);
    EXPECT_DOUBLE_EQ(e->dy[0], h2 + 300);
    EXPECT_DOUBLE_EQ(race_piece(40)->nx, h2);
    EXPECT_TRUE(race_piece(41)->flat);
    EXPECT_FALSE(race_piece(42)->flat);
    EXPECT_DOUBLE_EQ(race_piece(42)->dy[0], h2);
    EXPECT_EQ(c->count_ground, 53);
}

TEST(RaceTunnel, UntappedTheCarStaysOnTheSurface) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    auto* c = r.ctrl();
    ASSERT_TRUE(r.g.run_until([&] { return hatch(false) != nullptr; }, 600));
    const double exit_x = hatch(false)->x;
    // The id is kept instead of the pointer because the hatch may be gone before the drive ends;
    // the lookup then gives null and the last verdict on the lid stands.
    const int entrance = hatch(true)->id;
    bool lid_solid = true;
    bool went_down = false;
    ASSERT_TRUE(r.g.run_until(
        [&] {
            auto* car = r.car();
            if (auto* in = instance_get_as<obj_g14_tonel_luke>(entrance))
                lid_solid = lid_solid && physics_fixture_exists(in->fix_grnd_id);
            if (car->x > 4700 && car->x < exit_x) {
                // Inverts the layout x = 1536 + 192n: a car at 4700 gives 16.48, so piece 16.
                auto* above = race_piece(int((car->x - 1536) / 192));
                // The floor lies 300 px under the surface, so 150 is the halfway line between the
                // two roads.
                if (above && car->y > above->y + 150) went_down = true;
            }
            return car->x > exit_x + 50;
        },
        1500));
    EXPECT_FALSE(went_down);
    EXPECT_FALSE(c->in_tonel);
    // Driving over the tunnel ends it just as driving through does.
    EXPECT_TRUE(c->tonel_end);
    EXPECT_TRUE(lid_solid) << "the entrance lid kept its fixture";
}

TEST(RaceTunnel, TappedTheCarTakesTheLowerRoad) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    auto* c = r.ctrl();
    ASSERT_TRUE(r.g.run_until([] { return instance_exists<obj_g14_tonel_sign>(); }, 10));
    auto* sign = instance_find<obj_g14_tonel_sign>();
    // Copied before the tap, which destroys the sign.
    const double sx = sign->x, sy = sign->y;
    // The sign must be well inside the view before it is touched, so the wait runs until the right
    // edge is 100 px past it.
    ASSERT_TRUE(r.g.run_until([&] { return view0().x + view0().w > sx + 100; }, 600));
    r.g.touch(0, sx, sy);
    r.g.frames(2);
    EXPECT_FALSE(instance_exists<obj_g14_tonel_sign>());
    EXPECT_TRUE(c->tonel_help_played);
    EXPECT_TRUE(hatch(true)->active);
    // Either is enough for the lid to stop carrying the car: no binding or no fixture.
    EXPECT_FALSE(physics_bound(*hatch(true)) && physics_fixture_exists(hatch(true)->fix_grnd_id));
    const double in_x = hatch(true)->x;
    ASSERT_TRUE(r.drive_to(in_x + 10, 600));
    EXPECT_TRUE(c->in_tonel);
    EXPECT_TRUE(r.car()->in_tonel);
    EXPECT_LT(hatch(true)->xoffset, 0.1) << "the lid slid open";
    // Taken inside the tunnel and compared near the exit, so a timer that ran during the passage
    // would show.
    const double bridge_at = c->bridge_counter, platform_at = c->platform_counter;
    auto* floor = race_piece(20, true);
    ASSERT_NE(floor, nullptr);
    ASSERT_TRUE(r.drive_to(floor->x, 300));
    EXPECT_GT(r.car()->y, race_piece(20)->y + 150) << "on the lower road";
    ASSERT_TRUE(r.g.run_until([&] { return hatch(false) != nullptr; }, 600));
    const double exit_x = hatch(false)->x;
    // Stops just short of the exit, to see the state still set here and cleared 20 px past the
    // hatch.
    ASSERT_TRUE(r.drive_to(exit_x - 10, 900));
    EXPECT_TRUE(c->in_tonel);
    EXPECT_DOUBLE_EQ(c->bridge_counter, bridge_at) << "section timers stand still in the tunnel";
    EXPECT_DOUBLE_EQ(c->platform_counter, platform_at);
    EXPECT_TRUE(hatch(false)->active) << "the exit opens by itself";
    ASSERT_TRUE(r.drive_to(exit_x + 20, 300));
    EXPECT_FALSE(c->in_tonel);
    EXPECT_TRUE(c->tonel_end);
    r.g.frames(5);
    EXPECT_LT(c->bridge_counter, bridge_at);
}

TEST(RaceTunnel, TheNextSignsHintAsksAfterTheFinishedVoiceWithoutAnError) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    // The second tunnel's sign asks whether the first one's voice, long finished, still plays.
    std::set<int> hinted;
    // No sign is tapped on the way: a tap would mark the hint as used and the second sign would
    // stay silent.
    ASSERT_TRUE(r.g.run_until(
        [&] {
            with<obj_g14_tonel_sign>([&](obj_g14_tonel_sign& s) {
                // A sign keeps its flag over many frames, so ids go into a set, and a size of two
                // means two different signs.
                if (s.helped) hinted.insert(s.id);
            });
            return hinted.size() >= 2;
        },
        6000));
    r.g.frames(2);
    // Searching backwards from position 0 matches only at the start of a line, so the word further
    // inside a line does not count.
    for (const std::string& l : r.g.debug())
        EXPECT_EQ(l.rfind("error:", 0), std::string::npos) << l;
}
