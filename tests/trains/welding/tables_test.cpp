// The crack and vehicle tables as data, and the crack geometry computed from them.
#include <gtest/gtest.h>

#include <set>

#include "engine/runtime/maths.h"
#include "tests/trains/welding/welding_fixture.h"
#include "trains/driving_welding/welding/crack_geometry.h"
#include "trains/driving_welding/welding/crack_tables.h"
#include "trains/driving_welding/welding/vehicle_tables.h"

TEST(WeldingTables, EveryOutlinePairIsCentredOnItsSeamPoint) {
    ASSERT_EQ(crack_table_keys().size(), 34u);
    for (const std::string& key : crack_table_keys()) {
        const auto seams = scr_weld_paths_v1(key);
        const auto outlines = scr_weld_draw_points_v1(key);
        ASSERT_EQ(seams.size(), 6u) << key;
        ASSERT_EQ(outlines.size(), 6u) << key;
        for (size_t v = 0; v < 6; ++v) {
            ASSERT_EQ(seams[v].size(), 4u);
            ASSERT_EQ(outlines[v].size(), 8u);
            for (int i = 0; i < 4; ++i)
                for (int axis = 0; axis < 2; ++axis)
                    EXPECT_NEAR((outlines[v].at(2 * i)[axis] + outlines[v].at(2 * i + 1)[axis]) / 2,
                                seams[v].at(i)[axis], 1e-9)
                        << key << " variant " << v << " point " << i;
        }
    }
    // The worked example of the first vehicle.
    const auto o = scr_weld_draw_points_v1("g10_blue_freight_car")[0];
    const double want[8][2] = {{265.8, 375.1}, {264.2, 372.9}, {340.4, 361},   {341.6, 373},
                               {422, 372.5},   {420, 361.5},   {543.3, 364.6}, {544.7, 367.4}};
    for (int m = 0; m < 8; ++m) {
        EXPECT_NEAR(o.at(m)[0], want[m][0], 1e-9);
        EXPECT_NEAR(o.at(m)[1], want[m][1], 1e-9);
    }
}

TEST(WeldingTables, AnUnknownKeyGetsTheTrolleyWithBothDebugLines) {
    TestGame g({.boot_game = false, .draw = false});
    const auto seam = scr_weld_paths_v1("g99_nothing");
    const auto outline = scr_weld_draw_points_v1("g99_nothing");
    EXPECT_TRUE(g.debug_has("g99_nothing scr_weld_paths() нет транспорта"));
    EXPECT_TRUE(g.debug_has("g99_nothing scr_weld_draw_points() нет транспорта"));
    EXPECT_EQ(seam, scr_weld_paths_v1("g5_trolley"));
    EXPECT_EQ(outline, scr_weld_draw_points_v1("g5_trolley"));
    EXPECT_NE(seam, scr_weld_paths_v1("g10_blue_freight_car"));
}

TEST(WeldingTables, PaintRowsOfferExactlyOneRightBulb) {
    const auto palette = scr_get_trans_cloud_pos_and_color("color_list");
    ASSERT_EQ(palette.size(), 6u);
    EXPECT_EQ(palette[0].get<int>(), make_colour_rgb(255, 206, 15));
    EXPECT_EQ(palette[5].get<int>(), make_colour_rgb(149, 111, 191));
    for (int k = 0; k < 6; ++k) {
        const auto combo = scr_get_trans_color_combination(k);
        ASSERT_EQ(combo.size(), 3u);
        EXPECT_EQ(std::set<int>({combo[0].get<int>(), combo[1].get<int>(), combo[2].get<int>()}).size(), 3u);
    }
    EXPECT_TRUE(scr_get_trans_color_combination(6).empty());
    int varying = 0;
    for (const std::string& key : crack_table_keys()) {
        if (key == "g5_trolley" || key == "g15_trolley") continue; // not in the paint table
        const auto rows = scr_get_trans_cloud_pos_and_color(key);
        ASSERT_EQ(rows.size(), 6u) << key;
        std::set<int> colours;
        for (const auto& r : rows) {
            const int c = make_colour_rgb(r[0].get<int>(), r[1].get<int>(), r[2].get<int>());
            colours.insert(c);
            int right = 0;
            for (const auto& b : scr_get_trans_color_combination(r[3].get<int>()))
                right += b.get<int>() == c;
            EXPECT_EQ(right, 1) << key;
        }
        if (colours.size() > 1) ++varying;
    }
    EXPECT_EQ(varying, 2) << "only the garbage truck and the green platform change colour with the crack";
    EXPECT_EQ(scr_get_trans_cloud_pos_and_color("g21_garbage_truck")[2][1].get<int>(), 166);
}

