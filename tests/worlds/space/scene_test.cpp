// The tap-through scenes: taps in idle poses, the voices and effects, the hold for the last voice,
// the tutorial icon and the hint cycle.
#include <gtest/gtest.h>

#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "shell/obj_bg.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_fsnd.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/scene/obj_space_action_controll.h"
#include "worlds/space/scene/obj_space_stage_anim.h"
#include "worlds/space/scene/space_action_tap_help.h"

namespace {
obj_space_action_controll* ctrl() { return instance_find<obj_space_action_controll>(); }
obj_space_stage_anim* scene() { return instance_find<obj_space_stage_anim>(); }
// An empty string stands for a scene that is gone, so waits that poll this can run past the
// scene's end without touching a null pointer.
std::string anim() { return scene() ? scene()->animation() : ""; }
// A voice counts as speaking for as long as an obj_fsnd with exactly this name exists, so the
// tests wait for the instance to vanish to find the voice's end.
bool voice_named(const std::string& n) {
    bool hit = false;
    with<obj_fsnd>([&](obj_fsnd& v) { hit |= v.name == n; });
    return hit;
}
// The frame after the touch lets the game act on it before the caller's next assertion.
void tap(Space& s) {
    s.g.touch(0, 300, 300);
    s.g.frames(1);
}
const std::vector<std::string> stage2_effects = {"m3_action_enter", "m3_action_idle", "m3_action_1",
                                                 "m3_action_out"};
} // namespace

TEST(SpaceScene, StageTwoWaitsForItsVoicesAndPlaysItsEffectsInOrder) {
    Space s;
    ASSERT_TRUE(s.boot());
    // With the flag at 1 no tutorial is pending, so no icon taps the scene by itself; the pending
    // case further down leaves the flag unset.
    global.setting.set_number("tutor_action", 1);
    ASSERT_TRUE(s.open(2, "rm_space_action_lvl"));
    // The log notices an effect only when sample() is called, so the waits in this test sample in
    // their predicates. A wait that did not could miss a short effect or run two plays of the idle
    // effect together.
    EffectLog log(stage2_effects);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->anim_kill, 2);
    EXPECT_EQ(instance_find<obj_bg>() ? instance_find<obj_bg>()->sprite_index : -1,
              named_sprite("spr_bg_space"));
    ASSERT_TRUE(s.g.run_until(
        [&] {
            log.sample();
            return anim() == "idle_0";
        },
        200));
    ASSERT_TRUE(voice_named("space/hmoon_3_info_1"));
    // An icon showing while the voice speaks stays, and the tap changes nothing.
    global.help_destr = false;
    // User event 14 of the controller puts the icon up at once, so the test need not wait for the
    // hint cycle while the voice is still speaking.
    event_user(*ctrl(), 14);
    ASSERT_EQ(instance_number<space_action_tap_help>(), 1);
    tap(s);
    log.sample();
    EXPECT_EQ(anim(), "idle_0");
    EXPECT_EQ(scene()->cnn, 0);
    EXPECT_EQ(instance_number<space_action_tap_help>(), 1);
    // The icon goes before the next tap, so that the action that follows is the work of the tap
    // alone.
    instance_destroy_all<space_action_tap_help>();
    ASSERT_TRUE(s.g.run_until(
        [&] {
            log.sample();
            return !voice_named("space/hmoon_3_info_1");
        },
        200));
    // The same tap that was refused during the voice is now accepted: the pose, the next voice and
    // the action's effect all change within its one frame.
    tap(s);
    log.sample();
    EXPECT_EQ(anim(), "action_1");
    EXPECT_TRUE(voice_named("space/hmoon_3_info_2"));
    EXPECT_TRUE(effect_playing("m3_action_1"));
    ASSERT_TRUE(s.g.run_until(
        [&] {
            log.sample();
            return anim() == "idle_1";
        },
        200));
    // An idle pose is not enough for the next tap on this stage: the second voice has to be over
    // too, so both are waited for.
    ASSERT_TRUE(s.g.run_until(
        [&] {
            log.sample();
            return !voice_named("space/hmoon_3_info_2");
        },
        200));
    tap(s);
    log.sample();
    EXPECT_EQ(anim(), "action_2");
    ASSERT_TRUE(voice_named("space/hmoon_3_info_3"));
    obj_fsnd* v = nullptr;
    with<obj_fsnd>([&](obj_fsnd& f) {
        if (f.name == "space/hmoon_3_info_3") v = &f;
    });
    // Both lengths are read now, because the scene and its skeleton are gone by the time the hold
    // is checked. The expected hold is the distance between voice and action plus half a second: a
    // voice of 3 s over an action of 2 s would give 3 - 2 + 0.5 = 1.5 s.
    const double l = audio_sound_length(v->sound), d = scene()->skeleton()->duration();
    // The last action ends while the third voice speaks: the hold, then the chain a frame later.
    ASSERT_TRUE(s.g.run_until(
        [&] {
            log.sample();
            return ctrl()->shorter_anm;
        },
        300));
    // The hold is counted from the frame in which shorter_anm is first seen set to the frame in
    // which the scene is gone.
    const long long held = s.g.frame();
    ASSERT_TRUE(s.g.run_until(
        [&] {
            log.sample();
            return scene() == nullptr;
        },
        400));
    EXPECT_EQ(s.g.frame() - held, space_seconds(std::abs(l - d + 0.5)));
    EXPECT_NE(global.room_next, room_id("rm_info_wash")) << "not before the next frame";
    s.g.frames(1);
    EXPECT_EQ(global.room_next, room_id("rm_info_wash"));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 3);
    // One entry stands for each start of an effect. The idle effect is there twice, for idle_0 and
    // idle_1, which also shows that it stopped during action_1.
    EXPECT_EQ(log.heard, (std::vector<std::string>{"m3_action_enter", "m3_action_idle", "m3_action_1",
                                                   "m3_action_idle", "m3_action_out"}));
}

