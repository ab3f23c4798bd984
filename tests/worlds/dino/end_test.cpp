// The end of a drag puzzle, leaving one early, the lab puzzles and the whole way from the menu.
#include <gtest/gtest.h>

#include "core/saved_maps.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_menu_game_button.h"
#include "tests/support/looks_or_sound.h"
#include "tests/worlds/dino/puzzle_fixture.h"
#include "worlds/dino/puzzle/egg_puzzle.h"
#include "worlds/dino/puzzle/skeleton_puzzle.h"

namespace {
// True while an obj_fsnd instance exists whose name begins with prefix. rfind with start 0 can
// match only at index 0, so a name that holds the prefix further in does not count.
bool any_voice_starts_with(const std::string& prefix) {
    bool found = false;
    with<obj_fsnd>([&](obj_fsnd& v) { found |= v.name.rfind(prefix, 0) == 0; });
    return found;
}
// Asks for the top part again after each placement, so it needs no count and takes over from any
// state of the board. With no part left it returns true at once; the first placement that fails
// ends it with false.
bool place_all(Dino& d) {
    while (top_part())
        if (!place_top_part(d)) return false;
    return true;
}
} // namespace

TEST(DragPuzzleEnd, TheLastLandingHidesTheBarPraisesAndOpensTheNextStage) {
    Dino d;
    ASSERT_TRUE(d.boot());
    // Starts the flag at 0, so the 1 read back from setting.json further down must have been
    // written by the finished puzzle.
    global.setting.set_number("tutor_map_puzzle", 0);
    ASSERT_TRUE(d.open(0, 0, "rm_map_puzzle"));
    ASSERT_TRUE(d.voices_end()); // no hint voice in the way of the praise
    auto* c = drag_puzzle_controller();
    // The id outlives the controller, while c dangles once the board is gone. After the landing,
    // instance_exists(ctrl) has to be asked before c is read again.
    const int ctrl = c->id;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(place_top_part(d)) << i;
    // The last one: let go on its outline, then count from its landing.
    d.g.frames(20);
    auto* last = top_part();
    auto* slot = slot_of(last->ind);
    d.g.drag(0, last->x, last->y, slot->x, slot->y, 20);
    // Reaching tar_depth marks the landing. run_until stops on the first frame where it holds,
    // which fixes the start of the count below: 14 frames later the bar still shows, on the 15th
    // it hides.
    ASSERT_TRUE(d.g.run_until([&] { return last->depth == last->tar_depth; }, 60)) << "landed";
    d.g.frames(14);
    EXPECT_FALSE(c->bar_hide);
    d.g.frames(1);
    EXPECT_TRUE(c->bar_hide);
    EXPECT_EQ(read_json(d.g.save("setting.json"))["tutor_map_puzzle"], 1);
    const std::string praise = "dino/inspiration/gc_inspiration_";
    EXPECT_TRUE(any_voice_starts_with(praise)) << looks_or_sound;
    EXPECT_FALSE(instance_find<obj_map_puzzle>()->draw_contour);
    // Frame by frame from here: the praise's end and the board's exit, 10 frames after it. A
    // praise that cannot be played ends in this frame's alarms, before the board's alarm counts
    // down in the same frame: the exit is 9 frames on then.
    const bool heard = any_voice_starts_with(praise);
    // -1 means not seen yet. Without a voice the praise counts as ended on the current frame, so
    // watch() has only the exit left to find.
    long long praised = heard ? -1 : d.g.frame(), exited = -1;
    // Steps a single frame per call and keeps just the first frame of each event, so the
    // difference between the two numbers is exact.
    const auto watch = [&] {
        d.g.frames(1);
        if (praised < 0 && !any_voice_starts_with(praise)) praised = d.g.frame();
        if (exited < 0 && puzzle_sent(d, "rm_map_puzzle", "103_exit_success") > 0) exited = d.g.frame();
    };
    // Goes through watch() and not a plain frames(30), since the praise may end or the exit may be
    // sent while the bar is still sliding.
    for (int i = 0; i < 30; ++i)
        watch();
    if (instance_exists(ctrl)) {
        LOOKS_OR_SOUND(); // the board stays while the praise plays
        EXPECT_NEAR(c->bar_width, -20, 0.5) << "the bar slides out";
        EXPECT_EQ(instance_number<obj_map_puzle_part>(), 6) << "the placed parts stay";
    } else {
        ADD_FAILURE() << "the board left before the bar slid out" << looks_or_sound;
    }
    // Skipped if the exit was already seen. The limit of 600 keeps a board that never exits from
    // hanging the test; exited then stays -1 and the difference below fails.
    for (int i = 0; i < 600 && exited < 0; ++i)
        watch();
    EXPECT_GE(praised, 0) << "the praise never ended";
    EXPECT_EQ(exited - praised, heard ? 10 : 9);
    EXPECT_EQ(puzzle_sent(d, "rm_map_puzzle", "103_exit_success"), 1);
    EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino_stage"], 1);
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_stones_break"), 200));
    EXPECT_FALSE(instance_exists(ctrl));
    EXPECT_EQ(puzzle_sent(d, "rm_map_puzzle", "102_exit"), 1) << "the board was gone";
}

