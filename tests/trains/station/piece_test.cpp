// Building pieces: dragged within their radius they are placed, let go elsewhere they return with
// the fail sound; what they collapse and hide in the scene; the tutorial hand that carries them.
#include <gtest/gtest.h>

#include "shell/snd_play.h"
#include "tests/trains/station/station_fixture.h"

namespace {
// Name under which the fail sound's players are counted.
const char* const fail = "games/trains/welding/sound/gc_drag_fail";

// The piece keeps its scene's id, not a pointer, so the scene is looked up anew on each call.
obj_anim_interactive* scene_of(const obj_puzzle_el_gbuild& p) {
    return instance_get_as<obj_anim_interactive>(p.disable_bone_in_anim_interactive_ins_id);
}

// Opens the room at a stage of building 1 (the room reopening itself keeps it).
bool open_stage(Station& st, int stage) {
    // The room is entered first to have a record to write to; the reopening then builds the wanted
    // stage.
    if (!st.enter()) return false;
    record().curr_stage = stage;
    return st.reopen();
}
} // namespace

TEST(Pieces, PlacedWithinItsRadiusWhileHeldReleasedElsewhereItReturns) {
    // The piece tutorial is switched off, or its hand would carry the piece while the test drags
    // it.
    Station st(R"({"ir_light_tutor_puzle":0})");
    ASSERT_TRUE(open_stage(st, 1));
    ASSERT_TRUE(st.until_paused());
    obj_puzzle_el_gbuild* p = st.piece();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, 50);
    EXPECT_EQ(p->y, 384);
    EXPECT_EQ(p->depth, 0);
    EXPECT_EQ(p->finish_xy, (std::array<double, 2>{643, 315}));
    obj_anim_interactive* scene = scene_of(*p);
    ASSERT_NE(scene, nullptr);
    // The master layer has a picture of the same part. It must be hidden from the beginning, or
    // the part would be seen twice.
    EXPECT_EQ(slot_alpha(*st.master(), "bag_close1_shape_1"), 0)
        << "hidden in the layers from the stage's start";
    EXPECT_EQ(p->disable_bone_in_anim_interactive, "vetka1_magik_p1s2");
    EXPECT_EQ(bone_scales(*scene, "vetka1_magik_p1s2"), std::make_pair(1.0, 1.0));

    // Held: the scene's part for it collapses. Let go short of the radius: back, with the fail sound,
    // which also stops the other effects.
    sndPlay("games/trains/h1/snd_building/h2_action_idle", true);
    // The drop point is about 243 px from the target at (643, 315), well outside the radius.
    st.drag_to(50, 384, 400, 330);
    EXPECT_TRUE(p->md);
    EXPECT_EQ(bone_scales(*scene, "vetka1_magik_p1s2"), std::make_pair(0.0, 0.0));
    EXPECT_EQ(p->x, 400);
    st.g.release(0, 400, 330);
    st.g.frames(2);
    EXPECT_FALSE(p->md);
    EXPECT_EQ(p->x, 50);
    EXPECT_EQ(p->y, 384);
    // One fail sound and no idle sound: the idle effect was started looping before the drag, so
    // its absence shows that it was stopped and did not just run out.
    EXPECT_EQ(players_named(fail), 1);
    EXPECT_EQ(players_named("games/trains/h1/snd_building/h2_action_idle"), 0);
    EXPECT_EQ(bone_scales(*scene, "vetka1_magik_p1s2"), std::make_pair(1.0, 1.0)) << "restored at rest";
    EXPECT_TRUE(st.ctrl()->disable);

    // Grabbed 50 px right of its centre: the piece's own position, not the finger's, must come
    // within the radius.
    const int fails = players_named(fail);
    // The piece is centred at 50 and grabbed at 100, and this offset of 50 is kept during the
    // drag. A finger at 563 puts the piece at 513, which is 130 px short.
    st.g.press(0, 100, 384);
    st.g.frames(1);
    st.g.move(0, 643 - 80, 315);
    st.g.frames(1);
    EXPECT_TRUE(st.ctrl()->disable) << "the finger is 80 px from the target, the piece 130";
    // The finger is now at 703 and the piece at 653, only 10 px from the target, so it is placed
    // although the finger itself is 60 px off.
    st.g.move(0, 643 + 60, 315);
    st.g.frames(1);
    EXPECT_FALSE(st.ctrl()->disable) << "placed while the finger is still down";
    // Placing clears the task: the piece and its interactive scene go, and the master layer plays
    // the next action.
    EXPECT_EQ(instance_number<obj_puzzle_el_gbuild>(), 0);
    EXPECT_EQ(instance_number<obj_anim_interactive>(), 0);
    EXPECT_EQ(st.master_anim(), "action_2");
    st.g.release(0, 643 + 60, 315);
    st.g.frames(1);
    EXPECT_LE(players_named(fail), fails) << "a placed piece makes no fail sound";
}