TEST(SpaceScene, StageThirteenTakesATapWhileItsVoiceSpeaksButNeverOnTheBackButton) {
    Space s;
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_action", 1);
    ASSERT_TRUE(s.open(13, "rm_space_action_lvl"));
    EXPECT_EQ(scene()->anim_kill, 3);
    ASSERT_TRUE(s.g.run_until([&] { return anim() == "idle_0"; }, 200));
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    // The press goes to the button's own position, so it lands there wherever the room puts the
    // button. The scene must not take the same press as a tap, hence the unchanged pose and count.
    s.g.touch(0, back->x, back->y);
    s.g.frames(1);
    EXPECT_EQ(anim(), "idle_0") << "the back button's press";
    EXPECT_EQ(scene()->cnn, 0);
    // Thirty frames give a room change time to happen before the room and the stage number are
    // checked.
    s.g.frames(30);
    EXPECT_NE(s.g.current_room_name(), "rm_info_wash");
    EXPECT_EQ(global.gameProgress.get_number("cur_space_stage"), 13) << "backing out leaves the chain";
}

TEST(SpaceScene, StageThirteenTakesATapDuringItsVoice) {
    Space s;
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_action", 1);
    ASSERT_TRUE(s.open(13, "rm_space_action_lvl"));
    ASSERT_TRUE(s.g.run_until([&] { return anim() == "idle_0"; }, 200));
    // The voice is asserted first, so the tap is known to fall while it speaks; on stage 2 the
    // same tap is refused.
    ASSERT_TRUE(voice_named("space/hmoon_5"));
    tap(s);
    EXPECT_EQ(anim(), "action_1");
    // An accepted tap leaves help_destr raised, which is why the tests that wait for icons or
    // hints set it back to false first.
    EXPECT_TRUE(global.help_destr);
}

