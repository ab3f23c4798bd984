// The island's stages with a file of the pack missing, as after a cut-off download: the stage
// still ends and the chain moves on as with the whole pack.
#include <gtest/gtest.h>

#include "tests/support/pack_without.h"
#include "tests/worlds/island/repair_play.h"

namespace {
const char* const boat_file = "games/island/boats/animation/g4/g4_dock_2.json";
} // namespace

TEST(IslandMissingFiles, WithoutTheBoatTheDockPuzzleStillEndsAndMovesOn) {
    PackWithout pack{boat_file};
    Island t(R"({"cur_ship":0,"cur_ship_stage":0})", R"("tutor_puzzle":1)", {.draw = false}, &pack);
    ASSERT_TRUE(t.enter_puzzle());
    EXPECT_TRUE(t.g.debug_has("boats/animation/g4/g4_dock_2.json"));
    t.assemble();
    EXPECT_EQ(t.ctrl()->placed, 4);
    ASSERT_TRUE(t.g.run_until([] { return room == room_id("rm_gm_stock"); }, 900)) << "no finish_puzzle";
    EXPECT_TRUE(t.g.debug_has("finish_puzzle"));
    EXPECT_EQ(t.progress("cur_ship"), 0);
    EXPECT_EQ(t.progress("cur_ship_stage"), 1);
}

TEST(IslandMissingFiles, WithoutTheBoatTheRepairStillSwimsOutToTheNextBarge) {
    Repair t(0, true, R"("island_repair_prop_tutor":0)", {boat_file});
    ASSERT_TRUE(t.enter());
    auto* w = t.open_task<obj_vint_controller>("vint");
    ASSERT_NE(w, nullptr);
    t.g.run_until([&] { return w->bbol; }, 80);
    ASSERT_TRUE(straighten_all(t, w));
    expect_next_barge(t);
}
