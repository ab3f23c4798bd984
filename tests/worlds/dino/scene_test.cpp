// The dinosaur scenes: the table, taps through the actions, sounds and voices, the tutorial's
// own tap, hints, the end and a scene that cannot play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_bg.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_snd.h"
#include "tests/worlds/dino/puzzle_fixture.h"
#include "worlds/dino/scene/action_tap_help.h"
#include "worlds/dino/scene/obj_action_controll.h"
#include "worlds/dino/scene/obj_stage_anim.h"

namespace {
// Room in which each scene test runs; the same text is also the key under which the scenes'
// analytics events are looked up.
const std::string scene_room = "rm_action_lvl";

// Looked up afresh on each call and null while no scene exists, so a pointer kept from an earlier
// room is not reused by the helpers.
obj_stage_anim* scene() { return instance_find<obj_stage_anim>(); }
// False when there is no scene, which lets run_until poll it across a room change without touching
// a null pointer.
bool in_anim(const std::string& a) { return scene() && scene()->animation() == a; }
// Compares the full name and leaves out instances already marked destroyed, so a sound that was
// stopped but is still listed does not count as playing.
bool stream_playing(const std::string& name) {
    bool found = false;
    with<obj_snd>([&](obj_snd& s) { found |= s.name == name && !s.destroyed(); });
    return found;
}
// rfind with position 0 can only match at the start, so this counts names that begin with the
// prefix. "…/st2/idle_" therefore covers idle_1 and idle_2 together, which is how the test sees
// whether two idle loops overlap.
int streams_named(const std::string& prefix) {
    int n = 0;
    with<obj_snd>([&](obj_snd& s) { n += s.name.rfind(prefix, 0) == 0 ? 1 : 0; });
    return n;
}
// Voices are obj_fsnd instances, separate from the obj_snd sounds above, and their names carry no
// "games/dino/sfx" prefix.
bool voice(const std::string& name) {
    bool found = false;
    with<obj_fsnd>([&](obj_fsnd& v) { found |= v.name == name; });
    return found;
}
} // namespace

// Checks the table twice: first by calling get_dino_stage_anim directly for each row, then by
// opening two of the less regular stages and looking at what the room made of them.
TEST(DinoScenes, TheTableGivesEveryRowItsFileAndBackground) {
    Dino d;
    ASSERT_TRUE(d.boot());
    const struct {
        const char* dino;
        int stage;
        const char* file;
        bool bg;
        bool slot;
    } rows[] = {
        {"trex", 3, "trex_stage_2.json", true, false},     {"trex", 4, "trex_stage_3.json", true, false},
        {"trex", 5, "trex_stage_4.json", true, false},     {"trex", 8, "trex_stage_5.json", true, false},
        {"tric", 3, "tric_stage_2.json", true, false},     {"tric", 4, "tric_stage_3.json", true, false},
        {"tric", 5, "tric_stage_4.json", true, false},     {"tric", 9, "tric_5.json", true, false},
        {"masiak", 3, "masiak_stage_2.json", true, false}, {"masiak", 4, "masiak_stage_3.json", true, false},
        {"masiak", 5, "masiak_stage_4.json", true, false}, {"masiak", 8, "masiak_stage_5.json", false, true}};
    // The file number is not the stage number: stage 3 maps to "_stage_2", stage 8 to "_stage_5",
    // and "tric" 9 to "tric_5.json". The trace text, such as "trex3", names the row that failed.
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.dino) + std::to_string(r.stage));
        // A new struct for each row, so a background or slot list filled in by the previous row
        // cannot make this one pass.
        DinoSceneFields f;
        EXPECT_EQ(get_dino_stage_anim(f, r.dino, r.stage), std::vector<std::string>{r.file});
        EXPECT_EQ(f.spr_bg != -1, r.bg);
        if (r.bg) {
            // The sprite name joins dinosaur and stage with nothing between them, for example
            // "spr_bg_acttrex3".
            EXPECT_EQ(named_sprite("spr_bg_act" + std::string(r.dino) + std::to_string(r.stage)), f.spr_bg);
        }
        EXPECT_EQ(f.slots_pngs,
                  r.slot ? std::vector<std::string>{"bg_masiak_stage_5"} : std::vector<std::string>{});
    }
    // Stage 6 is not a scene, and the table answers with an empty list instead of some default
    // file.
    DinoSceneFields none;
    EXPECT_TRUE(get_dino_stage_anim(none, "trex", 6).empty());

    // "tric" 9: its short file name and the stage text "5".
    global.setting.set_number("tutor_action", 1);
    // The first argument is the dinosaur's index: 0 is "trex", 1 is "tric" and 2 is "masiak", as
    // the files and sounds expected in these tests show.
    ASSERT_TRUE(d.open(1, 9, scene_room));
    EXPECT_EQ(instance_find<obj_action_controll>()->anim_arr, std::vector<std::string>{"tric_5.json"});
    EXPECT_TRUE(stream_playing("games/dino/sfx/tric/st5/action_1"));
    // "masiak" 8: no room background, the slot picture at scale 2.
    room_goto(room_id("rm_menu"));
    // The second scene is opened from the menu, so its objects are not those of the "tric" room.
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_menu"), 100));
    ASSERT_TRUE(d.open(2, 8, scene_room));
    // -1 stands for no sprite, the same value the table leaves in spr_bg for this row.
    EXPECT_EQ(instance_find<obj_bg>()->sprite_index, -1);
    SkeletonInstance* sk = scene()->skeleton();
    ASSERT_NE(sk, nullptr);
    EXPECT_EQ(sk->attachment("bg_masiak_stage_5"), "bg_masiak_stage_5_att");
}