TEST(Pieces, ASlotPieceIsDrawnOnlyWhileHeldAndItsSlotShowsAtRest) {
    Station st(R"({"ir_light_tutor_puzle":0})");
    ASSERT_TRUE(open_stage(st, 2));
    ASSERT_TRUE(st.until_paused());
    obj_puzzle_el_gbuild* p = st.piece();
    EXPECT_EQ(p->disable_slot_in_anim_interactive, "SAMOVARholod_p1s3");
    obj_anim_interactive* scene = scene_of(*p);
    // One frame lets the resting piece set its slot in the scene before it is read.
    st.g.frames(1);
    EXPECT_EQ(slot_alpha(*scene, "SAMOVARholod_p1s3"), 1);
    st.drag_to(p->x, p->y, 500, 200);
    // While held the piece draws itself, so the slot with the same picture is hidden to avoid a
    // double. A bone that belongs to it collapses too.
    EXPECT_EQ(slot_alpha(*scene, "SAMOVARholod_p1s3"), 0);
    EXPECT_EQ(bone_scales(*scene, "Ogon_2_p1s6"), std::make_pair(0.0, 0.0));
    st.g.release(0, 500, 200);
    // At rest the roles change back: the slot shows the picture again and the bone regains its
    // full scale.
    st.g.frames(2);
    EXPECT_EQ(slot_alpha(*scene, "SAMOVARholod_p1s3"), 1);
    EXPECT_EQ(bone_scales(*scene, "Ogon_2_p1s6"), std::make_pair(1.0, 1.0));
}

TEST(Pieces, RemovingTheDoorPieceSwapsTheDoorSlots) {
    Station st(R"({"ir_light_tutor_puzle":0})");
    ASSERT_TRUE(open_stage(st, 3));
    ASSERT_TRUE(st.until_paused());
    obj_puzzle_el_gbuild* p = st.piece();
    auto scenes = all_of<obj_anim_interactive>();
    // The next lines pick scenes by index, which relies on the order of creation: background,
    // first scene file, second scene file. The count is asserted so that the indexing stays in
    // range.
    ASSERT_EQ(scenes.size(), 3u) << "the background and the two scene files";
    obj_anim_interactive* g8 = scenes[1];
    obj_anim_interactive* vokzal = scenes[2];
    EXPECT_EQ(slot_alpha(*g8, "DVER_old2"), 0) << "hidden right after being made";
    EXPECT_EQ(p->disable_bone_in_anim_interactive_ins_id, vokzal->id);
    // Destroyed directly, with no drag and no frame run. The swap therefore belongs to the piece's
    // removal, whatever causes it, and takes effect at once.
    instance_destroy(p);
    EXPECT_EQ(slot_alpha(*g8, "DVER_old2"), 1);
    EXPECT_EQ(slot_alpha(*vokzal, "DVER_old"), 0);
    EXPECT_EQ(slot_alpha(*vokzal, "DVER_old_contur"), 0);
    // In the second scene the door is removed in two ways: its slots turn transparent and its bone
    // is scaled to zero.
    EXPECT_EQ(bone_scales(*vokzal, "DVER_old"), std::make_pair(0.0, 0.0));
}

TEST(Pieces, TheTutorialHandCarriesThePieceToItsPlace) {
    Station st; // a new record: the piece tutorial is due in the first pause of every piece stage
    ASSERT_TRUE(open_stage(st, 1));
    ASSERT_TRUE(st.until_paused());
    EXPECT_TRUE(st.ctrl()->intr_light_tutor_puzle);
    EXPECT_EQ(instance_number<obj_hand>(), 0) << "nothing before the start voices end";
    ASSERT_TRUE(st.until_voices_over());
    // Reference for the delay: the hand takes the piece one second after the voices end, within 2
    // frames.
    const long long voices = st.g.frame();
    ASSERT_TRUE(
        st.g.run_until([&] { return st.piece() && st.piece()->instance_what_move_me != noone; }, 200));
    EXPECT_NEAR(static_cast<double>(st.g.frame() - voices), seconds(1), 2);
    EXPECT_EQ(players_named("trains/help/ph_light_tutor_auto_puzzle_1"), 1);
    // No touch is made in this test, so only the hand can have brought the piece within its
    // radius.
    ASSERT_TRUE(st.g.run_until([&] { return !st.ctrl()->disable; }, 600)) << "placed without the child";
    EXPECT_EQ(st.master_anim(), "action_2");

    // The second pause has no tutorial: regular drag hints 5 s apart, once the voices are over.
    ASSERT_TRUE(st.until_paused());
    EXPECT_FALSE(st.ctrl()->intr_light_tutor_puzle);
    obj_puzzle_el_gbuild* p = st.piece();
    // A hand left from before would satisfy the wait at once.
    instance_destroy_all<obj_hand>();
    ASSERT_TRUE(st.g.run_until([] { return instance_number<obj_hand>() > 0; }, 400));
    // A regular hint only shows the movement; the piece is not tied to the hand, and the task
    // stays open.
    EXPECT_EQ(p->instance_what_move_me, noone);
    EXPECT_TRUE(st.ctrl()->disable);
}

