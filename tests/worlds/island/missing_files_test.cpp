// The island's stages with a file of the pack missing, as after a cut-off download: the stage
// still ends and the chain moves on as with the whole pack.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/gfx/sprite.h"
#include "tests/support/pack_without.h"
#include "tests/worlds/island/crane_fixture.h"
#include "tests/worlds/island/repair_play.h"
#include "worlds/island/repair/yak_tools.h"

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

// Without a barge's silhouette its placeholder stands where the silhouette would, 70 px right of
// the pose and on its keel, so each part still goes onto its place on the barge.
TEST(IslandMissingFiles, WithoutTheSilhouetteTheDockPuzzleKeepsItsSlotsOnTheBarge) {
    PackWithout pack{"games/island/boats/puzzle/g4/spr_c_g4.png"};
    Island t(R"({"cur_ship":0,"cur_ship_stage":0})", R"("tutor_puzzle":1)", {.draw = false}, &pack);
    ASSERT_TRUE(t.enter_puzzle());
    EXPECT_TRUE(t.g.debug_has("spr_c_g4.png"));
    EXPECT_EQ(t.ctrl()->contour_x, 582);
    EXPECT_NEAR(t.ctrl()->contour_y, 288, 1);
    t.assemble();
    EXPECT_EQ(t.ctrl()->placed, 4);
    ASSERT_TRUE(t.g.run_until([] { return room == room_id("rm_gm_stock"); }, 900));
    EXPECT_EQ(t.progress("cur_ship_stage"), 1);
}

// Without the barge's skeleton the crane stage shows the loaders' stand-in for the barge and is
// played all the same: it docks at once, the cargo hooked lands on it and stays drawn there (the
// skeleton's slot for the baked cargo is missing too), the last piece sails it out at once and the
// chain moves on.
TEST(IslandMissingFiles, WithoutTheBargeTheCraneStageIsStillLoadedAndMovesOn) {
    PackWithout pack{"games/island/boats/animation/g4/g4_dock_1.json"};
    Crane t(0, {.draw = false}, &pack);
    ASSERT_TRUE(t.enter());
    t.g.frames(5);
    ASSERT_NE(t.ctrl(), nullptr) << "the stage is played, not passed over";
    EXPECT_TRUE(t.g.debug_has("crane stage: no barge skeleton for g4, the stand-in barge is loaded"));
    EXPECT_EQ(t.boat()->sprite_index, skeleton_fake);
    ASSERT_EQ(global.stock_gruz_num_all, 3);
    ASSERT_TRUE(t.place(0));
    EXPECT_TRUE(t.piece(0)->placed);
    EXPECT_TRUE(t.piece(0)->drawn) << "on the stand-in barge";
    EXPECT_DOUBLE_EQ(t.piece(0)->x, t.boat()->x + 145.22);
    ASSERT_TRUE(t.place(1));
    ASSERT_TRUE(t.place(2)) << "the last one sails the barge out at once";
    ASSERT_TRUE(t.g.run_until([] { return room == room_id("rm_g5_cabine"); }, 400));
    EXPECT_EQ(t.progress("cur_ship"), 0);
    EXPECT_EQ(t.progress("cur_ship_stage"), 2);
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

// Without the picture a repair tool's spots lie on (the anchor's rusty or clean picture, the hull's
// ground seam) the spots are laid on another picture of the same thing, so they cover the whole
// anchor or seam, not a placeholder; without the welder its stand-in is pushed along the crack.
// The tools still finish and the barge swims out.
TEST(IslandMissingFiles, WithoutAFileOfTheRepairToolsTheWorkIsStillDone) {
    auto looks = [](const std::string& prefix, int from, int to) {
        std::set<std::string> files;
        for (int look = from; look <= to; ++look)
            files.insert("games/island/repair/" + prefix + std::to_string(look) + ".png");
        return files;
    };
    struct Case {
        const char* task;
        std::set<std::string> missing;
        double grind_x, grind_y, spray_x, spray_y; // where each tool works from its grip
        size_t spots; // at least, on the picture that stands in (a placeholder gives about 4)
    } cases[] = {
        {"cleaning", looks("spr_yak_rza_0", 1, 3), 0, 0, -140, 10, 100},
        {"cleaning", looks("spr_yak_clear_0", 1, 3), 0, 0, -140, 10, 100},
        {"welding", looks("spr_shov_0", 0, 5), -39.6, -69.3, -154, 11, 5}, // the thin crack's spots
        {"welding", {"games/island/repair/minigame_welding.json"}, -39.6, -69.3, -154, 11, 5},
    };
    for (const Case& c : cases) {
        const std::string first = *c.missing.begin();
        SCOPED_TRACE(first);
        Repair t(0, true, R"("island_repair_anch_tutor":0,"island_repair_hull_tutor":0)", c.missing);
        ASSERT_TRUE(t.enter());
        repair_window* w = t.open_task<repair_window>(c.task);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(t.g.run_until([&] { return w->bbol; }, 300));
        EXPECT_TRUE(t.g.debug_has(first.substr(first.rfind('/') + 1, 10)));
        const bool anchor = std::string(c.task) == "cleaning";
        coverage_tool* grind = nullptr;
        if (anchor) {
            grind = rub_until_done<obj_yak_grinder>(t, c.grind_x, c.grind_y);
        } else {
            ASSERT_TRUE(t.g.run_until([] { return welder() && welder()->weld_ready(); }, 120));
            push_weld(t);
            t.g.release(0, 0, 0);
            grind = rub_until_done<obj_welding_grinder>(t, c.grind_x, c.grind_y);
        }
        ASSERT_NE(grind, nullptr);
        EXPECT_GE(grind->gr_list.size(), c.spots) << "spots over the whole work, not a placeholder";
        ASSERT_TRUE(grind->done);
        t.g.release(0, 0, 0);
        coverage_tool* spray = nullptr;
        if (anchor)
            spray = rub_until_done<obj_yak_pulver>(t, c.spray_x, c.spray_y);
        else
            spray = rub_until_done<obj_welding_pulver>(t, c.spray_x, c.spray_y);
        ASSERT_NE(spray, nullptr);
        ASSERT_TRUE(spray->done);
        t.g.release(0, 0, 0);
        expect_next_barge(t);
    }
}

// Without the hammer (its strike comes at its "bam" event) or the blades (their shapes take the
// taps) the propeller is still straightened: the hammer strikes as its action ends, and a tap
// where the hint points hits a blade.
TEST(IslandMissingFiles, WithoutTheHammerOrTheBladesThePropellerIsStillStraightened) {
    for (const char* file : {"games/island/repair/vint/molotok.json", "games/island/repair/vint/vint_kuski.json"}) {
        SCOPED_TRACE(file);
        Repair t(0, true, R"("island_repair_prop_tutor":0)", {file});
        ASSERT_TRUE(t.enter());
        auto* w = t.open_task<obj_vint_controller>("vint");
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(t.g.run_until([&] { return w->bbol; }, 300));
        EXPECT_TRUE(t.g.debug_has(file));
        ASSERT_TRUE(straighten_all(t, w));
        expect_next_barge(t);
    }
}
