// The crack and vehicle tables as data, and the crack geometry computed from them.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>

#include "engine/runtime/maths.h"
#include "tests/trains/welding/welding_fixture.h"
#include "trains/driving_welding/welding/crack_geometry.h"
#include "trains/driving_welding/welding/crack_tables.h"
#include "trains/driving_welding/welding/vehicle_tables.h"

namespace {
// The played rows as the tables were handed over: vehicle, variant, the seam s(0)..s(3), then the
// half-width offsets h(0)..h(3); the outline is s(i) + h(i), s(i) - h(i).
const char* const played_rows = R"(
g10_blue_freight_car 0  265 374 341 367 421 367 544 366  /  0.8 1.1 -0.6 -6 1 5.5 -0.7 -1.4
g10_blue_freight_car 1  405 359 515 348 592 357 668 350  /  0.34 0.96 0.24 -6.64 0.34 5.66 -0.46 -1.04
g10_blue_freight_car 2  313 379 429 367 489 381 635 364  /  0.56 0.74 0.26 -6.46 -0.14 5.44 -1.34 -1.56
g10_blue_freight_car 3  478 359 576 353 648 380 755 368  /  0.1 0.98 0.7 -5.52 -0.7 5.78 -0.9 -1.02
g10_blue_freight_car 4  386 361 484 370 601 357 673 379  /  0.66 1.4 0.26 -5.9 -0.34 6.5 -0.24 -1.1
g10_blue_freight_car 5  303 373 431 362 505 367 588 346  /  1.3 1.34 0.4 -6.96 0.2 5.24 -0.3 -0.76
g11_glass_car 0  264 420 336 410 452 441 576 433  /  0.4 1.3 0.6 -6 0 6.3 -0.3 -1.6
g11_glass_car 1  362 418 421 437 525 433 622 427  /  -1.26 1.36 1.24 -4.44 -0.06 4.66 -0.46 -1.64
g11_glass_car 2  545 446 625 432 692 413 761 427  /  0.36 1.34 -0.14 -5.66 -0.14 6.04 0.06 -1.56
g11_glass_car 3  353 423 421 440 525 433 603 442  /  -0.3 0.98 0.3 -6.12 0.5 5.78 0.5 -1.22
g11_glass_car 4  309 409 377 420 441 448 527 433  /  0.46 1 2.46 -4.9 -0.74 5.1 -0.04 -0.9
g11_glass_car 5  514 432 589 434 694 410 763 416  /  0.5 1.14 -0.8 -6.76 0.4 6.24 -0.1 -1.76
g13_green_freight_car 0  264 269 371 294 458 284 588 282  /  0 0.7 0.4 -7.4 0.8 7.5 -0.1 -1.6
g13_green_freight_car 1  263 331 394 324 484 331 595 342  /  0.34 0.76 0.44 -7.64 -1.06 6.46 -0.06 -2.24
g13_green_freight_car 2  354 279 485 305 602 309 673 275  /  -0.04 0.94 -0.14 -6.06 0.46 5.64 -0.54 -0.76
g13_green_freight_car 3  314 368 419 358 523 368 643 365  /  0.3 1.38 -0.1 -5.92 -0.5 5.98 -0.3 -1.22
g13_green_freight_car 4  299 305 427 328 510 308 619 306  /  0.46 1.4 0.26 -5.9 0.46 5.9 0.16 -0.9
g13_green_freight_car 5  322 281 445 313 545 298 665 292  /  0.5 1.14 0.6 -6.36 1.2 6.04 -0.1 -0.96
g21_garbage_truck 0  275 277 310 304 367 298 396 317  /  -1.4 1.5 1 -4.6 -1.4 3.7 0.7 -1.6
g21_garbage_truck 1  282 349 324 341 342 314 385 288  /  0.54 1.76 -2.16 -3.04 2.94 3.46 -1.46 -1.44
g21_garbage_truck 2  462 325 512 310 535 292 561 298  /  0.96 1.74 -1.74 -3.86 0.66 3.44 0.86 -1.76
g21_garbage_truck 3  453 275 484 299 514 324 554 325  /  -0.9 1.78 2.7 -3.32 -1.5 4.38 -0.1 -2.02
g21_garbage_truck 4  631 357 670 342 698 328 724 299  /  1.06 1.8 -2.14 -3.5 2.46 3.3 -1.64 -1.1
g21_garbage_truck 5  624 300 658 312 695 306 731 276  /  -0.5 1.74 0.4 -3.76 1.6 3.44 -1.5 -1.16
g28_platform_with_container 0  301 305 405 288 533 304 661 298  /  -0.6 2.9 0 -3.8 0.4 3.9 0.1 -3
g28_platform_with_container 1  665 299 562 312 411 324 314 313  /  -0.26 -3.04 -0.76 4.36 -0.06 -4.94 0.34 2.76
g28_platform_with_container 2  528 264 423 264 331 279 280 269  /  -0.04 -1.86 0.06 5.14 -0.34 -5.36 0.86 1.84
g28_platform_with_container 3  683 285 477 284 371 283 291 284  /  0.1 -2.22 0.1 5.28 0.1 -5.82 0.1 2.38
g28_platform_with_container 4  330 321 467 323 573 320 700 321  /  -0.14 2.6 -0.34 -4.9 0.06 4.7 -0.24 -3.1
g28_platform_with_container 5  342 344 468 344 595 350 700 347  /  0.7 2.54 -0.4 -4.16 0.2 5.24 0.3 -1.96
g29_technical_car 0  309 225 420 224 498 221 574 219  /  -0.6 2.9 0 -5.8 0.2 6.7 0.1 -3
g29_technical_car 1  567 223 516 223 423 219 283 221  /  -0.26 -3.04 0.64 6.56 0.54 -5.54 0.34 2.76
g29_technical_car 2  598 226 483 222 391 224 268 225  /  -0.04 -1.86 0.06 5.14 -0.34 -5.36 0.86 1.84
g29_technical_car 3  530 219 420 220 357 222 276 222  /  0.1 -2.22 0.1 5.28 0.1 -5.82 0.1 2.38
g29_technical_car 4  277 222 375 224 459 220 556 229  /  -0.14 2.6 -0.34 -4.9 0.06 4.7 -0.24 -3.1
g29_technical_car 5  289 224 365 223 451 224 524 219  /  0.7 2.54 -0.4 -4.16 0.2 5.24 0.3 -1.96
g35_platform_with_container 0  287 294 343 292 409 288 451 292  /  -0.6 2.9 0 -5.6 0.4 5.1 0.1 -3
g35_platform_with_container 1  547 365 547 331 547 290 546 254  /  -0.86 -4.84 -4.76 0.36 5.74 -1.74 -0.66 4.76
g35_platform_with_container 2  443 290 395 291 345 294 293 303  /  -0.04 -1.86 0.06 5.14 -0.34 -5.36 0.86 1.84
g35_platform_with_container 3  443 290 397 284 371 283 291 284  /  0.1 -2.22 0.1 5.28 0.1 -5.82 0.1 2.38
g35_platform_with_container 4  290 308 341 312 390 308 447 310  /  -0.14 2.6 -0.34 -4.9 0.06 4.7 -0.24 -3.1
g35_platform_with_container 5  543 252 543 285 544 330 543 357  /  -1.9 6.54 -5.2 -2.16 1.6 2.24 2.9 -6.16
)";
} // namespace