// Follows one scene from start to end. The counter cnn holds the number of the current action: it
// is 1 through action_1 and idle_1, goes up with an accepted tap, and is 3 in action_3, where it
// equals anim_kill and the scene ends.
TEST(DinoScenes, TapsInIdlePosesPlayTheNextActionWithItsSoundAndVoice) {
    Dino d;
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_action", 1);
    ASSERT_TRUE(d.open(0, 3, scene_room));
    auto* s = scene();
    // Number of the last action: this scene ends with action_3 and has no idle pose after it.
    EXPECT_EQ(s->anim_kill, 3);
    EXPECT_TRUE(voice("dino/action/trex/st2_action_1"));
    EXPECT_TRUE(stream_playing("games/dino/sfx/trex/st2/action_1"));
    d.g.frames(10);
    // A tap while an action plays must be dropped, not kept for later; otherwise cnn would move on
    // and action_2 would follow without idle_1.
    d.g.touch(0, 400, 300); // during action_1
    d.g.frames(2);
    EXPECT_EQ(s->cnn, 1);
    ASSERT_TRUE(d.g.run_until([] { return in_anim("idle_1"); }, 200));
    EXPECT_TRUE(stream_playing("games/dino/sfx/trex/st2/idle_1"));
    // The back button's box takes no scene tap.
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    // Switched off so that the touch does not work the button and leave the room. What remains to
    // be tested is that its box alone keeps the tap from the scene.
    back->mt_enable = false;
    d.g.touch(0, back->x, back->y);
    d.g.frames(2);
    EXPECT_EQ(s->cnn, 1);
    // Put back on because the end of the test checks that the scene itself switches it off.
    back->mt_enable = true;
    d.g.touch(0, 400, 300);
    d.g.frames(1);
    EXPECT_TRUE(in_anim("action_2"));
    EXPECT_TRUE(stream_playing("games/dino/sfx/trex/st2/action_2"));
    EXPECT_EQ(streams_named("games/dino/sfx/trex/st2/idle_"), 0) << "the idle loop stops";
    EXPECT_TRUE(voice("dino/action/trex/st2_action_2")) << "the English voice exists";
    // The event carries the number of the action before the tap: the tap that starts action_2 is
    // reported as 4_tap_action_1.
    EXPECT_EQ(puzzle_sent(d, scene_room, "4_tap_action_1"), 1);
    // No hint has appeared yet, so the first tap is filed under before_hint, with the run count as
    // text.
    EXPECT_TRUE(d.g.platform().analytics().sent(
        "other", {{scene_room, {{"2_first_tap", {{"before_hint", std::to_string(global.run_count)}}}}}}));
    ASSERT_TRUE(d.g.run_until([] { return in_anim("idle_2"); }, 200));
    EXPECT_EQ(streams_named("games/dino/sfx/trex/st2/idle_"), 1) << "one idle loop at a time";
    // No voice of action 3 in the current language: none is played.
    d.g.touch(0, 400, 300);
    d.g.frames(1);
    EXPECT_TRUE(in_anim("action_3"));
    EXPECT_FALSE(voice("dino/action/trex/st2_action_3"));
    EXPECT_EQ(puzzle_sent(d, scene_room, "4_tap_action_2"), 1);
    d.g.touch(0, 400, 300); // during the last action
    d.g.frames(1);
    // Still 3: the last action takes no tap either, so the counter never passes anim_kill here.
    EXPECT_EQ(s->cnn, 3);
    // The end, as the engine reports it: frozen, the back button off at once.
    ASSERT_EQ(puzzle_sent(d, scene_room, "103_exit_success"), 0);
    auto* last = scene();
    // Called by hand instead of waiting for the animation, so the checks below see the state left
    // by this one call, before another frame runs.
    last->on_animation_end("action_3");
    EXPECT_EQ(puzzle_sent(d, scene_room, "103_exit_success"), 1);
    EXPECT_FALSE(instance_find<obj_btnBack>()->mt_enable);
    EXPECT_TRUE(last->destroyed());
    EXPECT_EQ(read_json(d.g.save("setting.json"))["tutor_action"], 1);
    // Finishing stage 3 saves stage 4 as the current one, and the room that follows belongs to
    // that next stage.
    EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino_stage"], 4);
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_action_click_lvl"), 200));
    EXPECT_EQ(puzzle_sent(d, scene_room, "102_exit"), 1);
}