TEST(DragPuzzleEnd, LeavingEarlySendsTheExitTwiceAndKeepsFlagAndStage) {
    Dino d;
    ASSERT_TRUE(d.boot());
    ASSERT_TRUE(d.open(0, 0, "rm_map_puzzle"));
    d.g.frames(90);
    ASSERT_TRUE(place_top_part(d));
    // Read after one part is placed and before the back button, so the comparison at the end
    // covers just what leaving does to the save.
    const std::string progress = read_text(d.g.save("game.data"));
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    d.g.touch(0, back->x, back->y);
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_menu"), 400));
    EXPECT_EQ(puzzle_sent(d, "rm_map_puzzle", "102_exit"), 2);
    // This test never sets the flag, so the key could be there only if the unfinished puzzle had
    // saved it.
    EXPECT_FALSE(read_json(d.g.save("setting.json")).contains("tutor_map_puzzle"));
    EXPECT_EQ(read_text(d.g.save("game.data")), progress);
}

TEST(LabPuzzles, AfterTheEggTheSkeletonStartsWithoutIntroAndHintsAfterEightSeconds) {
    Dino d;
    ASSERT_TRUE(d.boot());
    ASSERT_TRUE(d.open(1, 6, "rm_egg_puzzle"));
    auto* egg_board = instance_find<obj_egg_puzzle>();
    ASSERT_NE(egg_board, nullptr);
    EXPECT_EQ(egg_board->x, 495);
    EXPECT_EQ(egg_board->y, 266);
    EXPECT_EQ(named_sprite("spr_stand"), egg_board->stand);
    EXPECT_TRUE(instance_find<obj_egg_puzle_controll>()->tutorial) << "a fresh tutor_puzzle of 0";
    EXPECT_TRUE(any_voice_starts_with("dino/game/puzzle_dino/ph_lets_assemble_tric_"));
    EXPECT_EQ(instance_number<obj_egg_puzle_part>(), 3);
    ASSERT_TRUE(d.voices_end());
    d.g.frames(30); // the tutorial's hand carries one egg piece in
    ASSERT_TRUE(place_all(d));
    ASSERT_TRUE(d.g.run_until([] { return drag_puzzle_controller()->bar_hide; }, 60));
    EXPECT_EQ(puzzle_sent(d, "rm_egg_puzzle", "6_egg_assembled"), 1);
    EXPECT_EQ(read_json(d.g.save("setting.json"))["tutor_puzzle"], 1)
        << "the space puzzles' tutorial ends too";
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_dino_puzzle"), 400));
    // The skeleton opens without a voice, so its hint is timed from the room's start: 480 frames
    // are eight seconds at 60 frames a second.
    const long long opened = d.g.frame();
    EXPECT_EQ(puzzle_sent(d, "rm_egg_puzzle", "6_egg_assembled"), 1) << "once";
    EXPECT_FALSE(any_voice_starts_with("dino/game/puzzle_dino/")) << "no second invitation";
    auto* board = instance_find<obj_dino_puzzle>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->x, 495);
    EXPECT_EQ(board->y, 266);
    EXPECT_EQ(named_sprite("spr_egg"), board->egg);
    EXPECT_FALSE(drag_puzzle_controller()->tutorial);
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_hnd>(); }, 600));
    EXPECT_NEAR(static_cast<double>(d.g.frame() - opened), 480, 2);
    // The bones overlap in their rows' order once placed.
    ASSERT_TRUE(place_all(d));
    EXPECT_EQ(part_of(0)->depth, -1);
    EXPECT_EQ(part_of(1)->depth, -2);
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_dino_revive"), 600));
    EXPECT_EQ(puzzle_sent(d, "rm_dino_puzzle", "6_egg_assembled"), 0);
    EXPECT_EQ(puzzle_sent(d, "rm_dino_puzzle", "103_exit_success"), 1);
    // The chain was opened at stage 6; the egg moves it to 7 and the skeleton to 8, with the
    // dinosaur unchanged.
    const auto saved = read_json(d.g.save("game.data"));
    EXPECT_EQ(saved["cur_dino"], 1);
    EXPECT_EQ(saved["cur_dino_stage"], 8);
}

