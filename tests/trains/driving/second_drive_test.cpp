// A drive after the tutorial, played by the child's own drags and taps: the lever hints, a wrong
// door backing out, the door hints while choosing and the right door.
#include <gtest/gtest.h>

#include "tests/trains/driving/driving_fixture.h"

namespace {
// Plays drives after the tutorial with scripted fingers and measures, in frames, when hints,
// voices and door animations come. The helper counts the drag hands that have neither a target nor
// a callback object, which sets the plain lever hints apart from the tutorial's hand that carries
// the lever. Each interval starts from a noted frame, such as the intro's end, a release or the
// depot's end, so the waits must stay in this order. The door test then follows one drive through
// a wrong choice to the right one.
int lever_hints() {
    int n = 0;
    with<obj_helper_dnd>([&](obj_helper_dnd& h) { n += h.target_obj < 0 && h.callback_obj < 0; });
    return n;
}
} // namespace

TEST(DrivingSecondDrive, LeverHintsComeEveryFiveSecondsUntilTheLeverIsAtItsEnd) {
    Drive d(driven_before(0, 5));
    ASSERT_TRUE(d.enter());
    ASSERT_FALSE(d.ctrl()->tutor);
    ASSERT_TRUE(d.g.run_until([&] { return d.intro_voices() == 0; }, 600));
    const long long intro_end = d.g.frame();
    ASSERT_TRUE(d.g.run_until([] { return lever_hints() == 1; }, 400));
    EXPECT_EQ(d.g.frame() - intro_end, 5 * room_speed);
    auto* hand = instance_find<obj_helper_dnd>();
    EXPECT_EQ(hand->end_x, 963) << "a drag to the lever's right end";
    EXPECT_EQ(hand->depth, -10);
    EXPECT_EQ(players_named("trains/games/inf_game/ph_light_tutor_move"), 1) << "the lever at its start";

    // A press removes the hand; a release at 40 % restarts the hint, which asks for more.
    d.hold_lever_at(813);
    EXPECT_EQ(instance_number<obj_helper_dnd>(), 0);
    EXPECT_TRUE(d.lever()->first_click);
    d.g.frames(100);
    EXPECT_EQ(lever_hints(), 0) << "no hint while the lever is held";
    d.g.release(0, 813, 480);
    const long long released = d.g.frame();
    ASSERT_TRUE(d.g.run_until([] { return lever_hints() == 1; }, 400));
    EXPECT_EQ(d.g.frame() - released, 5 * room_speed) << "5 s after the release";
    EXPECT_EQ(players_named("trains/games/inf_game/ph_light_tutor_move_max"), 1);

    // At the right end no hint comes.
    ASSERT_TRUE(d.g.run_until([] { return instance_number<obj_helper_dnd>() == 0; }, 200));
    // 1100 lies beyond the slot's right end, so the assertion on 963 also checks the clamp, and
    // the wait that follows starts with the lever exactly at its end.
    d.hold_lever_at(1100);
    d.g.release(0, 1100, 480);
    ASSERT_EQ(d.lever()->x, 963);
    // A hint would be due 5 s after the release; ten more frames make its absence certain.
    d.g.frames(5 * room_speed + 10);
    EXPECT_EQ(instance_number<obj_helper_dnd>(), 0);
    ASSERT_TRUE(d.until_stop());
    d.g.frames(12 * room_speed);
    EXPECT_EQ(instance_number<obj_helper_dnd>(), 0) << "no lever hint after the stop";
}