// The same tap in the same scene as above, where English does have a voice for action_2; only the
// language differs.
TEST(DinoScenes, AVoiceOnlyInEnglishIsNotPlayedInAnotherLanguage) {
    Dino d;
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_action", 1);
    ASSERT_TRUE(d.open(0, 3, scene_room));
    // Changed after the room has opened, so the result depends on the language at the time of the
    // tap, not at the start of the scene.
    global.current_mod = "fr";
    ASSERT_TRUE(d.g.run_until([] { return in_anim("idle_1"); }, 200));
    d.g.touch(0, 400, 300);
    d.g.frames(1);
    // A missing voice must not hold back the animation.
    EXPECT_TRUE(in_anim("action_2"));
    EXPECT_FALSE(voice("dino/action/trex/st2_action_2"));
    // The language is a global and would otherwise carry over into tests that expect English.
    global.current_mod = "en";
}

// Seven animations are four actions with three idle poses between them, so the last action is 4
// instead of 3.
TEST(DinoScenes, SevenAnimationsEndAfterTheFourthAction) {
    Dino d;
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_action", 1);
    ASSERT_TRUE(d.open(1, 5, scene_room));
    auto* s = scene();
    EXPECT_EQ(s->anim_kill, 4);
    // Each pass waits for idle_k and taps it into action_(k+1): idle_1 to action_2, idle_2 to
    // action_3, idle_3 to action_4.
    for (int k = 1; k < 4; ++k) {
        ASSERT_TRUE(d.g.run_until([k] { return in_anim("idle_" + std::to_string(k)); }, 200)) << k;
        d.g.touch(0, 500, 300);
    }
    d.g.frames(1);
    EXPECT_TRUE(in_anim("action_4"));
    // A tap during the last action is ignored, which is why 4_tap_action_4 is expected zero times
    // below.
    d.g.touch(0, 500, 300);
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_egg_puzzle"), 200));
    EXPECT_EQ(puzzle_sent(d, scene_room, "4_tap_action_3"), 1);
    EXPECT_EQ(puzzle_sent(d, scene_room, "4_tap_action_4"), 0);
}

