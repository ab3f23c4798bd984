// The ground lookup under the wheels and the seat map, on segments laid far to the right of the
// ride's own world (so the ride's segments never interfere) and queried in the same frame.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/trains/ride/ride_fixture.h"
#include "trains/assembly_ride/ride_ground.h"
#include "trains/assembly_ride/ride_seats.h"

namespace {
constexpr double X = 200000; // far right of anything the ride lays
constexpr double w = ride_segment_w;

struct Far : ::testing::Test {
    Ride r;
    std::vector<obj_bg_el*> laid;
    void SetUp() override {
        ASSERT_TRUE(r.enter());
        r.g.frames(1);
    }
    obj_bg_el* lay(double x, int theme, int kind) {
        laid.push_back(lay_segment(x, theme, kind, 99));
        return laid.back();
    }
    void TearDown() override {
        for (auto* s : laid)
            instance_destroy(s);
    }
};
} // namespace

TEST_F(Far, HeightsAlongALineAtSeamsAndPastTheEnds) {
    obj_bg_el* flat0 = lay(X, 0, kind_flat);
    obj_bg_el* flat1 = lay(X + w, 1, kind_flat);
    obj_bg_el* hump = lay(X + 2 * w, 0, kind_hump);
    const double y = flat0->y; // 288
    // On a line: straight between its points.
    EXPECT_DOUBLE_EQ(*vagons_get_ypos(X), y + 124.67);
    const double hx = hump->x + (-180 + -66.67) / 2; // half-way between two hump points
    EXPECT_NEAR(*vagons_get_ypos(hx), y + (70.37 + 48.89) / 2, 1e-9);
    // Past the last point of theme 1's flat line (719.37), still on its picture: the next
    // segment's first point lies left of it, so the last point's height holds.
    auto seam = get_vagon_ground_points(flat1->x + 719.7);
    ASSERT_TRUE(seam);
    EXPECT_DOUBLE_EQ((*seam)[0][0], flat1->x + 719.37);
    EXPECT_DOUBLE_EQ((*seam)[1][0], hump->x - 720.69);
    EXPECT_DOUBLE_EQ(*vagons_get_ypos(flat1->x + 719.7), y + 125);
    // The last segment laid: nothing starts within 5 px of its right edge.
    EXPECT_FALSE(vagons_get_ypos(hump->x + 720.3));
    EXPECT_FALSE(vagons_get_ypos(hump->x + 800)) << "beyond every picture";
}

TEST_F(Far, NoHeightLeftOfTheFirstPointAndATunnelIsOneLine) {
    obj_bg_el* bridge = lay(X, 0, kind_bridge);
    EXPECT_FALSE(get_vagon_ground_points(bridge->x - 700)) << "on the picture, left of its first point";
    EXPECT_TRUE(vagons_get_ypos(bridge->x - 673));
    obj_bg_el* tunnel = lay(X + 10 * w, 2, kind_tunnel);
    for (double dx : {-1400.0, -300.0, 0.0, 1200.0}) {
        const double t = (1440 - dx) / (1440 + 1441.11);
        EXPECT_NEAR(*vagons_get_ypos(tunnel->x + dx), tunnel->y + 123.33 + (125.56 - 123.33) * t, 1e-9) << dx;
    }
}

TEST_F(Far, APairOfPointsAtTheSameXGivesTheFirstPointsHeight) {
    // Theme 1's flat line ends at 719.37; the next segment's line is made to start exactly there.
    obj_bg_el* a = lay(X, 1, kind_flat);
    obj_bg_el* b = lay(X + w, 1, kind_flat);
    b->my_points = {{719.37 - w, 150}, {700, 150}};
    for (double px : {a->x + 719.37, a->x + 719.8}) {
        auto p = get_vagon_ground_points(px);
        ASSERT_TRUE(p);
        ASSERT_EQ((*p)[0][0], (*p)[1][0]);
        auto h = vagons_get_ypos(px);
        ASSERT_TRUE(h);
        EXPECT_TRUE(std::isfinite(*h));
        EXPECT_DOUBLE_EQ(*h, a->y + 125);
    }
}

TEST(RailHeight, BetweenHeldAndDegeneratePairs) {
    const RailPair rising{{{0, 10}, {100, 0}}};
    EXPECT_DOUBLE_EQ(rail_height(rising, 25), 7.5);
    EXPECT_DOUBLE_EQ(rail_height(rising, -50), 10) << "held at the nearer point";
    EXPECT_DOUBLE_EQ(rail_height(rising, 150), 0);
    const RailPair back{{{100, 10}, {90, 30}}};
    EXPECT_DOUBLE_EQ(rail_height(back, 105), 10) << "a seam stepping back: the last point";
    const RailPair same{{{50, 10}, {50, 30}}};
    for (double x : {49.0, 50.0, 51.0}) {
        EXPECT_TRUE(std::isfinite(rail_height(same, x)));
        EXPECT_DOUBLE_EQ(rail_height(same, x), 10);
    }
}

TEST(SeatMap, SeatsToWagonsPlacesAndVoices) {
    Ride r;
    ASSERT_TRUE(r.enter());
    r.g.frames(2);
    EXPECT_EQ(pasagir_pos_get_vagon(0), r.car(1));
    EXPECT_EQ(pasagir_pos_get_vagon(1), r.car(1));
    EXPECT_EQ(pasagir_pos_get_vagon(2), r.car(2));
    EXPECT_EQ(pasagir_pos_get_vagon(3), r.car(2));
    EXPECT_EQ(pasagir_pos_get_vagon(4), nullptr);
    EXPECT_EQ(seat_slot(0), "chel_0");
    EXPECT_EQ(seat_slot(2), "chel_0");
    EXPECT_EQ(seat_slot(1), "chel_1");
    EXPECT_EQ(seat_slot(3), "chel_1");
    EXPECT_EQ(r.car(1)->nm_in_list, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.car(2)->nm_in_list, (std::vector<int>{2, 3}));
    EXPECT_TRUE(r.car(0)->is_main());
    EXPECT_EQ(r.car(1)->target, r.car(0)->id);
    EXPECT_EQ(r.car(2)->target, r.car(1)->id);

    int kinds = 0;
    for (int t = 0; t <= 3; ++t)
        for (int s = 1; s <= 5; ++s)
            kinds += scr_get_chel_pol("sk" + std::to_string(t) + "_" + std::to_string(s));
    EXPECT_EQ(kinds, 10);
    EXPECT_TRUE(scr_get_chel_pol("sk2_4"));
    EXPECT_FALSE(scr_get_chel_pol("sk0_1"));
    EXPECT_EQ(chel_murmur(true), "games/mg_passagers/sound/passenger_voice_3");
    EXPECT_EQ(chel_whistle(false), "games/mg_passagers/sound/passenger_voice_2");
}