TEST(SpaceScene, APendingTutorialTapsByItselfAndTheFirstHintSavesTheFlag) {
    Space s;
    ASSERT_TRUE(s.boot());
    // tutor_action is left unset here, which is what makes the controller start active.
    global.help_destr = false;
    ASSERT_TRUE(s.open(13, "rm_space_action_lvl"));
    ASSERT_TRUE(ctrl()->active);
    ASSERT_TRUE(s.g.run_until([&] { return !voice_named("space/hmoon_5"); }, 300));
    EXPECT_EQ(instance_number<space_action_tap_help>(), 1) << "when the first voice ends";
    auto* icon = instance_find<space_action_tap_help>();
    // Mode 1 is the icon that ends in a tap of its own; the hint icon in the next test has mode 0
    // and leaves the pose alone.
    EXPECT_EQ(icon->mode, 1);
    EXPECT_EQ(icon->x, 512);
    EXPECT_EQ(icon->depth, -400);
    const long long shown = s.g.frame();
    ASSERT_TRUE(s.g.run_until([&] { return instance_number<space_action_tap_help>() == 0; }, 100));
    EXPECT_NEAR(double(s.g.frame() - shown), 42, 2);
    EXPECT_FALSE(ctrl()->active);
    // The test sends no touch in this case, so the action can only have been started from inside
    // the game.
    EXPECT_EQ(anim(), "action_1") << "the icon's own tap";
    // The first hint alarm of the pending tutorial saves the flag at once.
    ASSERT_FALSE(read_json(s.g.save("setting.json")).contains("tutor_action"));
    global.help_destr = false;
    ASSERT_TRUE(s.g.run_until([&] { return anim() == "idle_1"; }, 200));
    global.help_destr = false;
    // The eight seconds run from the frame in which idle_1 begins, not from the tap or from the
    // icon's end.
    const long long idle = s.g.frame();
    // The settings file is read again on each poll, so the frame in which the key first appears is
    // the frame of the save. The check before the wait rules out a key that was already there.
    ASSERT_TRUE(
        s.g.run_until([&] { return read_json(s.g.save("setting.json")).contains("tutor_action"); }, 600));
    EXPECT_EQ(s.g.frame() - idle, space_seconds(8));
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_action"], 1);
}

TEST(SpaceScene, HintsComeEightSecondsAfterAnActionAndShowTheIconAtTheirEnd) {
    Space s;
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_action", 1);
    ASSERT_TRUE(s.open(17, "rm_space_action_lvl"));
    ASSERT_TRUE(s.g.run_until([&] { return anim() == "idle_0"; }, 200));
    global.help_destr = false;
    const long long idle = s.g.frame();
    // Either of two voices may be the hint, so both names are accepted.
    auto hint = [] {
        return voice_named("space/ph_help_continue_video") || voice_named("space/ph_light_tutor_video_1");
    };
    ASSERT_TRUE(s.g.run_until(hint, 700));
    EXPECT_EQ(s.g.frame() - idle, space_seconds(8));
    EXPECT_EQ(instance_number<space_action_tap_help>(), 0);
    ASSERT_TRUE(s.g.run_until([&] { return !hint(); }, 200));
    EXPECT_EQ(instance_number<space_action_tap_help>(), 1) << "at the voice's end";
    EXPECT_EQ(instance_find<space_action_tap_help>()->mode, 0);
    // The next eight seconds are counted from the end of the hint's voice. The icon's own life
    // falls inside that time and does not push the next hint back.
    const long long ended = s.g.frame();
    ASSERT_TRUE(s.g.run_until([&] { return instance_number<space_action_tap_help>() == 0; }, 100));
    EXPECT_EQ(anim(), "idle_0") << "a hint icon does not tap";
    ASSERT_TRUE(s.g.run_until(hint, 700));
    EXPECT_EQ(s.g.frame() - ended, space_seconds(8));
}
