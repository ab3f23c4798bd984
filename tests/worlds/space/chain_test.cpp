// The chain: the saved stage, the twenty transitions, the unreadable saves, the stage-keyed names.
#include <gtest/gtest.h>

#include "core/saved_maps.h"
#include "core/skeleton_slots.h"
#include "core/sprite_loading.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/scene/obj_space_stage_anim.h"

namespace {
// The list index is the saved stage, so rooms[12] is rm_rocket_control and rooms[19] is rm_movie.
// The tests below set or save a stage, call next_space_game() and compare global.room_next with
// this list, so a change in the order of the stages has to be made here too.
const char* const rooms[20] = {"rm_puzzle",
                               "rm_photos",
                               "rm_space_action_lvl",
                               "rm_info_wash",
                               "rm_movie",
                               "rm_puzzle",
                               "rm_gas",
                               "rm_space_action_lvl",
                               "rm_wash",
                               "rm_movie",
                               "rm_puzzle",
                               "rm_movie",
                               "rm_rocket_control",
                               "rm_space_action_lvl",
                               "rm_jump",
                               "rm_puzzle",
                               "rm_rocket_control",
                               "rm_space_action_lvl",
                               "rm_photos",
                               "rm_movie"};
}

TEST(SpaceChain, EveryStepSavesTheNextStageAndOpensItsRoom) {
    Space s;
    ASSERT_TRUE(s.boot());
    // Each pass sets the stage by hand and runs no frames, so room_next is read as a request,
    // before any room has opened.
    for (int stage = 0; stage < 20; ++stage) {
        SCOPED_TRACE(stage);
        global.cur_space_stage = stage;
        next_space_game();
        // Stage 4 gives 5, and stage 19 gives 20 % 20 = 0.
        const int next = (stage + 1) % 20;
        EXPECT_EQ(global.room_next, room_id(rooms[next]));
        // The file is read straight after the call, with no frame in between, so the save must
        // happen inside next_space_game() itself and not on a later frame.
        EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], next) << "saved before the change";
    }
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 0) << "19 wraps to 0";
    EXPECT_EQ(global.room_next, room_id("rm_puzzle"));
}

TEST(SpaceChain, TheTileReopensTheSavedStageOnceReadWithoutWriting) {
    Space s;
    ASSERT_TRUE(s.boot());
    // The raw text is kept instead of the parsed stage, so a change to any other key in the file
    // would show too.
    const std::string before = read_text(s.g.save("game.data"));
    ASSERT_TRUE(s.open(12, "rm_rocket_control"));
    EXPECT_EQ(read_text(s.g.save("game.data")), before);
    // Read once per run: a later change of the map is not seen.
    global.gameProgress.set_number("cur_space_stage", 3);
    // The argument 0 reopens the current stage, where the call without one moves on by one. A
    // fresh read of the map would give 3 here, and a step forward 13.
    next_space_game(0);
    // Either reaching the room within 200 frames or merely having it requested will do.
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_rocket_control"), 200) ||
                global.room_next == room_id("rm_rocket_control"));
    EXPECT_EQ(*global.cur_space_stage, 12);
}

