// The first drive with no touch at all: the game moves the lever, stops at the depot with its
// guidance, picks the right door itself and goes on to the welding game.
#include <gtest/gtest.h>

#include "tests/support/looks_or_sound.h"
#include "tests/trains/driving/driving_fixture.h"

// Lets the tutorial run in two ways: left alone from start to finish, and interrupted by a child's
// press on a door. The untouched drive is a chain in which each step starts the next: the intro
// voice ends, a hand carries the lever, the train reaches the stop and then the depot's end, a
// voice speaks, and the game presses the right door. The tests wait for each link in turn and
// measure the gaps in frames. The second test breaks the chain before the automatic pick and
// checks that it stays broken.
TEST(DrivingTutorial, AFreshRecordDrivesAndChoosesByItself) {
    Drive d;
    ASSERT_TRUE(d.enter());
    ASSERT_TRUE(d.ctrl()->tutor);
    ASSERT_EQ(d.intro_voices(), 1);
    ASSERT_TRUE(d.g.run_until([&] { return d.intro_voices() == 0; }, 600));
    const long long intro_end = d.g.frame();
    ASSERT_TRUE(d.g.run_until([] { return instance_number<obj_helper_dnd>() > 0; }, 120));
    EXPECT_EQ(d.g.frame() - intro_end, 20) << "the hand a third of a second after the intro";
    auto* hand = instance_find<obj_helper_dnd>();
    EXPECT_EQ(hand->depth, -10);
    // 763 is 20 % of the slot's 250 px, enough to set the train moving; the later hints point to
    // the far end at 963.
    EXPECT_EQ(hand->end_x, 763) << "50 px right of the lever's start";
    // Having the lever as its target is what lets this hand carry it along.
    EXPECT_EQ(hand->target_obj, d.lever()->id);
    EXPECT_EQ(players_named("trains/games/inf_game/ph_light_tutor_auto_move"), 1) << looks_or_sound;
    ASSERT_TRUE(d.g.run_until([] { return instance_number<obj_helper_dnd>() == 0; }, 300));
    EXPECT_NEAR(d.ctrl()->lever_percent, 20, 2) << "the hand carried the lever to about 20 %";
    EXPECT_FALSE(d.lever()->first_click) << "no child pressed it";
    EXPECT_EQ(d.ctrl()->alarm[3], 5 * room_speed) << "the hand's removal restarts the lever hint";
    d.g.frames(60);
    // A minute gap is expected: 60 frames at 2.5 % each leave about 22 % of it, so from standstill
    // to 0.2 at most about 0.044 remains.
    EXPECT_NEAR(d.ctrl()->current_speed, d.ctrl()->lever_percent / 100, 0.05);

    // The stop point: engine off, the exclusive tutorial voice, the shape and stop sounds, the
    // lever taken over.
    ASSERT_TRUE(d.until_stop());
    EXPECT_EQ(d.anim(), "action_depo");
    // The scene advances by the speed, less than one frame at a time, so the stop must be caught
    // on the first step that reaches the stop frame.
    EXPECT_GE(d.scene()->frame(), driver_stop_frame);
    EXPECT_LT(d.scene()->frame(), driver_stop_frame + 1);
    EXPECT_EQ(players_named("trains/help/ph_auto_light_tutor_drive_1"), 1);
    int other_voices = 0;
    // Counts the voices still alive, with an open stream and an object to call back; one that has
    // been cut off does not count.
    with<obj_snd>([&](obj_snd& s) {
        if (s.voice && s.name != "trains/help/ph_auto_light_tutor_drive_1" && !s.destroyed() &&
            s.stream >= 0 && s.cbObj >= 0)
            ++other_voices;
    });
    EXPECT_EQ(other_voices, 0);
    EXPECT_EQ(sound_named("driver_required_shape"), 1);
    EXPECT_EQ(sound_named("driver_stop"), 1);
    EXPECT_TRUE(d.ctrl()->pointer_can_show);
    EXPECT_FALSE(d.lever()->mt_enable);
    d.g.frames(2);
    EXPECT_EQ(sound_named("driver_low_speed") + sound_named("driver_high_speed"), 0) << "the engine is off";

    // The depot's end: the doors are offered; the second voice, then the game presses the right one.
    ASSERT_TRUE(d.until_depot_end());
    const long long depot_end = d.g.frame();
    EXPECT_EQ(d.scene()->frame(), d.scene()->frame_count()) << "the train coasted to the depot's end";
    EXPECT_EQ(d.scene()->image_speed, 0);
    EXPECT_TRUE(d.right()->mt_enable);
    EXPECT_TRUE(d.wrong()->mt_enable);
    EXPECT_TRUE(d.lever()->travel_finished);
    // Held in a variable so that a missing voice fails this check alone: its timing is then
    // skipped, and the drive is still followed to the end.
    const bool voiced =
        d.g.run_until([] { return players_named("trains/help/ph_auto_light_tutor_drive_2") == 1; }, 60);
    EXPECT_TRUE(voiced) << looks_or_sound;
    if (voiced) {
        EXPECT_EQ(d.g.frame() - depot_end, 20) << "the voice a third of a second after the depot's end";
    }
    ASSERT_TRUE(d.g.run_until([&] { return d.ctrl() && d.anim() == d.ctrl()->true_anim_action; }, 300));
    // The 20 frames before the voice and the 120 of the 2 s after it.
    EXPECT_EQ(d.g.frame() - depot_end, 140) << "the automatic pick 2 s after the voice";
    EXPECT_EQ(d.hint_hands(), 1) << "a tap hand on the button";
    EXPECT_TRUE(d.right()->first_click);
    EXPECT_EQ(d.right()->sprite_index, d.right()->spr_pressed);
    EXPECT_EQ(players_named("trains/help/ph_auto_light_tutor_drive_2"), 1)
        << "its own press keeps the voice" << looks_or_sound;
    EXPECT_FALSE(d.ctrl()->pointer_can_show);
    EXPECT_EQ(sound_named("driver_rotation"), 1) << looks_or_sound;

    ASSERT_TRUE(d.g.run_until([&] { return d.ctrl() && d.ctrl()->door_choosed; }, 120));
    EXPECT_EQ(d.anim(), d.ctrl()->true_anim_action + "_open");
    EXPECT_EQ(sound_named("driver_finish"), 1);
    EXPECT_EQ(read_json(d.g.save("userdata.json"))["driver_tutor"], 0);
    // The way to the welding game leads through this room first, so the two waits have to come in
    // this order.
    ASSERT_TRUE(d.g.run_until_room(rm_free_res(), 200));
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_game_welding"), 200));
}

