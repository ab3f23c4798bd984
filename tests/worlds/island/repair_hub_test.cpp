#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/audio/audio_sounds.h"
#include "shell/obj_hnd.h"
#include "shell/obj_snd.h"
#include "tests/worlds/island/repair_fixture.h"
#include "worlds/island/chain/island_chain.h"
#include "worlds/island/dock_puzzle/obj_pzl_lift.h"
#include "worlds/island/repair/repair_tables.h"
#include "worlds/island/repair/repair_window.h"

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

namespace {
obj_snd* player_ending_with(const std::string& tail) {
    obj_snd* found = nullptr;
    with<obj_snd>([&](obj_snd& s) {
        if (s.name.size() >= tail.size() && s.name.compare(s.name.size() - tail.size(), tail.size(), tail) == 0)
            found = &s;
    });
    return found;
}
// Runs until the hub's hint timer fires (it is armed anew); the frame it fired in, or -1.
long long next_tick(Repair& t, int limit) {
    auto* h = Repair::hub();
    int last = h->alarm[1];
    bool fired = false;
    t.g.run_until(
        [&] {
            fired = h->alarm[1] > last;
            last = h->alarm[1];
            return fired;
        },
        limit);
    return fired ? t.g.frame() : -1;
}
// A hint hand of the hub's, over one of its bubbles (the windows have hands of their own).
bool hub_hand() {
    bool found = false;
    with<obj_hnd>([&](obj_hnd& hand) {
        with<obj_buble_to_do>([&](obj_buble_to_do& b) { found |= hand.xstart == b.x && hand.ystart == b.y; });
    });
    return found;
}
} // namespace

// With sound the first tick comes the barge name's length + 45 frames after the start voice,
// 5 s later outside the tutorial. The tutorial's first hint opens a bubble; outside it a plain tap
// hint (8 s to the next) and an opening one (15 s) alternate. While a window is open the ticks only
// re-arm; once it has gone, the next hint opens the last bubble by itself.
TEST(RepairHub, TheHintRhythmAfterTheBargesName) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        Repair t(0, true, tutorial ? "" : R"("island_repair_tutor":0)", {}, {.draw = false});
        ASSERT_TRUE(t.enter());
        auto* h = Repair::hub();
        ASSERT_EQ(h->tutorial, tutorial);
        const std::string name = get_island_trans_name(false);
        ASSERT_TRUE(t.g.run_until([&] { return player_ending_with(name) != nullptr; }, 600));
        const int said = static_cast<int>(std::ceil(audio_sound_length(player_ending_with(name)->sound) * 60));
        ASSERT_GT(said, 0);
        EXPECT_EQ(h->alarm[1], said + 45 + (tutorial ? 0 : 300));
        long long tick = next_tick(t, 1200);
        ASSERT_GT(tick, 0);
        auto bs = t.bubbles();
        ASSERT_EQ(bs.size(), 2u);
        EXPECT_TRUE(bs[0]->mt_enable && bs[1]->mt_enable);
        ASSERT_EQ(instance_number<obj_hnd>(), 1);
        EXPECT_EQ(h->helper_clicks, 1);
        EXPECT_FALSE(h->tutorial);
        EXPECT_EQ(h->alarm[1], 480);
        auto* hand = instance_find<obj_hnd>();
        EXPECT_EQ(hand->click_ev, 15);
        if (!tutorial) {
            EXPECT_EQ(hand->callback_obj, noone) << "a plain tap hint";
            ASSERT_TRUE(t.g.run_until([] { return !instance_exists<obj_hnd>(); }, 300));
            EXPECT_FALSE(bs[0]->popping || bs[1]->popping);
            const long long plain = tick;
            tick = next_tick(t, 600);
            EXPECT_EQ(tick - plain, 480);
            EXPECT_EQ(h->helper_clicks, 2);
            EXPECT_EQ(h->alarm[1], 900);
            hand = instance_find<obj_hnd>();
            ASSERT_NE(hand, nullptr);
        }
        const int opened = hand->callback_obj;
        ASSERT_TRUE(opened == bs[0]->id || opened == bs[1]->id) << "the hint opens a bubble";
        const int wait = h->alarm[1];
        const int clicks = h->helper_clicks;
        ASSERT_TRUE(t.g.run_until([] { return repair_window_exists(); }, 300));
        // The window zooms in as it draws.
        engine_set_draw(true);
        ASSERT_TRUE(t.g.run_until([&] { return t.bubbles().size() == 1; }, 900)) << "the window's opened step";
        engine_set_draw(false);
        ASSERT_TRUE(t.g.run_until([] { return !instance_exists<obj_hnd>(); }, 300));
        const long long shown = tick;
        tick = next_tick(t, wait + 10);
        EXPECT_EQ(tick - shown, wait) << "re-armed while the window is open";
        EXPECT_EQ(h->helper_clicks, clicks);
        EXPECT_FALSE(hub_hand());
        EXPECT_EQ(h->alarm[1], wait);
        if (!tutorial) continue;
        // The window has gone: the second hint opens the last bubble.
        instance_destroy_all<repair_window>();
        obj_buble_to_do* last = t.bubbles().front();
        const long long idle = tick;
        tick = next_tick(t, wait + 10);
        EXPECT_EQ(tick - idle, wait);
        EXPECT_EQ(h->helper_clicks, 2);
        EXPECT_EQ(h->alarm[1], 900);
        bool opens_last = false;
        with<obj_hnd>([&](obj_hnd& hand) { opens_last |= hand.callback_obj == last->id; });
        EXPECT_TRUE(opens_last);
        EXPECT_TRUE(t.g.run_until([&] { return last->popping; }, 200));
    }
}

// A window already open at the first tutorial tick: the ticks re-arm every 5 s, showing nothing,
// and the tutorial stays for the first hint that can show.
TEST(RepairHub, TutorialTicksReArmEveryFiveSecondsWhileAWindowIsOpen) {
    Repair t(0, false, "", {}, {.draw = false});
    ASSERT_TRUE(t.enter());
    auto* h = Repair::hub();
    ASSERT_TRUE(h->tutorial);
    auto bs = t.bubbles();
    ASSERT_EQ(bs.size(), 2u);
    event_user(*bs[0], 15); // the open request a hand's tap fires
    ASSERT_TRUE(t.g.run_until([] { return repair_window_exists(); }, 60));
    ASSERT_TRUE(t.g.run_until([&] { return h->alarm[1] > 0; }, 600)) << "the start voice's end";
    const long long first = next_tick(t, 600);
    ASSERT_GT(first, 0);
    EXPECT_EQ(h->alarm[1], 300);
    EXPECT_EQ(next_tick(t, 310) - first, 300);
    EXPECT_EQ(h->helper_clicks, 0);
    EXPECT_TRUE(h->tutorial);
    EXPECT_FALSE(instance_exists<obj_hnd>());
}
