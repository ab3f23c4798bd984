// The lever: which side drives, pulling back, the hints, and the tutorial's automatic pull.
#include <gtest/gtest.h>

#include <tuple>

#include "tests/trains/station/station_fixture.h"

namespace {
// A saved record with both tutorials already done, so that no automatic pull or carrying hand
// interferes with the scripted touches.
const char* const no_tutors = R"({"ir_light_tutor_richag":0,"ir_light_tutor_puzle":0})";

// True while an animation is attached to the lever and waits for a pull. The null check comes
// first because the lever does not exist at all times: it is gone once its task is over.
bool at_stop(Station& st) { return st.lever() && st.lever()->anim_ypravlenie != noone; }
} // namespace

TEST(Lever, SidesPullingBackAndTheMirroredPicture) {
    Station st(no_tutors);
    ASSERT_TRUE(st.enter());
    ASSERT_TRUE(st.g.run_until([&] { return at_stop(st); }, 600));
    obj_richag* lever = st.lever();
    obj_anim_interactive_richag* a = st.driven();
    EXPECT_TRUE(lever->visible) << "shown once an animation waits for it";
    EXPECT_EQ(lever->x, 855);
    EXPECT_EQ(lever->y, 466);

    // Level with the lever counts as left: the forward side of the first pull.
    st.g.press(0, lever->x, lever->y);
    // The touch takes effect when the lever steps, so a frame has to run before its state is read.
    // The same goes for moves and releases below.
    st.g.frames(1);
    EXPECT_EQ(lever->pos, 1);
    EXPECT_TRUE(lever->md);
    st.g.frames(10);
    // Remembered to show that the next pull really runs backwards. The animation waited at frame 1
    // and has had eleven frames of pulling.
    const double ahead = a->frame();
    EXPECT_GT(ahead, 5);
    // Across to the right: back again, but never before the stop frame.
    st.g.move(0, lever->x + 30, lever->y);
    st.g.frames(3);
    EXPECT_EQ(lever->pos, -1);
    EXPECT_LT(a->frame(), ahead);
    // Long enough to rewind everything gained before, so the exact 1 shows the clamp at the stop
    // frame and not a pull still under way.
    st.g.frames(30);
    EXPECT_EQ(a->frame(), 1);
    st.g.release(0, lever->x + 30, lever->y);
    st.g.frames(1);
    EXPECT_EQ(lever->pos, 0);
    EXPECT_FALSE(lever->md);

    // Held through the continue frame: it plays on; at the next stop the same side pulls back.
    st.g.press(0, lever->x - 20, lever->y);
    // ypravlenie_on drops when the animation reaches its continue frame; from there it runs
    // without the lever.
    ASSERT_TRUE(st.g.run_until([&] { return !a->ypravlenie_on; }, 120));
    // The forward side flips as soon as the pull is completed, before the next stop is reached.
    // From now on a right pull (pos -1) is the one that advances.
    EXPECT_EQ(lever->zerkalo_pos, -1);
    ASSERT_TRUE(st.g.run_until([&] { return at_stop(st); }, 200));
    EXPECT_EQ(a->frame(), 110);
    // The finger has been down on the left since the first stop, which is now the backward side.
    // Twenty frames of it must not move the animation below its stop at 110.
    st.g.frames(20);
    EXPECT_EQ(a->frame(), 110) << "a left pull at a right-hand stop moves nothing";
    st.g.release(0, lever->x - 20, lever->y);
    st.g.frames(1);
}

