/*
 * Checks how the island chain walks its barges and their stages: which room the ship tile opens,
 * when a new position is saved and what an unusable stored one becomes. The tests build an Island,
 * with a JSON save where a given position is needed, reach the menu and enter through the ship
 * tile. The position is then shared through global.cur_ship and global.cur_ship_stage, so the save
 * has to be in place before the first entry.
 */
#include <gtest/gtest.h>

#include "shell/obj_btnBack.h"
#include "tests/worlds/island/island_fixture.h"

TEST(IslandChain, FreshSaveShipTileOpensThePuzzleOfTheFirstBargeAndWritesNothing) {
    Island t;
    ASSERT_TRUE(t.to_menu());
    // Read once the menu is up, so that a write made during start-up does not count against the
    // tile.
    auto before = read_text(t.g.save("game.data"));
    ASSERT_TRUE(t.ship_tile());
    EXPECT_EQ(t.g.current_room_name(), "rm_gm_puzzle");
    EXPECT_EQ(get_island_trans_name(), "g4_red_barge");
    EXPECT_EQ(get_island_trans_name(true), "g4");
    EXPECT_EQ(read_text(t.g.save("game.data")), before);
}

TEST(IslandChain, ShortKeysKeepEveryDigit) {
    // Indexed by cur_ship; "g21" is the key that a cut after one digit would shorten to "g2".
    const char* shorts[] = {"g4", "g6", "g21", "g7"};
    for (int b = 0; b < 4; ++b) {
        global.cur_ship = b;
        EXPECT_EQ(get_island_trans_name(true), shorts[b]);
    }
    // The global outlives this test, so it is emptied rather than left at 3.
    global.cur_ship.reset();
}

// Each row: the stored position, the position saved by a finished stage and the room it opens.
TEST(IslandChain, AFinishedStageSavesTheNextPositionBeforeTheRoomChanges) {
    struct Case {
        int ship, stage, next_ship, next_stage;
        const char* room;
    };
    // Stage 3 is a barge's last: (1, 3) moves on to (2, 0), and (3, 3) wraps round to (0, 0).
    const Case cases[] = {{1, 3, 2, 0, "rm_gm_puzzle"},
                          {3, 3, 0, 0, "rm_gm_puzzle"},
                          {0, 0, 0, 1, "rm_gm_stock"},
                          {2, 1, 2, 2, "rm_g5_cabine"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room + std::to_string(c.ship) + std::to_string(c.stage));
        Island t(R"({"cur_ship":)" + std::to_string(c.ship) + R"(,"cur_ship_stage":)" +
                 std::to_string(c.stage) + "}");
        ASSERT_TRUE(t.to_menu());
        ASSERT_TRUE(t.ship_tile(400));
        next_island_game();
        // Saved at once, in the frame of the call.
        EXPECT_EQ(t.progress("cur_ship"), c.next_ship);
        EXPECT_EQ(t.progress("cur_ship_stage"), c.next_stage);
        // The room follows some frames after the save, hence the wait of up to 200.
        ASSERT_TRUE(t.g.run_until([&] { return t.g.current_room_name() == c.room; }, 200));
        if (c.next_stage == 0 && c.next_ship == 2) {
            EXPECT_EQ(get_island_trans_name(true), "g21");
        }
    }
}

TEST(IslandChain, ARelaunchAtTheCabinStageOpensTheCabinAgain) {
    Island t(R"({"cur_ship":1,"cur_ship_stage":2})");
    ASSERT_TRUE(t.to_menu());
    ASSERT_TRUE(t.ship_tile(400));
    EXPECT_EQ(t.g.current_room_name(), "rm_g5_cabine");
    EXPECT_EQ(get_island_trans_name(), "g6_yellow_barge");
}

TEST(IslandChain, TheMapIsReadOncePerRun) {
    Island t(R"({"cur_ship":2,"cur_ship_stage":0})");
    ASSERT_TRUE(t.to_menu());
    ASSERT_TRUE(t.ship_tile(400));
    // Another value in the map later in the run is not read again.
    global.gameProgress.set_number("cur_ship", 0);
    room_goto(room_id("rm_menu"));
    t.g.frames(3);
    ASSERT_TRUE(t.ship_tile(400));
    // Still barge 2; a second read of the map would have taken the 0 and given "g4".
    EXPECT_EQ(get_island_trans_name(true), "g21");
}

TEST(IslandChain, AStoredPositionThatIsNoStageStartsOver) {
    // A text, a number past the last index 3, a negative and a fraction; the text carries its own
    // quotes because the values are pasted into the JSON as they stand.
    const char* bad[] = {R"("x")", "7", "-1", "2.5"};
    for (const char* v : bad) {
        SCOPED_TRACE(v);
        Island t(std::string(R"({"cur_ship":)") + v + R"(,"cur_ship_stage":)" + v + "}");
        ASSERT_TRUE(t.to_menu());
        ASSERT_TRUE(t.ship_tile(400));
        EXPECT_EQ(t.g.current_room_name(), "rm_gm_puzzle");
        EXPECT_EQ(*global.cur_ship, 0);
        EXPECT_EQ(*global.cur_ship_stage, 0);
        // Start-up already gives a text its default; the numbers reach the chain.
        if (std::string(v) != R"("x")") {
            EXPECT_TRUE(t.g.debug_has("island chain: cur_ship is no stage position, taken as 0"));
        }
    }
}

TEST(IslandChain, TheBackButtonLeavesThePuzzleAndTheTileReopensTheSameStage) {
    Island t(R"({"cur_ship":3,"cur_ship_stage":0})");
    ASSERT_TRUE(t.enter_puzzle());
    t.g.frames(3);
    auto before = read_text(t.g.save("game.data"));
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr) << "the shell's back button";
    t.g.touch(0, back->x, back->y);
    ASSERT_TRUE(t.g.run_until_room(room_id("rm_menu"), 600));
    // Leaving by the button neither advances nor rewrites the stored position.
    EXPECT_EQ(read_text(t.g.save("game.data")), before);
    ASSERT_TRUE(t.ship_tile());
    EXPECT_EQ(t.g.current_room_name(), "rm_gm_puzzle");
    EXPECT_EQ(get_island_trans_name(true), "g7");
}