TEST(SpaceChain, AnUnreadableSavedStageReopensStageZero) {
    struct Case {
        const char* name;
        std::function<void()> set;
        int stage;
        bool debug;
    };
    // The debug flag says whether the "unreadable" message is expected. Text, a negative and a
    // fraction give stage 0 with the message; 25 gives 0 without it, and not 25 % 20 = 5. The
    // value 18 shows that a good stage passes through untouched.
    const Case cases[] = {
        {"text", [] { global.gameProgress.set_text("cur_space_stage", "five"); }, 0, true},
        {"negative", [] { global.gameProgress.set_number("cur_space_stage", -2); }, 0, true},
        {"fraction", [] { global.gameProgress.set_number("cur_space_stage", 7.5); }, 0, true},
        {"above 19 wraps", [] { global.gameProgress.set_number("cur_space_stage", 25); }, 0, false},
        {"18", [] { global.gameProgress.set_number("cur_space_stage", 18); }, 18, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The saved stage is read once per run, so every case needs its own Space, and the bad
        // value has to be set after boot() but before the first next_space_game(0).
        Space s;
        ASSERT_TRUE(s.boot());
        c.set();
        next_space_game(0);
        EXPECT_EQ(*global.cur_space_stage, c.stage);
        EXPECT_EQ(global.room_next, room_id(rooms[c.stage]));
        EXPECT_EQ(s.g.debug_has("cur_space_stage unreadable, stage 0"), c.debug);
    }
}

TEST(SpaceChain, StageKeyedNames) {
    Space s;
    ASSERT_TRUE(s.boot());
    // Pairs of stage and expected folder text: several stages share one number, while the last
    // stage gives its own, "19".
    const std::pair<int, const char*> moons[] = {{0, "3"}, {1, "3"},  {2, "3"},  {3, "3"},  {5, "4"},
                                                 {7, "4"}, {13, "5"}, {17, "6"}, {18, "6"}, {19, "19"}};
    for (auto [stage, moon] : moons) {
        global.cur_space_stage = stage;
        EXPECT_EQ(get_space_stage(), moon) << stage;
        EXPECT_EQ(get_name_ts(), stage == 10 ? "r4_rocket_saturn" : "") << stage;
    }
    global.cur_space_stage = 15;
    EXPECT_EQ(get_name_ts(), "r5_lunar_rover");
    // Outside the named rooms the prefix is the folder alone.
    for (int i = 0; i < 20; ++i) {
        // The take is picked anew on each call, so the name is asked for repeatedly and either
        // ending is accepted.
        const std::string n = sound_name("r5_lunar_rover");
        EXPECT_TRUE(n == "space/_r5_1" || n == "space/_r5_2") << n;
    }
    EXPECT_EQ(minigame_snd_name(), "");

    struct Room {
        int stage;
        const char* room;
        const char* name;
        const char* take1;
        const char* take2;
        const char* minigame;
    };
    // In rm_puzzle the take names carry the r4 or r5 of the name asked for; in rm_wash and rm_gas
    // they depend on the room's own phrase. Of these rooms only rm_gas has a minigame sound.
    const Room table[] = {
        {10, "rm_puzzle", "r4_rocket_saturn", "space/ph_lets_assemble_r4_1", "space/ph_lets_assemble_r4_2",
         ""},
        {15, "rm_puzzle", "r5_lunar_rover", "space/ph_lets_assemble_r5_1", "space/ph_lets_assemble_r5_2", ""},
        {8, "rm_wash", "wash_spacesuit", "space/ph_lets_wash_1", "space/ph_lets_wash_2", ""},
        {6, "rm_gas", "info_fuel_spacesuit", "space/ph_lets_fuel_1", "space/ph_lets_fuel_2",
         "space/ph_lets_fuel_moon4"},
    };
    for (const Room& r : table) {
        SCOPED_TRACE(r.room);
        global.cur_space_stage = r.stage;
        next_space_game(0);
        // The names depend on the room that is open, not just on the stage, so the room has to be
        // reached before sound_name() is called.
        ASSERT_TRUE(s.g.run_until_room(room_id(r.room), 200));
        // Checking each name alone would pass if one take came up every time; the two flags make
        // sure both occur within 40 calls.
        bool one = false, two = false;
        for (int i = 0; i < 40; ++i) {
            const std::string n = sound_name(r.name);
            one |= n == r.take1;
            two |= n == r.take2;
            EXPECT_TRUE(n == r.take1 || n == r.take2) << n;
        }
        EXPECT_TRUE(one && two) << "both takes";
        EXPECT_EQ(minigame_snd_name(), r.minigame);
    }
}

TEST(SpaceChain, TheEffectQueueOfAFilmHoldsItsOneName) {
    Space s;
    ASSERT_TRUE(s.boot());
    global.cur_space_stage = 9;
    // Leftover entries are put in first to show that the call replaces the queue and does not
    // append to it.
    global.queue_sfx = std::deque<std::string>{"left", "over"};
    global.ministage = true;
    get_space_queue_sfx();
    EXPECT_EQ(*global.queue_sfx, (std::deque<std::string>{"moon_stg5_spacesuit"}));
    global.ministage = false;
    // An action stage with ministage off fills seven names, and stage 3 after it must empty the
    // queue again.
    global.cur_space_stage = 13;
    get_space_queue_sfx();
    EXPECT_EQ(global.queue_sfx->size(), 7u);
    EXPECT_EQ(global.queue_sfx->back(), "m5_action_out");
    global.cur_space_stage = 3;
    get_space_queue_sfx();
    EXPECT_TRUE(global.queue_sfx->empty());
}

TEST(SpaceChain, ASlotSetTwiceLoadsOnceAndReplaces) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(13, "rm_space_action_lvl"));
    auto* scene = instance_find<obj_space_stage_anim>();
    ASSERT_NE(scene, nullptr);
    // Counted after the scene has opened, so the scene's own loading stays out of the difference.
    const long long reads = sprite_loader_reads();
    skeleton_attachment_set_ext(*scene, {1, 13}, {{"bg_lab", "games/space/background/bg_lab.png"}});
    EXPECT_EQ(sprite_loader_reads(), reads + 1);
    EXPECT_EQ(scene->skeleton()->attachment("bg_lab"), "attachment_bg_lab");
    // The same slot and file again: the slot is set anew, but the picture comes from the cache, so
    // the count stays at reads + 1.
    skeleton_attachment_set_ext(*scene, {1, 13}, {{"bg_lab", "games/space/background/bg_lab.png"}});
    EXPECT_EQ(sprite_loader_reads(), reads + 1) << "cached";
    EXPECT_EQ(scene->skeleton()->attachment("bg_lab"), "attachment_bg_lab");
    EXPECT_TRUE(scene->skeleton()->has_attachment("attachment_bg_lab"));
    EXPECT_NE(named_sprite("spr_bg_lab"), -1);
}
