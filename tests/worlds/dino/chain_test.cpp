// The chain: the transitions of the three dinosaurs, the saved pair, unreadable saves, the
// stage text.
#include <gtest/gtest.h>

#include <functional>

#include "core/saved_maps.h"
#include "tests/worlds/dino/dino_fixture.h"

namespace {
// Dinosaurs 0 and 2 share the nine-stage table. Dinosaur 1 has an egg puzzle at stage 6, which
// moves the later rooms up by one: stage 7 is the revive room for dinosaur 0 but the dinosaur
// puzzle for dinosaur 1. The stage is not checked against the table's end, so callers must keep it
// within 0 to 8, or 0 to 9 for dinosaur 1.
const char* room_of(int dino, int stage) {
    static const char* const plain[] = {"rm_map_puzzle",  "rm_stones_break",     "rm_cleaning_finds",
                                        "rm_action_lvl",  "rm_action_click_lvl", "rm_action_lvl",
                                        "rm_dino_puzzle", "rm_dino_revive",      "rm_action_lvl"};
    static const char* const tric[] = {
        "rm_map_puzzle", "rm_stones_break", "rm_cleaning_finds", "rm_action_lvl",  "rm_action_click_lvl",
        "rm_action_lvl", "rm_egg_puzzle",   "rm_dino_puzzle",    "rm_dino_revive", "rm_action_lvl"};
    return dino == 1 ? tric[stage] : plain[stage];
}
} // namespace

TEST(DinoChain, EveryStepSavesTheNextPairAndOpensItsRoom) {
    Dino d;
    ASSERT_TRUE(d.boot());
    int transitions = 0;
    for (int dino = 0; dino < 3; ++dino) {
        const int last = dino == 1 ? 9 : 8;
        for (int stage = 0; stage <= last; ++stage, ++transitions) {
            SCOPED_TRACE(std::to_string(dino) + "/" + std::to_string(stage));
            // The pair is set afresh for each step, so one wrong transition cannot shift the ones
            // tested after it.
            global.cur_dino = dino;
            global.cur_dino_stage = stage;
            next_dino_game();
            // After the last stage the next dinosaur starts at 0, and the remainder closes the
            // ring: from 2/8 it gives (2 + 1) % 3 = 0, stage 0.
            const int nd = stage == last ? (dino + 1) % 3 : dino, ns = stage == last ? 0 : stage + 1;
            EXPECT_EQ(global.room_next, room_id(room_of(nd, ns)));
            // No frame has run since the call, so the room change is still pending and the file
            // must already hold the new pair.
            const auto saved = read_json(d.g.save("game.data"));
            EXPECT_EQ(saved["cur_dino"], nd) << "saved before the change";
            EXPECT_EQ(saved["cur_dino_stage"], ns);
        }
    }
    // 9 + 10 + 9 stages, which guards against loop bounds that would silently skip some.
    EXPECT_EQ(transitions, 28);
    // The named ends of the chain.
    const struct {
        int dino, stage;
        const char* room;
        int saved_dino, saved_stage;
    } ends[] = {{0, 8, "rm_map_puzzle", 1, 0},
                {1, 9, "rm_map_puzzle", 2, 0},
                {2, 8, "rm_map_puzzle", 0, 0},
                {1, 5, "rm_egg_puzzle", 1, 6},
                {0, 5, "rm_dino_puzzle", 0, 6}};
    // These rooms are written out instead of taken from room_of, so a mistake in its tables cannot
    // hide here. The live globals are checked as well, not just the file.
    for (const auto& e : ends) {
        global.cur_dino = e.dino;
        global.cur_dino_stage = e.stage;
        next_dino_game();
        EXPECT_EQ(global.room_next, room_id(e.room)) << e.dino << "/" << e.stage;
        EXPECT_EQ(*global.cur_dino, e.saved_dino);
        EXPECT_EQ(*global.cur_dino_stage, e.saved_stage);
    }
}

