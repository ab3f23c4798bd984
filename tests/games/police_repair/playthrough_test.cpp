// Every vehicle played end to end by taps and drags, with sound on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "shell/obj_bg.h"
#include "tests/games/police_repair/repair_fixture.h"

namespace {
// Plays all twelve vehicles to their end through play_through() and checks the saved successor,
// the backgrounds shown and the order of sounds collected in the fixture's heard list. With sound
// on each vehicle gets a fresh game; with sound off one game runs them in sequence. A name that
// was never heard gets the list's size as its index, which the order checks rely on.
size_t index_of(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<size_t>(std::find(v.begin(), v.end(), s) - v.begin());
}
int count_of(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}
// Indexed by vehicle; the value is a position in the controller's bg_arr, so vehicle 5 starts on
// bg_arr[9].
const int backgrounds[12] = {0, 0, 5, 6, 0, 9, 6, 1, 6, 7, 6, 11};
} // namespace

class RepairPlaythrough : public ::testing::TestWithParam<int> {};

TEST_P(RepairPlaythrough, EveryStepByTapsAndDragsSavesTheNextVehicle) {
    const int vehicle = GetParam();
    Repair r;
    ASSERT_TRUE(r.boot());
    ASSERT_TRUE(r.open(vehicle));
    // open() advances the game without sampling, so this frame records the first background and
    // sounds.
    r.frames(1);
    auto* bg = instance_find<obj_bg>();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->sprite_index, r.c()->bg_arr[backgrounds[vehicle]]);
    const std::string p = "action_repair/repair_" + r.c()->rep_name + "_";
    // Copied before play, since the controller may be gone when the pictures are checked.
    const auto pictures = r.c()->bg_arr;
    ASSERT_TRUE(r.play_through()) << "stuck at step " << (Repair::c() ? Repair::c()->action_num : -1);
    // The number wraps: after vehicle 11 comes (11 + 1) % 12 = 0.
    EXPECT_EQ(r.saved(), (vehicle + 1) % 12);
    // The stand-in skeletons switch to these pictures by their "bg_" events.
    const std::map<int, int> by_event = {{1, 2}, {2, 3}, {5, 4}, {7, 8}, {9, 10}};
    if (auto e = by_event.find(vehicle); e != by_event.end()) {
        ASSERT_GE(pictures[e->second], 0);
        EXPECT_TRUE(r.bg_seen.count(pictures[e->second])) << "picture " << e->second;
    }
    const auto& h = r.heard;
    if (vehicle == 6) {
        for (int j = 2; j <= 7; ++j)
            EXPECT_EQ(count_of(h, p + std::to_string(j) + "_1.ogg"), 1) << "pair " << j;
    }
    if (vehicle == 11) {
        const std::string snd = "action_repair/snd/fuse_replacement/action_";
        // Each sound must come strictly before the next, and the last index must be below
        // h.size(), so the chain also proves that all six were heard.
        EXPECT_LT(index_of(h, snd + "3.ogg"), index_of(h, p + "5_2.ogg"));
        EXPECT_LT(index_of(h, p + "5_2.ogg"), index_of(h, snd + "4.ogg"));
        EXPECT_LT(index_of(h, snd + "4.ogg"), index_of(h, p + "5_1.ogg"));
        EXPECT_LT(index_of(h, p + "5_1.ogg"), index_of(h, snd + "5.ogg"));
        EXPECT_LT(index_of(h, snd + "5.ogg"), index_of(h, p + "5_3.ogg"));
        EXPECT_LT(index_of(h, p + "5_3.ogg"), h.size());
        EXPECT_EQ(count_of(h, p + "6_1.ogg"), 1) << "step 5 speaks pair 6";
    }
}

INSTANTIATE_TEST_SUITE_P(Vehicles, RepairPlaythrough, ::testing::Range(0, 12));

TEST(RepairPlaythroughSilent, EveryVehicleRunsOnTheAnimationsAloneWithSoundOff) {
    Repair r(false);
    ASSERT_TRUE(r.boot());
    // The same game goes on from vehicle to vehicle, so state left by one repair is carried into
    // the next.
    for (int vehicle = 0; vehicle < 12; ++vehicle) {
        ASSERT_TRUE(r.open(vehicle)) << vehicle;
        ASSERT_TRUE(r.play_through())
            << vehicle << " stuck at step " << (Repair::c() ? Repair::c()->action_num : -1);
        EXPECT_EQ(r.saved(), (vehicle + 1) % 12);
    }
    // The list is never cleared between vehicles, so one check covers the whole run.
    EXPECT_TRUE(r.heard.empty());
}