TEST(Lever, TheTutorialPullsByItselfOnceTheStartVoicesHaveEnded) {
    Station st; // a new record: the lever tutorial is due
    ASSERT_TRUE(st.enter());
    ASSERT_TRUE(st.g.run_until([&] { return at_stop(st); }, 600));
    // A precondition for the loop below: had the voices already ended, it would not run and would
    // prove nothing.
    ASSERT_FALSE(st.ctrl()->second_voice_start_end) << "the pause comes before the start voices end";
    EXPECT_TRUE(st.ctrl()->intr_light_tutor_richag);
    // Nothing before the voices end.
    while (!st.ctrl()->second_voice_start_end) {
        EXPECT_EQ(st.lever()->auto_nazhatie_richaga, 0);
        EXPECT_EQ(instance_number<obj_hand>(), 0);
        st.g.frames(1);
        // The loop has no limit of its own; this ends the test if the voices never finish.
        ASSERT_LT(st.g.frame(), 100000);
    }
    const long long voices = st.g.frame();
    ASSERT_TRUE(st.g.run_until([&] { return st.lever()->auto_nazhatie_richaga != 0; }, 200));
    // seconds() gives the delay in frames. The tolerance of 2 leaves room for a frame or so
    // between the event and the moment the test notices it.
    EXPECT_NEAR(static_cast<double>(st.g.frame() - voices), seconds(1), 2);
    EXPECT_EQ(st.lever()->auto_nazhatie_richaga, 1) << "toward the forward side";
    EXPECT_EQ(instance_number<obj_hand>(), 1) << "with the pulling hand";
    // Still due in the file although the pull has begun: the tutorial counts as done only on
    // arrival, so leaving the game now would show it again.
    EXPECT_EQ(read_json(st.g.save("userdata.json"))["ir_light_tutor_richag"], 1);

    obj_anim_interactive_richag* a = st.driven();
    // Nothing is pressed here, so reaching the continue frame is entirely the work of the
    // automatic pull.
    ASSERT_TRUE(st.g.run_until([&] { return !a->ypravlenie_on; }, 60));
    const long long pulled = st.g.frame();
    EXPECT_EQ(st.lever()->auto_nazhatie_richaga, 0);
    // The flag is held in three places, the controller, the record in memory and the save file,
    // and all three must be cleared together.
    EXPECT_FALSE(st.ctrl()->intr_light_tutor_richag);
    EXPECT_EQ(record().ir_light_tutor_richag, 0);
    EXPECT_EQ(read_json(st.g.save("userdata.json"))["ir_light_tutor_richag"], 0) << "saved at once";

    // Afterwards the regular hints: 5 s after the pull, then every 7 s, and no more automatic pulls.
    instance_destroy_all<obj_hand>();
    // The tutorial's hand had to be removed first, or this wait would be satisfied at once and
    // measure nothing.
    ASSERT_TRUE(st.g.run_until([] { return instance_number<obj_hand>() > 0; }, 600));
    EXPECT_NEAR(static_cast<double>(st.g.frame() - pulled), seconds(5), 2);
    instance_destroy_all<obj_hand>();
    const long long hint = st.g.frame();
    ASSERT_TRUE(st.g.run_until([] { return instance_number<obj_hand>() > 0; }, 900));
    // Counted from the previous hint, not from the pull as the first delay is.
    EXPECT_NEAR(static_cast<double>(st.g.frame() - hint), seconds(7), 2);
    EXPECT_EQ(st.lever()->auto_nazhatie_richaga, 0);
    EXPECT_EQ(a->frame(), 110) << "it waits for the child at the next stop";
}

TEST(Lever, APressDuringTheAutomaticPullTakesOver) {
    Station st;
    ASSERT_TRUE(st.enter());
    ASSERT_TRUE(st.until_voices_over());
    ASSERT_TRUE(st.g.run_until([&] { return st.lever() && st.lever()->auto_nazhatie_richaga != 0; }, 200));
    // Lets the automatic pull carry the animation past its stop. At the stop itself a backward
    // pull changes nothing, and the comparison below would fail.
    st.g.frames(5);
    obj_richag* lever = st.lever();
    st.g.press(0, lever->x + 20, lever->y); // the wrong way
    st.g.frames(1);
    EXPECT_EQ(lever->auto_nazhatie_richaga, 0);
    EXPECT_EQ(instance_number<obj_hand>(), 0);
    // Taken after the press has taken over, so the drop that follows comes from the child's pull
    // alone.
    const double f = st.driven()->frame();
    st.g.frames(10);
    EXPECT_LT(st.driven()->frame(), f);
    st.g.release(0, lever->x + 20, lever->y);
    st.g.frames(1);
    EXPECT_TRUE(st.ctrl()->intr_light_tutor_richag)
        << "only an automatic pull that arrives clears the tutorial";
    // The saved flag stays as well, so an interrupted pull leaves the tutorial due for later.
    EXPECT_EQ(record().ir_light_tutor_richag, 1);
}