TEST(Pieces, PressingACarriedPieceTakesItFromTheHand) {
    Station st;
    ASSERT_TRUE(open_stage(st, 1));
    ASSERT_TRUE(st.until_paused());
    ASSERT_TRUE(
        st.g.run_until([&] { return st.piece() && st.piece()->instance_what_move_me != noone; }, 600));
    obj_puzzle_el_gbuild* p = st.piece();
    // Gives the hand time to carry the piece away from its start. Otherwise the final return to x
    // 50 would look the same as not having moved.
    st.g.frames(25);
    // Copied before the press because the piece is moving: press and release must hit the spot
    // where it is now.
    const double px = p->x, py = p->y;
    st.g.press(0, px, py);
    st.g.frames(1);
    // One press settles everything: the tie to the hand is cut, the hand goes, and the piece
    // counts as held by the finger.
    EXPECT_EQ(p->instance_what_move_me, noone);
    EXPECT_EQ(instance_number<obj_hand>(), 0);
    EXPECT_TRUE(p->md);
    st.g.release(0, px, py);
    st.g.frames(1);
    EXPECT_EQ(p->x, 50) << "let go outside the radius it returns to its start";
}

TEST(Pieces, KeptClearOfATopBannerWhileDragged) {
    Station st(R"({"ir_light_tutor_puzle":0})");
    ASSERT_TRUE(open_stage(st, 1));
    ASSERT_TRUE(st.until_paused());
    obj_puzzle_el_gbuild* p = st.piece();
    st.g.frames(4); // its touch area has grown by a tenth
    st.drag_to(50, 384, 60, 0);
    // Half the height of the touch area, 80 px times the scale: at 1.1 that is 44, so with a
    // banner the piece must stay more than 54 px below the view's top.
    const double half = 80 * p->image_yscale / 2;
    // Both layouts are covered: with a banner the drag to y 0 is held back, without one the piece
    // follows the finger all the way.
    if (global.ad >= 0.5) {
        EXPECT_GT(p->y, global.view_y + 10 + half) << "below the banner and its margin";
    } else {
        EXPECT_EQ(p->y, 0);
    }
    st.g.release(0, 60, 0);
    st.g.frames(1);
}

TEST(Pieces, AnErrorInTheirStepIsReportedAndTheGameMovesOn) {
    Station st(R"({"ir_light_tutor_puzle":0})");
    ASSERT_TRUE(open_stage(st, 1));
    ASSERT_TRUE(st.until_paused());
    instance_destroy(scene_of(*st.piece())); // the scene that holds the piece's bone is gone
    // The piece steps in this frame, does not find its scene and takes its error path, which
    // writes to the debug log and sends an event.
    st.g.frames(1);
    EXPECT_TRUE(st.g.debug_has("catch_obj_puzzle_el_gbuild_step_//2 !!!"));
    EXPECT_TRUE(st.g.platform().analytics().sent("catch_obj_puzzle_el_gbuild_step_//2"));
    // The room is left within 30 frames and then opened again at the next stage, so the child is
    // not stuck with a piece that cannot be placed.
    ASSERT_TRUE(st.g.run_until([] { return room != room_id("rm_gm_building"); }, 30));
    ASSERT_TRUE(st.wait_stage(240));
    EXPECT_EQ(record().curr_stage, 2) << "next_game moved on to the next stage";
}

TEST(Pieces, AVanishedCarryingHandSendsThePieceBack) {
    Station st;
    ASSERT_TRUE(open_stage(st, 1));
    ASSERT_TRUE(st.until_paused());
    ASSERT_TRUE(
        st.g.run_until([&] { return st.piece() && st.piece()->instance_what_move_me != noone; }, 600));
    // The piece has to be on its way when the hand disappears, or its return to the start would
    // not be visible.
    st.g.frames(25);
    obj_puzzle_el_gbuild* p = st.piece();
    // Removes the hand without a release, so the piece still refers to a carrier that no longer
    // exists when it steps.
    instance_destroy_all<obj_hand>();
    st.g.frames(1);
    EXPECT_EQ(p->x, 50);
    EXPECT_FALSE(p->md);
    EXPECT_EQ(p->instance_what_move_me, noone);
    // Treated like a piece let go outside its radius: back to the start, with one fail sound.
    EXPECT_EQ(players_named(fail), 1);
    EXPECT_TRUE(st.g.platform().analytics().sent("catch_obj_puzzle_el_gbuild_step_//3.1"));
    // next_game acts on the frame after its call, so five frames would be enough to show it.
    st.g.frames(5);
    EXPECT_TRUE(st.ctrl()->disable) << "no next_game for this one";
}