TEST(LabPuzzles, FromTheMenuTheSkeletonPlaysItsIntroAndHintsAfterIt) {
    Dino d;
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_puzzle", 1);
    ASSERT_TRUE(d.open(1, 7, "rm_dino_puzzle"));
    EXPECT_TRUE(any_voice_starts_with("dino/game/puzzle_dino/ph_lets_assemble_tric_"));
    ASSERT_TRUE(d.voices_end());
    // Here the intro voice plays first, so the same 480 frames run from its end and not from the
    // room's start.
    const long long ended = d.g.frame();
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_hnd>(); }, 600));
    EXPECT_NEAR(static_cast<double>(d.g.frame() - ended), 480, 2);
    // "trex" and "masiak" have neither stand nor egg; their boards stand where the table says.
    for (auto [dino, x, y] : {std::tuple{0, 471.0, 288.0}, std::tuple{2, 504.0, 319.0}}) {
        // Each board opens in the same room as the one before. Passing through the menu makes the
        // wait inside open() end on a new board and not on the old one.
        room_goto(room_id("rm_menu"));
        ASSERT_TRUE(d.g.run_until_room(room_id("rm_menu"), 100));
        // For these two the skeleton is already stage 6; dinosaur 1 has the egg there and its
        // skeleton at 7.
        ASSERT_TRUE(d.open(dino, 6, "rm_dino_puzzle"));
        auto* b = instance_find<obj_dino_puzzle>();
        EXPECT_EQ(b->x, x);
        EXPECT_EQ(b->y, y);
        EXPECT_EQ(b->egg, -1);
        EXPECT_EQ(b->stand, -1);
        EXPECT_EQ(instance_number<obj_dino_puzle_part>(), dino == 0 ? 6 : 5);
    }
}

TEST(DinoFromTheMenu, AFreshSavesTileOpensTheTrexMapWhichRunsIntoTheStones) {
    Dino d;
    ASSERT_TRUE(d.boot());
    ASSERT_TRUE(d.tap_tile(0, 0)); // the fresh save's own position
    // tap_tile() saves the position itself, so the text is taken after it; the later comparison
    // then shows that opening the map leaves the save as it was.
    const std::string progress = read_text(d.g.save("game.data"));
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_map_puzzle"), 300));
    EXPECT_EQ(read_text(d.g.save("game.data")), progress);
    EXPECT_EQ(drag_puzzle_controller()->map_name, "map_na_1");
    d.g.frames(90);
    ASSERT_TRUE(place_all(d));
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_stones_break"), 600));
    EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino_stage"], 1);
    EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino"], 0);
}