TEST(Lever, StageSixDrivesTwoAnimationsFromItsListAndOnlyTheFirstEndsTheTask) {
    Station st(no_tutors);
    ASSERT_TRUE(st.enter());
    // The room reads the stage while opening, so the record is changed first and the room reopened
    // after it.
    record().curr_stage = 6;
    ASSERT_TRUE(st.reopen());
    ASSERT_TRUE(st.until_paused());
    obj_richag* lever = st.lever();
    // At this stage the lever is placed from the view's right edge, 110 px inwards, so its x
    // changes with the width of the view.
    EXPECT_DOUBLE_EQ(lever->x, global.view_x + global.game_width - 110);
    EXPECT_EQ(st.ctrl()->actions_count, 2);
    EXPECT_EQ(st.ctrl()->curr_action, 2);
    auto* first = instance_find<obj_anim_interactive_richag>(0);
    auto* second = instance_find<obj_anim_interactive_richag_2>();
    ASSERT_NE(second, nullptr);
    // The second class can be treated as the first one, so a search for the first could also find
    // it. This makes sure that the two pointers are different objects.
    EXPECT_NE(static_cast<obj_anim_interactive_richag*>(second), first);
    EXPECT_EQ(instance_number<obj_anim_interactive_richag_3>(), 0) << "no list entry at position 2 drives";
    EXPECT_EQ(instance_number<obj_anim_interactive>(), 2) << "the background and the car's idle";
    EXPECT_EQ(first->pos_stop, (std::deque<double>{10, 156}));
    EXPECT_EQ(second->pos_continue, (std::deque<double>{71, 210}));

    // Each row is the stop frame, the continue frame and the forward side: 1 for left, -1 for
    // right.
    for (auto [from, to, side] : std::vector<std::tuple<double, double, int>>{{10, 71, 1}, {156, 210, -1}}) {
        // Both animations must be attached before the press; with only one of them waiting, they
        // could move out of step.
        ASSERT_TRUE(
            st.g.run_until([&] { return at_stop(st) && st.lever()->anim_ypravlenie_2 != noone; }, 600));
        EXPECT_EQ(first->frame(), from);
        EXPECT_EQ(second->frame(), from);
        // Side 1 puts the finger 20 px left of the lever, side -1 puts it 20 px right.
        const double fx = st.lever()->x - 20 * side, fy = st.lever()->y;
        st.g.press(0, fx, fy);
        ASSERT_TRUE(st.g.run_until([&] { return !first->ypravlenie_on; }, 200));
        EXPECT_FALSE(second->ypravlenie_on) << "released together with the first";
        EXPECT_NEAR(second->frame(), first->frame(), 1e-9);
        // Let go between the rounds, so that the second stop starts with a new press on the other
        // side.
        st.g.release(0, fx, fy);
        st.g.frames(1);
    }
    // After the last pair of stops there is nothing left to drive, and the lever is removed.
    EXPECT_EQ(st.lever(), nullptr);
    ASSERT_TRUE(st.g.run_until([&] { return !st.ctrl()->disable; }, 200));
    EXPECT_TRUE(st.g.debug_has("anim_end"));
    EXPECT_EQ(st.master_anim(), "action_2");
}