TEST(DrivingTutorial, AChildsOwnPressBeforeTheAutomaticPickChoosesTheDoor) {
    Drive d;
    ASSERT_TRUE(d.enter());
    d.hold_lever_at(963);
    ASSERT_TRUE(d.until_stop());
    EXPECT_FALSE(d.lever()->md) << "the game lets go of a held lever at the stop";
    d.g.release(0, 963, 480);
    ASSERT_TRUE(d.until_depot_end());
    // Frame 60 lies between the voice at 20 and the automatic pick at 140, so the press meets a
    // playing voice and a pick still to come.
    d.g.frames(60);
    d.g.touch(0, d.wrong()->x, d.wrong()->y);
    d.g.frames(1);
    EXPECT_EQ(d.anim(), d.wrong()->anim_action);
    EXPECT_EQ(players_named("trains/help/ph_auto_light_tutor_drive_2"), 0)
        << "the child's press stops the voice";
    // -1 means the alarm is off. Left running, it would have pressed the right door about 80
    // frames after the child's press.
    EXPECT_EQ(d.ctrl()->alarm[6], -1) << "the automatic pick is cancelled";
    ASSERT_TRUE(d.g.run_until([&] { return d.anim() == d.wrong()->anim_action + "_back"; }, 120));
    ASSERT_TRUE(d.g.run_until([&] { return !d.right()->active; }, 200));
    // The record changes with the right door, so the next drive would be a tutorial again.
    EXPECT_EQ(record().driver_tutor, 1) << "a wrong door leaves the tutorial due";
    d.g.frames(40);
    EXPECT_EQ(d.anim(), d.wrong()->anim_action + "_back") << "nobody presses for the child";
}