// Compares both crack tables with rows kept here as separate text, so a slip in either table shows
// up as a difference. The outline is not compared with the seam alone: each pair must lie at the
// row's own offset on both sides of its seam point.
TEST(WeldingTables, EveryOutlinePairIsCentredOnItsSeamPoint) {
    const std::vector<std::string> keys = {
        "g1_grader", "g2_tipper", "g4_rail_stacker", "g5_trolley", "g6_rail_excavator",
        "g7_rail_concrete_mixer", "g13_green_freight_car", "g9_truck_mounted_crane",
        "g10_blue_freight_car", "g11_glass_car", "g12_rail_crane_without_body",
        "g14_rail_aerial_platform", "g20_logger", "g21_garbage_truck", "g15_trolley", "g3_digger",
        "g26_old_truck", "g27_rail_pile_driver", "g28_platform_with_container", "g29_technical_car",
        "g34_mini_bulldozer", "g40_roadheader", "g41_assembly_railcar", "g42_crushing_roller",
        "g43_motor_car", "g48_rail_grinding_train", "g49_excavator_destroyer",
        "g50_traction_locomotive", "g35_platform_with_container", "g51_grab_excavator",
        "g52_shunting_locomotive", "g53_truck_crane", "g54_bridge_layer", "g55_rail_welding_train"};
    // Comparing vectors fixes the order of the keys too, and a doubled or missing key fails as
    // well.
    EXPECT_EQ(crack_table_keys(), keys);
    std::istringstream in(played_rows);
    std::string key;
    int variant = 0;
    std::set<std::string> seen;
    int rows = 0;
    // Extraction skips line breaks, so the text is read as one stream of words. The loop ends when
    // no further key and variant can be read; a broken row that ended it early would be caught by
    // the row count below.
    while (in >> key >> variant) {
        double s[4][2], h[4][2];
        std::string slash;
        for (auto& p : s) in >> p[0] >> p[1];
        in >> slash;
        for (auto& p : h) in >> p[0] >> p[1];
        // The slash marks the middle of a row. If a number were missing or extra, the reads would
        // slip and this would stop the test before wrong columns are compared.
        ASSERT_TRUE(in && slash == "/") << key << " " << variant;
        ++rows;
        seen.insert(key);
        // Both are copies of one variant's points, so they stay valid whatever the lookups return.
        // The seam is keyed 0 to 3 and the outline 0 to 7, with outline points 2i and 2i + 1
        // belonging to seam point i.
        const auto seam = scr_weld_paths_v1(key).at(size_t(variant));
        const auto outline = scr_weld_draw_points_v1(key).at(size_t(variant));
        ASSERT_EQ(seam.size(), 4u);
        ASSERT_EQ(outline.size(), 8u);
        for (int i = 0; i < 4; ++i)
            for (int axis = 0; axis < 2; ++axis) {
                // Seam coordinates are whole numbers and can be compared exactly. The outline
                // values below are sums such as 265 + 0.8, which binary fractions cannot hold
                // exactly, hence their tolerance.
                EXPECT_EQ(seam.at(i)[axis], s[i][axis]) << key << " " << variant << " s" << i;
                EXPECT_NEAR(outline.at(2 * i)[axis], s[i][axis] + h[i][axis], 1e-9)
                    << key << " " << variant << " o" << 2 * i;
                EXPECT_NEAR(outline.at(2 * i + 1)[axis], s[i][axis] - h[i][axis], 1e-9)
                    << key << " " << variant << " o" << 2 * i + 1;
            }
    }
    // Seven played vehicles with six variants each. The set check after it makes sure that the
    // rows name the same vehicles as the game's own list, with none left out on either side.
    EXPECT_EQ(rows, 42);
    EXPECT_EQ(seen, std::set<std::string>(welding_vehicles().begin(), welding_vehicles().end()));
    // The worked example of the first vehicle.
    const auto o = scr_weld_draw_points_v1("g10_blue_freight_car")[0];
    // Seam point 1 is (341, 367) with the offset (-0.6, -6), so outline point 2 is (340.4, 361)
    // above the seam and point 3 is (341.6, 373) below it. At seam point 2 the offset (1, 5.5)
    // puts the even point below instead, so even numbers do not mean one fixed side of the crack.
    const double want[8][2] = {{265.8, 375.1}, {264.2, 372.9}, {340.4, 361},   {341.6, 373},
                               {422, 372.5},   {420, 361.5},   {543.3, 364.6}, {544.7, 367.4}};
    for (int m = 0; m < 8; ++m) {
        EXPECT_NEAR(o.at(m)[0], want[m][0], 1e-9);
        EXPECT_NEAR(o.at(m)[1], want[m][1], 1e-9);
    }
}