// With tutor_action at 0 the controller starts active. It blocks the player's taps until its own
// icon has tapped once; after that the scene behaves normally and later icons only point.
TEST(DinoScenes, APendingTutorialTapsByItselfAndLaterHintsFollowTheVoice) {
    Dino d;
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_action", 0);
    ASSERT_TRUE(d.open(2, 3, scene_room));
    auto* c = instance_find<obj_action_controll>();
    EXPECT_TRUE(c->active);
    ASSERT_TRUE(d.g.run_until([] { return in_anim("idle_1"); }, 200));
    d.g.touch(0, 400, 300);
    // These 2 frames and the 6 below stay within the 10 frame delay, so the blocked tap is tested
    // before the icon appears.
    d.g.frames(2);
    EXPECT_TRUE(in_anim("idle_1")) << "the child's taps wait for the icon";
    d.g.frames(6);
    ASSERT_TRUE(instance_exists<action_tap_help>()) << "10 frames after action_1";
    auto* icon = instance_find<action_tap_help>();
    EXPECT_EQ(icon->x, room_width / 2);
    // Mode 1 is the icon that taps by itself; the hint icon further down has mode 0 and only shows
    // where to tap.
    EXPECT_EQ(icon->mode, 1);
    ASSERT_TRUE(d.g.run_until([] { return in_anim("action_2"); }, 60)) << "the icon taps";
    EXPECT_FALSE(c->active);
    // The tutorial's own tap counts as the first tap and is reported as before_hint: its icon is
    // not a hint.
    EXPECT_TRUE(d.g.platform().analytics().sent(
        "other", {{scene_room, {{"2_first_tap", {{"before_hint", std::to_string(global.run_count)}}}}}}));
    // Now a hint voice comes 8 s after the action's end, and its end brings a showing icon.
    ASSERT_TRUE(d.g.run_until([] { return in_anim("idle_2"); }, 200));
    const long long idle = d.g.frame();
    ASSERT_TRUE(d.g.run_until([] { return voice("dino/helper/action/ph_help_continue_video"); }, 600));
    // 8 s at 60 frames a second is 480 frames, counted from the frame in which idle_2 was first
    // seen; 3 frames of slack cover the polling.
    EXPECT_NEAR(static_cast<double>(d.g.frame() - idle), 480, 3);
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<action_tap_help>(); }, 200));
    EXPECT_EQ(instance_find<action_tap_help>()->mode, 0);
    EXPECT_TRUE(c->hint_shown);
    // As long as the tutorial's icon was given to tap, so an icon that was going to tap would have
    // done so by now.
    d.g.frames(60);
    EXPECT_TRUE(in_anim("idle_2")) << "a hint icon does not tap";
}

TEST(DinoScenes, AfterAHintTheFirstTapIsReportedAfterIt) {
    Dino d;
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_action", 1);
    ASSERT_TRUE(d.open(0, 8, scene_room));
    // The limit has to cover action_1, the 8 s wait and the whole hint voice, after which the icon
    // appears.
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<action_tap_help>(); }, 900));
    d.g.touch(0, 400, 300);
    d.g.frames(1);
    EXPECT_TRUE(in_anim("action_2"));
    // The accepted tap also removes the icon, in the same frame in which the action starts.
    EXPECT_FALSE(instance_exists<action_tap_help>());
    EXPECT_TRUE(d.g.platform().analytics().sent(
        "other", {{scene_room, {{"2_first_tap", {{"after_hint", std::to_string(global.run_count)}}}}}}));
}

// Gives the scene a skeleton file that does not parse and expects the room to open, give up and go
// to the menu without saving any progress.
TEST(DinoScenes, ASceneThatCannotPlayGoesToTheMenu) {
    // The process id keeps test programs running at the same time out of each other's folder.
    const auto packs =
        std::filesystem::temp_directory_path() / ("dino_broken_scene_" + std::to_string(::getpid()));
    std::filesystem::create_directories(packs / "games/dino/action_lvl/trex");
    std::ofstream(packs / "games/dino/action_lvl/trex/trex_stage_2.json") << "{ not a skeleton";
    {
        // Lives in its own block so that the game is gone before the folder it reads from is
        // deleted.
        Dino d;
        ASSERT_TRUE(d.boot());
        // Set after boot, so the start itself does not depend on the broken folder; the scene then
        // finds trex_stage_2.json there, the file of stage 3.
        packs_area_set(packs.string());
        global.setting.set_number("tutor_action", 1);
        next_dino_game(0);
        global.cur_dino = 0;
        global.cur_dino_stage = 3;
        next_dino_game(0);
        ASSERT_TRUE(d.g.run_until_room(room_id(scene_room), 200));
        ASSERT_TRUE(d.g.run_until_room(room_id("rm_menu"), 300));
        // A finished stage 3 would have saved 4. The stage 3 set above exists only in memory, and
        // the failed scene does not write it.
        EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino_stage"], 0) << "the stage is kept";
    }
    std::filesystem::remove_all(packs);
}