TEST(DrivingSecondDrive, AWrongDoorBacksOutAndTheRightOneOpens) {
    Drive d(driven_before(0, 5));
    ASSERT_TRUE(d.enter());
    // A copy, because the pair is compared with the saved file after the room, and the controller
    // with it, has been left.
    const auto doors = d.ctrl()->doors;
    // 0 and 5 are the previous drive's shapes in the record given above, and neither door may
    // repeat them.
    for (int door : doors) {
        EXPECT_NE(door, 0);
        EXPECT_NE(door, 5);
    }
    d.g.drag(0, 713, 480, 963, 480, 10, false);
    ASSERT_TRUE(d.until_stop());
    EXPECT_FALSE(d.lever()->md) << "released by the game";
    // The finger that was dragging is still down: its move and release, and then a fresh press on
    // the lever, must all leave the lever ungrabbed.
    d.g.move(0, 900, 480);
    d.g.frames(1);
    d.g.release(0, 900, 480);
    d.g.frames(1);
    d.g.press(0, d.lever()->x, 480);
    d.g.frames(1);
    EXPECT_FALSE(d.lever()->md) << "it cannot be grabbed again";
    d.g.release(0, d.lever()->x, 480);
    ASSERT_TRUE(d.until_depot_end());
    // Kept to show after the wrong door that neither the turn nor the backing out moved the lever.
    const double rest_x = d.lever()->x;
    const long long depot_end = d.g.frame();

    // The first door hint a third of a second after the depot's end, then every 8 s.
    ASSERT_TRUE(d.g.run_until([&] { return d.hint_hands() > 0; }, 60));
    EXPECT_EQ(d.g.frame() - depot_end, 20);
    EXPECT_EQ(players_named("trains/help/ph_help_drive"), 1);
    EXPECT_TRUE(d.ctrl()->pointer_can_show);
    auto* hand = instance_find<obj_hand>();
    EXPECT_EQ(hand->x, d.right()->x);
    EXPECT_EQ(hand->y, d.right()->y);
    d.g.frames(3 * room_speed);
    EXPECT_FALSE(d.ctrl()->pointer_can_show) << "the pointer shows for 3 s";
    // The first hand has to go before the next wait, which would otherwise be met at once by the
    // same hand.
    ASSERT_TRUE(d.g.run_until([&] { return d.hint_hands() == 0; }, 200));
    ASSERT_TRUE(d.g.run_until([&] { return d.hint_hands() > 0; }, 600));
    // With 60 frames a second this is 20 + 480 = 500 frames after the depot's end.
    EXPECT_EQ(d.g.frame() - depot_end, 20 + 8 * room_speed);

    // The wrong door: the train turns, backs out with the voice, and the child may choose again.
    d.g.touch(0, d.wrong()->x, d.wrong()->y);
    d.g.frames(1);
    EXPECT_EQ(d.anim(), d.wrong()->anim_action);
    EXPECT_EQ(players_named("fx_button"), 1);
    EXPECT_EQ(d.wrong()->sprite_index, d.wrong()->spr_pressed);
    // For the half second of the press the other button takes no touch. After that it is enabled
    // again but still active, so a touch gets a click and a pressed sprite without choosing a
    // door.
    EXPECT_FALSE(d.right()->mt_enable);
    EXPECT_TRUE(d.right()->active);
    d.g.frames(room_speed / 2);
    EXPECT_EQ(d.wrong()->sprite_index, d.wrong()->spr_idle);
    EXPECT_TRUE(d.right()->mt_enable);
    // A press during the turn clicks and changes nothing.
    ASSERT_TRUE(d.right() && d.scene()) << "the drive is still on";
    // The position reached so far; a larger one after the second press shows that the turn ran on
    // and was not started again.
    const double turned = d.scene()->frame();
    d.g.touch(0, d.right()->x, d.right()->y);
    d.g.frames(1);
    EXPECT_EQ(d.right()->sprite_index, d.right()->spr_pressed);
    EXPECT_EQ(players_named("fx_button"), 1);
    EXPECT_EQ(d.anim(), d.wrong()->anim_action);
    EXPECT_GT(d.scene()->frame(), turned);
    ASSERT_TRUE(d.g.run_until([&] { return d.anim() == d.wrong()->anim_action + "_back"; }, 120));
    // Either of the two phrases may be drawn, so the sum is checked: one plays, not both.
    EXPECT_EQ(players_named("trains/lets/ph_lets_drive_wrong_1") +
                  players_named("trains/lets/ph_lets_drive_wrong_2"),
              1);
    EXPECT_EQ(sound_named("driver_rotation"), 1);
    // The button is looked up anew and checked for null on each frame, since the room may end
    // during the wait if a press led on to the next one.
    ASSERT_TRUE(d.g.run_until([&] { return d.right() && !d.right()->active; }, 200));
    EXPECT_EQ(d.scene()->image_speed, 0);
    EXPECT_EQ(d.scene()->frame(), d.scene()->frame_count()) << "the backing out holds its last frame";
    EXPECT_FALSE(d.ctrl()->door_choosed);
    EXPECT_EQ(d.lever()->x, rest_x) << "the lever no longer moves";

    // The hints go on while choosing; the right door just before one is due: none comes.
    ASSERT_TRUE(d.g.run_until([&] { return d.ctrl()->alarm[5] == 10; }, 600));
    ASSERT_TRUE(d.g.run_until([&] { return d.hint_hands() == 0; }, 10));
    d.g.touch(0, d.right()->x, d.right()->y);
    d.g.frames(1);
    EXPECT_EQ(d.anim(), d.right()->anim_action);
    d.g.frames(20);
    EXPECT_EQ(d.hint_hands(), 0) << "no door hint after the right door";
    EXPECT_EQ(players_named("trains/help/ph_help_drive"), 0);
    ASSERT_TRUE(d.g.run_until([&] { return d.ctrl() && d.ctrl()->door_choosed; }, 120));
    EXPECT_EQ(record().driver_tutor, 0);
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_game_welding"), 300));
    // The pair is still the one drawn at the start: choosing a wrong door draws no new shapes.
    EXPECT_EQ(read_json(d.g.save("userdata.json"))["driver_last_figures"],
              nlohmann::json::array({doors[0], doors[1]}));
}

// The hints are timed from the end of the intro voice, so a muted voice must still end and report
// back, or the drive would wait without a hint.
TEST(DrivingSecondDrive, WithSoundOffTheVoicesStillCallBackAndNoEffectPlays) {
    Drive d(driven_before(1, 2), {.draw = false}, false);
    ASSERT_TRUE(d.enter());
    ASSERT_TRUE(d.g.run_until([&] { return d.intro_voices() == 0; }, 600));
    const long long intro_end = d.g.frame();
    ASSERT_TRUE(d.g.run_until([] { return lever_hints() == 1; }, 400));
    EXPECT_EQ(d.g.frame() - intro_end, 5 * room_speed) << "the silent intro still ends on time";
    d.hold_lever_at(963);
    // At 2.5 % of the gap a frame, 90 frames bring the speed to about 0.9. The train has then
    // started and crossed half speed, two moments that play an engine sound when sound is on.
    d.g.frames(90);
    EXPECT_GT(d.ctrl()->current_speed, 0.5);
    int effects = 0;
    // Voices are left out, since they exist even when silent; an effect counts when it has a real
    // sound index.
    with<obj_snd>([&](obj_snd& s) { effects += !s.voice && s.sound >= 0; });
    EXPECT_EQ(effects, 0);
    d.g.release(0, 963, 480);
    ASSERT_TRUE(d.until_depot_end());
    ASSERT_TRUE(d.g.run_until([&] { return d.hint_hands() > 0; }, 60));
}