// A key in neither table falls back to the rows of g5_trolley, and each lookup reports it with its
// own debug line. No game is booted, since the lookups work without one; TestGame is here for its
// debug log.
TEST(WeldingTables, AnUnknownKeyGetsTheTrolleyWithBothDebugLines) {
    TestGame g({.boot_game = false, .draw = false});
    const auto seam = scr_weld_paths_v1("g99_nothing");
    const auto outline = scr_weld_draw_points_v1("g99_nothing");
    EXPECT_TRUE(g.debug_has("g99_nothing scr_weld_paths() нет транспорта"));
    EXPECT_TRUE(g.debug_has("g99_nothing scr_weld_draw_points() нет транспорта"));
    EXPECT_EQ(seam, scr_weld_paths_v1("g5_trolley"));
    EXPECT_EQ(outline, scr_weld_draw_points_v1("g5_trolley"));
    // Shows that the fallback really is the trolley's row set: if all keys gave the same rows, the
    // two checks above would pass as well.
    EXPECT_NE(seam, scr_weld_paths_v1("g10_blue_freight_car"));
}

// Ties three tables together: the palette, the combinations of three bulbs and the paint rows,
// which hold a colour and a combination number. A vehicle can be painted only if its colour is
// among the bulbs offered, and exactly once.
TEST(WeldingTables, PaintRowsOfferExactlyOneRightBulb) {
    // These numbers index rgb and the palette and are the entries of combos, so the order here
    // must stay that of the palette; moving one name would shift all the expectations.
    enum { yellow, orange, blue, green, red, purple };
    const int rgb[6][3] = {{255, 206, 15}, {224, 119, 44}, {0, 122, 230},
                           {8, 166, 0},    {232, 15, 37},  {149, 111, 191}};
    const auto palette = scr_get_trans_cloud_pos_and_color("color_list");
    ASSERT_EQ(palette.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(palette[size_t(i)].get<int>(), make_colour_rgb(rgb[i][0], rgb[i][1], rgb[i][2])) << i;
    // Each row lists palette indices in the order the bulbs are returned, so a combination with
    // the right colours in another order fails.
    const int combos[6][3] = {{yellow, blue, green}, {blue, green, red},  {yellow, green, red},
                              {yellow, red, blue},   {blue, red, yellow}, {green, purple, orange}};
    for (int k = 0; k < 6; ++k) {
        const auto combo = scr_get_trans_color_combination(k);
        ASSERT_EQ(combo.size(), 3u);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(combo[size_t(j)].get<int>(), palette[size_t(combos[k][j])].get<int>())
                << "combination " << k << " colour " << j;
    }
    // One past the last combination gives an empty list and not a repeat of an earlier one.
    EXPECT_TRUE(scr_get_trans_color_combination(6).empty());
    // Each played vehicle's six rows: the paint colour and the combination offered with it.
    struct Row {
        // Both are indices: colour into rgb and the palette, combo into the combinations.
        int colour, combo;
    };
    // The variants of one vehicle need not agree. g21_garbage_truck goes from yellow to green to
    // blue in pairs, and its green rows need combination 5 because combination 3 holds no green.
    const std::pair<const char*, std::array<Row, 6>> table[] = {
        {"g10_blue_freight_car", {{{blue, 3}, {blue, 3}, {blue, 3}, {blue, 3}, {blue, 3}, {blue, 3}}}},
        {"g11_glass_car", {{{yellow, 0}, {yellow, 0}, {yellow, 0}, {yellow, 0}, {yellow, 0}, {yellow, 0}}}},
        {"g13_green_freight_car", {{{green, 1}, {green, 1}, {green, 1}, {green, 1}, {green, 1}, {green, 1}}}},
        {"g21_garbage_truck", {{{yellow, 3}, {yellow, 3}, {green, 5}, {green, 5}, {blue, 3}, {blue, 3}}}},
        {"g28_platform_with_container",
         {{{purple, 5}, {purple, 5}, {purple, 5}, {purple, 5}, {purple, 5}, {purple, 5}}}},
        {"g29_technical_car", {{{yellow, 0}, {yellow, 0}, {yellow, 0}, {yellow, 0}, {yellow, 0}, {yellow, 0}}}},
        {"g35_platform_with_container", {{{blue, 1}, {yellow, 2}, {blue, 1}, {blue, 1}, {blue, 1}, {yellow, 2}}}}};
    std::set<std::string> keys;
    for (const auto& [key, want] : table) {
        keys.insert(key);
        const auto rows = scr_get_trans_cloud_pos_and_color(key);
        ASSERT_EQ(rows.size(), 6u) << key;
        for (size_t v = 0; v < 6; ++v) {
            // A row is red, green, blue and then the combination number, so the colour is stored
            // as three separate parts while the bulbs hold one packed value.
            ASSERT_EQ(rows[v].size(), 4u) << key << " " << v;
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(rows[v][size_t(c)].get<int>(), rgb[want[v].colour][c]) << key << " " << v;
            EXPECT_EQ(rows[v][3].get<int>(), want[v].combo) << key << " " << v;
            // Exactly one offered bulb is the right one.
            const int paint = palette[size_t(want[v].colour)].get<int>();
            // Counts matches instead of stopping at the first, so a colour offered twice fails
            // like one not offered. For g10_blue_freight_car, combination 3 is yellow, red and
            // blue, and only the last equals its paint.
            int right = 0;
            for (const auto& b : scr_get_trans_color_combination(want[v].combo)) right += b.get<int>() == paint;
            EXPECT_EQ(right, 1) << key << " " << v;
        }
    }
    // Catches a vehicle added to the game's list but not to the table above, which the loop alone
    // would pass over.
    EXPECT_EQ(keys, std::set<std::string>(welding_vehicles().begin(), welding_vehicles().end()));
    // The unplayed vehicles hold rows of the same form, each with its right bulb.
    for (const std::string& key : crack_table_keys()) {
        if (keys.count(key) || key == "g5_trolley" || key == "g15_trolley") continue; // not in the paint table
        const auto rows = scr_get_trans_cloud_pos_and_color(key);
        ASSERT_EQ(rows.size(), 6u) << key;
        for (const auto& r : rows) {
            // There is no expected colour for these vehicles, so the row's own three parts are
            // packed and looked for among its bulbs. A row whose colour is slightly off the
            // palette would find no match and fail.
            const int c = make_colour_rgb(r[0].get<int>(), r[1].get<int>(), r[2].get<int>());
            int right = 0;
            for (const auto& b : scr_get_trans_color_combination(r[3].get<int>())) right += b.get<int>() == c;
            EXPECT_EQ(right, 1) << key;
        }
    }
}

TEST(WeldingTables, EngineSoundsAndTheFloor) {
    TestGame g({.boot_game = false, .draw = false});
    const std::string dir = "games/trains/welding/sound/";
    const std::pair<const char*, const char*> sounds[] = {
        {"g10_blue_freight_car", "h9_engine_start"},      {"g11_glass_car", "h10_engine_start"},
        {"g13_green_freight_car", "h7_engine_start"},     {"g21_garbage_truck", "h4_engine_start"},
        {"g28_platform_with_container", "h10_engine_start_2"}, {"g29_technical_car", "h12_engine_start"},
        {"g35_platform_with_container", "h5_engine_start"}};
    std::set<std::string> played;
    for (const auto& [key, file] : sounds) {
        played.insert(key);
        // The expected value is the whole path, folder included and without a file extension.
        EXPECT_EQ(get_snd_engine_car(key), dir + file) << key;
    }
    EXPECT_EQ(played, std::set<std::string>(welding_vehicles().begin(), welding_vehicles().end()));
    const std::set<std::string> planks = {"g1_grader",          "g2_tipper",
                                          "g3_digger",          "g26_old_truck",
                                          "g34_mini_bulldozer", "g40_roadheader",
                                          "g42_crushing_roller", "g49_excavator_destroyer",
                                          "g51_grab_excavator", "g53_truck_crane",
                                          "g54_bridge_layer"};
    // Asks about the whole key list and not just the planks set, so a vehicle outside the set must
    // answer false.
    for (const std::string& key : crack_table_keys())
        EXPECT_EQ(get_bg_doski_bool(key), planks.count(key) == 1) << key;
    // In this test g54_bridge_layer is passed only to get_bg_doski_bool, so a debug line naming it
    // comes from that lookup.
    EXPECT_TRUE(g.debug_has("g54_bridge_layer"));
}

TEST(WeldingGeometry, ForcedPicksGiveTheirCheckPointsAndDrops) {
    struct Case {
        const char* key;
        int variant;
        // A 0 in drops means that the count is not compared, and a 0 in w skips the size, centre
        // and check point positions.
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
        // For g28_platform_with_container 3 the segments are 206, 106 and 80.006 px long, giving
        // 11 + 6 + 5 = 22. The last is just over four steps and still gets a fifth point, because
        // its excess is far larger than the rounding tolerance.
        EXPECT_EQ(g.checks.size(), c.checks) << c.key << " " << c.variant;
        // Even sizes keep half of each a whole number, so a picture can have its origin exactly in
        // the middle, as 310 for a width of 620.
        EXPECT_EQ(g.surf_w % 2, 0);
        EXPECT_EQ(g.surf_h % 2, 0);
        if (c.drops) {
            // In picture px the segments are twice as long, 152.6, 160 and 246, so steps of 15
            // give 11 + 11 + 17 = 39.
            EXPECT_EQ(g.drops.size(), c.drops);
        }
        if (c.w) {
            EXPECT_EQ(g.surf_w, c.w);
            EXPECT_EQ(g.surf_h, c.h);
            EXPECT_DOUBLE_EQ(g.centre[0], 392.75);
            EXPECT_DOUBLE_EQ(g.centre[1], 368.5);
            // The picture is 620 px wide at two px per room px, so it covers 310 room px and its
            // left edge lies 155 left of the centre.
            EXPECT_DOUBLE_EQ(g.corner[0], 392.75 - 155);
            // The middle segment, exactly 80 px, has its four at 0, 20, 40 and 60 px.
            EXPECT_DOUBLE_EQ(g.checks[4][0], 341);
            // The first segment has four points, so the middle one starts at index 4 and its last
            // point is at 341 + 60. Its end, 421, is not added by this segment; it appears once,
            // as index 8, the start of the next.
            EXPECT_DOUBLE_EQ(g.checks[7][0], 401);
            EXPECT_DOUBLE_EQ(g.checks[8][0], 421);
        }
        // Runs for all the cases, also those whose drop count is not compared.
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

// The number of points is the length divided by the step, rounded up, and the end point itself is
// left out so that joined segments do not double it.
TEST(WeldingGeometry, SpacingAndTheTolerantCeiling) {
    // 150 / 15 is exactly 10, so the points run from 0 to 135. One more px, as in the next check,
    // makes room for an eleventh point at 150.
    EXPECT_EQ(points_along({0, 0}, {150, 0}, 15).size(), 10u);
    EXPECT_EQ(points_along({0, 0}, {151, 0}, 15).size(), 11u);
    EXPECT_EQ(points_along({0, 0}, {40, 0}, 20).size(), 2u);
    EXPECT_EQ(points_along({0, 0}, {45, 0}, 20).size(), 3u);
    // The quotient here is 2.00000005, which a plain ceiling would turn into 3, adding a point
    // practically on top of the segment's end.
    EXPECT_EQ(points_along({0, 0}, {40.000001, 0}, 20).size(), 2u) << "j < c with the tolerance";
    // A hair above a whole number counts as that number, while a real fraction such as .2 still
    // rounds up. 561 is twice the 280.5 px outline width of the first vehicle, where such noise
    // would change the picture size.
    EXPECT_EQ(ceil_tolerant(561.000001), 561);
    EXPECT_EQ(ceil_tolerant(560.9999999), 561);
    EXPECT_EQ(ceil_tolerant(561.2), 562);
    // Widths: 2 x 281.5 + 60 = 623 becomes 622; an even one stays.
    CrackMap seam = {{0, {100, 100}}, {1, {200, 100}}, {2, {300, 100}}, {3, {381.5, 100}}};
    CrackMap outline;
    for (int i = 0; i < 4; ++i) {
        // The outline keeps the seam's x and only spreads 2 px up and down, so the width under
        // test comes from the x range alone, 100 to 381.5.
        outline[2 * i] = {seam[i][0], seam[i][1] + 2};
        outline[2 * i + 1] = {seam[i][0], seam[i][1] - 2};
    }
    EXPECT_EQ(crack_geometry(seam, outline).surf_w, 622);
    seam[3] = {382, 100};
    // Both outline points of the last seam point move with it; otherwise the outline would still
    // end at 381.5. The span is now 282, and 2 x 282 + 60 = 624 is already even.
    outline[6][0] = outline[7][0] = 382;
    EXPECT_EQ(crack_geometry(seam, outline).surf_w, 624);
}