TEST(DinoChain, TheTileReopensTheSavedPairReadOnceWithoutWriting) {
    const struct {
        int dino, stage;
        const char* room;
    } saved[] = {{1, 6, "rm_egg_puzzle"}, {0, 6, "rm_dino_puzzle"}, {2, 7, "rm_dino_revive"}};
    // Each pair needs its own boot, because the saved pair is read once per run.
    for (const auto& s : saved) {
        SCOPED_TRACE(s.room);
        Dino d;
        ASSERT_TRUE(d.boot());
        global.gameProgress.set_number("cur_dino", s.dino);
        global.gameProgress.set_number("cur_dino_stage", s.stage);
        save_game_progress();
        // Taken after the save, so the comparison covers only what reopening the tile might write.
        const std::string before = read_text(d.g.save("game.data"));
        next_dino_game(0);
        ASSERT_TRUE(d.g.run_until_room(room_id(s.room), 200));
        EXPECT_EQ(read_text(d.g.save("game.data")), before) << "step 0 writes nothing";
        EXPECT_EQ((*global.dino_names)[*global.cur_dino], std::string(s.dino == 1 ? "tric"
                                                                      : s.dino    ? "masiak"
                                                                                  : "trex"));
        // Read once per run: a later change of the map is not seen.
        global.gameProgress.set_number("cur_dino_stage", 0);
        // The map now says stage 0, yet the room must still be the one of the pair read first.
        next_dino_game(0);
        EXPECT_EQ(global.room_next, room_id(s.room));
    }
}

TEST(DinoChain, AnUnreadableSavedPairReadsAsZero) {
    struct Case {
        const char* name;
        std::function<void()> set;
        int dino, stage;
        const char* debug;
    };
    // Each setter touches just the keys it is about. A null debug text marks a case that is
    // readable and must log no complaint.
    const Case cases[] = {
        {"dino 3", [] { global.gameProgress.set_number("cur_dino", 3); }, 0, 0, "cur_dino unreadable, 0"},
        {"dino -1", [] { global.gameProgress.set_number("cur_dino", -1); }, 0, 0, "cur_dino unreadable, 0"},
        {"dino 1.5", [] { global.gameProgress.set_number("cur_dino", 1.5); }, 0, 0, "cur_dino unreadable, 0"},
        {"dino text", [] { global.gameProgress.set_text("cur_dino", "tric"); }, 0, 0,
         "cur_dino unreadable, 0"},
        {"stage -2",
         [] {
             global.gameProgress.set_number("cur_dino", 1);
             global.gameProgress.set_number("cur_dino_stage", -2);
         },
         1, 0, "cur_dino_stage unreadable, 0"},
        {"stage 2.5", [] { global.gameProgress.set_number("cur_dino_stage", 2.5); }, 0, 0,
         "cur_dino_stage unreadable, 0"},
        // Above the last stage wraps to the next dinosaur's first.
        {"stage 12",
         [] {
             global.gameProgress.set_number("cur_dino", 2);
             global.gameProgress.set_number("cur_dino_stage", 12);
         },
         0, 0, nullptr},
        {"tric 9",
         [] {
             global.gameProgress.set_number("cur_dino", 1);
             global.gameProgress.set_number("cur_dino_stage", 9);
         },
         1, 9, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dino d;
        ASSERT_TRUE(d.boot());
        // Must come after boot and before the first call, since that call reads the pair and later
        // changes go unseen.
        c.set();
        next_dino_game(0);
        EXPECT_EQ(*global.cur_dino, c.dino);
        EXPECT_EQ(*global.cur_dino_stage, c.stage);
        EXPECT_EQ(global.room_next, room_id(room_of(c.dino, c.stage)));
        // One check for both kinds of case: with a text, that line must have been logged; without
        // one, the word "unreadable" must not appear at all.
        EXPECT_EQ(d.g.debug_has(c.debug ? c.debug : "unreadable"), c.debug != nullptr);
    }
}

TEST(DinoChain, StageText) {
    Dino d;
    ASSERT_TRUE(d.boot());
    const struct {
        int dino, stage;
        const char* text;
    } table[] = {{0, 8, "5"}, {1, 9, "5"}, {1, 8, "5"}, {0, 4, "3"}, {2, 3, "2"},
                 {0, 5, "4"}, {0, 1, "1"}, {1, 6, "6"}, {2, 0, "0"}};
    // The text does not simply rise with the stage: for dinosaur 1, stage 6 gives "6" while stages
    // 8 and 9 both give "5".
    for (const auto& t : table) {
        global.cur_dino = t.dino;
        global.cur_dino_stage = t.stage;
        EXPECT_EQ(get_dino_stage(), t.text) << t.dino << "/" << t.stage;
        // The count equals the index of the last stage, not the number of stages: 8 for the nine
        // of dinosaur 0, 9 for the ten of dinosaur 1.
        EXPECT_EQ(get_dino_stage_cnt(), t.dino == 1 ? 9 : 8);
    }
}