TEST(WeldingTables, EngineSoundsAndTheFloor) {
    TestGame g({.boot_game = false, .draw = false});
    EXPECT_EQ(get_snd_engine_car("g10_blue_freight_car"), "games/trains/welding/sound/h9_engine_start");
    EXPECT_EQ(get_snd_engine_car("g28_platform_with_container"),
              "games/trains/welding/sound/h10_engine_start_2");
    for (const std::string& v : welding_vehicles()) {
        EXPECT_FALSE(get_bg_doski_bool(v)) << v;
        EXPECT_FALSE(get_snd_engine_car(v).empty()) << v;
    }
    EXPECT_TRUE(get_bg_doski_bool("g1_grader"));
    EXPECT_TRUE(get_bg_doski_bool("g54_bridge_layer"));
    EXPECT_TRUE(g.debug_has("g54_bridge_layer"));
}

TEST(WeldingGeometry, ForcedPicksGiveTheirCheckPointsAndDrops) {
    struct Case {
        const char* key;
        int variant;
        size_t checks, drops;
        int w, h;
    };
    // Check points and drops counted by hand from the rows (check points 20 room px apart, drops
    // 15 picture px apart, from each segment's start).
    const Case cases[] = {{"g10_blue_freight_car", 0, 15, 39, 620, 88},
                          {"g21_garbage_truck", 2, 7, 0, 0, 0},
                          {"g28_platform_with_container", 3, 22, 0, 0, 0},
                          {"g35_platform_with_container", 1, 7, 0, 0, 0},
                          {"g35_platform_with_container", 5, 7, 0, 0, 0}};
    for (const Case& c : cases) {
        const CrackGeometry g = crack_geometry(scr_weld_paths_v1(c.key)[size_t(c.variant)],
                                               scr_weld_draw_points_v1(c.key)[size_t(c.variant)]);
        EXPECT_EQ(g.checks.size(), c.checks) << c.key << " " << c.variant;
        EXPECT_EQ(g.surf_w % 2, 0);
        EXPECT_EQ(g.surf_h % 2, 0);
        if (c.drops) {
            EXPECT_EQ(g.drops.size(), c.drops);
        }
        if (c.w) {
            EXPECT_EQ(g.surf_w, c.w);
            EXPECT_EQ(g.surf_h, c.h);
            EXPECT_DOUBLE_EQ(g.centre[0], 392.75);
            EXPECT_DOUBLE_EQ(g.centre[1], 368.5);
            EXPECT_DOUBLE_EQ(g.corner[0], 392.75 - 155);
            // The middle segment, exactly 80 px, has its four at 0, 20, 40 and 60 px.
            EXPECT_DOUBLE_EQ(g.checks[4][0], 341);
            EXPECT_DOUBLE_EQ(g.checks[7][0], 401);
            EXPECT_DOUBLE_EQ(g.checks[8][0], 421);
        }
        for (const auto& d : g.drops) {
            EXPECT_GE(d[2], 0.6);
            EXPECT_GE(d[3], 0);
            EXPECT_LE(d[3], 360);
        }
    }
    // Every played row stays between 7 and 22 check points.
    for (const std::string& v : welding_vehicles())
        for (size_t k = 0; k < 6; ++k) {
            const auto n =
                crack_geometry(scr_weld_paths_v1(v)[k], scr_weld_draw_points_v1(v)[k]).checks.size();
            EXPECT_GE(n, 7u) << v << k;
            EXPECT_LE(n, 22u) << v << k;
        }
}

TEST(WeldingGeometry, SpacingAndTheTolerantCeiling) {
    EXPECT_EQ(points_along({0, 0}, {150, 0}, 15).size(), 10u);
    EXPECT_EQ(points_along({0, 0}, {151, 0}, 15).size(), 11u);
    EXPECT_EQ(points_along({0, 0}, {40, 0}, 20).size(), 2u);
    EXPECT_EQ(points_along({0, 0}, {45, 0}, 20).size(), 3u);
    EXPECT_EQ(points_along({0, 0}, {40.000001, 0}, 20).size(), 2u) << "j < c with the tolerance";
    EXPECT_EQ(ceil_tolerant(561.000001), 561);
    EXPECT_EQ(ceil_tolerant(560.9999999), 561);
    EXPECT_EQ(ceil_tolerant(561.2), 562);
    // Widths: 2 x 281.5 + 60 = 623 becomes 622; an even one stays.
    CrackMap seam = {{0, {100, 100}}, {1, {200, 100}}, {2, {300, 100}}, {3, {381.5, 100}}};
    CrackMap outline;
    for (int i = 0; i < 4; ++i) {
        outline[2 * i] = {seam[i][0], seam[i][1] + 2};
        outline[2 * i + 1] = {seam[i][0], seam[i][1] - 2};
    }
    EXPECT_EQ(crack_geometry(seam, outline).surf_w, 622);
    seam[3] = {382, 100};
    outline[6][0] = outline[7][0] = 382;
    EXPECT_EQ(crack_geometry(seam, outline).surf_w, 624);
}
