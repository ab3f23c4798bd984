#include <gtest/gtest.h>

#include <map>

#include "shell/obj_hnd.h"
#include "tests/worlds/island/repair_fixture.h"
#include "worlds/island/dock_puzzle/obj_pzl_lift.h"
#include "worlds/island/repair/repair_tables.h"

TEST(RepairTables, BubbleRowsAndHullColours) {
    const auto g21 = get_repair_buble_pos("g21");
    ASSERT_EQ(g21.size(), 3u);
    EXPECT_EQ(g21[0].name, "vint");
    EXPECT_EQ(g21[1].name, "cleaning");
    EXPECT_EQ(g21[2].name, "welding");
    EXPECT_EQ(g21[1].x, 781);
    EXPECT_EQ(g21[1].y, 436);
    const auto other = get_repair_buble_pos("g99");
    EXPECT_EQ(other[0].x, 620);
    EXPECT_EQ(other[2].x, 300);
    EXPECT_EQ(get_repair_boat_color("g4"), 239 | 71 << 8 | 46 << 16);
    EXPECT_EQ(get_repair_boat_color("g7"), 12 | 121 << 8 | 210 << 16);
    EXPECT_EQ(get_repair_boat_color("nope"), 165 | 74 << 8 | 4 << 16);
    // Every row runs left to right, as the welder's path needs.
    for (int n = 0; n < 6; ++n) {
        auto row = get_welding_damage_path("spr_line_0" + std::to_string(n));
        ASSERT_GT(row.size(), 30u);
        for (size_t i = 1; i < row.size(); ++i)
            EXPECT_GT(row[i][0], row[i - 1][0]);
    }
    EXPECT_EQ(get_welding_damage_path("spr_line_00").size(), 38u);
    EXPECT_TRUE(get_welding_damage_path("spr_line_09").empty());
}

// The hub's set-up, the bubbles' appearing, a tap before the first tick and the tick with sound off.
TEST(RepairHub, BubblesAppearAndTheFirstTickWithSoundOffOpensOneItself) {
    Repair t(0, false);
    ASSERT_TRUE(t.enter());
    auto* h = Repair::hub();
    EXPECT_EQ(h->trans_name, "g4");
    auto* trans = instance_get_as<obj_repair_trans>(h->trans);
    ASSERT_NE(trans, nullptr);
    EXPECT_EQ(trans->x, 450);
    EXPECT_EQ(trans->y, 308);
    EXPECT_TRUE(instance_exists<obj_pzl_lift>());
    auto bs = t.bubbles();
    ASSERT_EQ(bs.size(), 2u);
    EXPECT_NE(bs[0]->mg_name, bs[1]->mg_name);
    EXPECT_FALSE(bs[0]->inited);
    // The first appears 5 frames after its creation, the second 10.
    t.g.run_until([&] { return bs[0]->inited; }, 20);
    const long long first = t.g.frame();
    t.g.run_until([&] { return bs[1]->inited; }, 20);
    EXPECT_EQ(t.g.frame() - first, 5);
    EXPECT_FALSE(bs[0]->mt_enable);
    t.g.touch(0, bs[0]->x, bs[0]->y);
    t.g.frames(12);
    EXPECT_FALSE(bs[0]->popping);
    EXPECT_FALSE(repair_window_exists());
    // With sound off the first tick comes 40 frames after the (silent) start voice.
    ASSERT_TRUE(t.g.run_until(
        [] {
            return players_ending_with("ph_repair_start_1") + players_ending_with("ph_repair_start_2") == 0;
        },
        300));
    const long long voice_end = t.g.frame();
    ASSERT_TRUE(t.touchable());
    EXPECT_NEAR(t.g.frame() - voice_end, 40, 2);
    EXPECT_TRUE(instance_exists<obj_hnd>());
    EXPECT_FALSE(h->tutorial) << "the first hint opens a bubble by itself";
    EXPECT_TRUE(t.g.run_until([&] { return bs[0]->popping || bs[1]->popping; }, 60));
}

TEST(RepairHub, EachPairComesUpAThirdOfTheTime) {
    Repair t(1, true, "", {}, {.draw = false});
    ASSERT_TRUE(t.enter());
    std::map<std::string, int> pairs;
    for (int visit = 0; visit < 300; ++visit) {
        instance_destroy_all<obj_buble_to_do>();
        event_user(*Repair::hub(), 3);
        auto bs = t.bubbles();
        ASSERT_EQ(bs.size(), 2u);
        std::string a = bs[0]->mg_name, b = bs[1]->mg_name;
        pairs[a < b ? a + "+" + b : b + "+" + a]++;
    }
    ASSERT_EQ(pairs.size(), 3u);
    for (auto& [pair, n] : pairs)
        EXPECT_NEAR(n, 100, 25) << pair;
}

TEST(RepairHub, TwoQuickTapsOpenOneWindow) {
    Repair t;
    ASSERT_TRUE(t.enter());
    ASSERT_TRUE(t.touchable());
    instance_destroy_all<obj_hnd>(); // the tutorial hint's own tap would open one as well
    auto bs = t.bubbles();
    t.g.press(0, bs[0]->x, bs[0]->y);
    t.g.press(1, bs[1]->x, bs[1]->y);
    t.g.frames(1);
    t.g.release(0, bs[0]->x, bs[0]->y);
    t.g.release(1, bs[1]->x, bs[1]->y);
    ASSERT_EQ(static_cast<int>(bs[0]->popping) + static_cast<int>(bs[1]->popping), 1);
    t.g.frames(20);
    EXPECT_EQ(instance_number<repair_window>(), 1);
}

// The start voice is missing: no callback ever comes, and the bubbles still become touchable.
TEST(RepairHub, AMissingStartVoiceStillLeadsToTheFirstTick) {
    Repair t(0, true, "", {"en/island/sound/ph_repair_start_1.ogg", "en/island/sound/ph_repair_start_2.ogg"},
             {.draw = false});
    ASSERT_TRUE(t.enter());
    EXPECT_TRUE(t.touchable(400));
}
