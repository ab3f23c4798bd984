// Building 1 played through by injected touches: the lever stage, the two piece stages, the stage
// changes behind a fade and the hand-over to the driving game.
#include <gtest/gtest.h>

#include "core/obj_swap_room.h"
#include "engine/gfx/decode_pool.h"
#include "engine/io/save_area.h"
#include "tests/trains/station/station_fixture.h"

namespace {
const std::string snd1 = "games/trains/h1/snd_building/";
const char* const no_tutors = R"({"ir_light_tutor_richag":0,"ir_light_tutor_puzle":0,"curr_stage":2})";

// Waits for the next room to open and tells whether it came through the freeing room behind a
// cross-fade.
bool next_room_behind_fade(Station& st, const std::string& name) {
    bool freed = false, faded = false;
    const bool ok = st.g.run_until(
        [&] {
            freed = freed || room == room_id("rm_free_res");
            if (auto* s = instance_find<obj_swap_room>()) faded = faded || s->type == 0;
            return freed && room == room_id(name);
        },
        900);
    return ok && faded;
}

// One lever pull from a stop frame to its continue frame, the finger on the given side.
void pull(Station& st, double from, double to, int side) {
    ASSERT_TRUE(st.g.run_until([&] { return st.lever() && st.lever()->anim_ypravlenie != noone; }, 600));
    obj_anim_interactive_richag* a = st.driven();
    EXPECT_EQ(a->frame(), from);
    EXPECT_EQ(st.lever()->zerkalo_pos, side) << "the forward side at frame " << from;
    const double fx = st.lever()->x - 20 * side, fy = st.lever()->y;
    st.g.press(0, fx, fy);
    ASSERT_TRUE(st.g.run_until([&] { return !a->ypravlenie_on; }, 200)) << "pull from " << from;
    EXPECT_GE(a->frame(), to);
    EXPECT_LE(a->frame(), to + 1) << "it plays on by itself from the continue frame";
    st.g.release(0, fx, fy);
    st.g.frames(1);
}

// Drags the pause's piece from where it rests to its target; the finger is still down at the end.
void place_piece(Station& st) {
    ASSERT_TRUE(st.g.run_until([&] { return st.piece() != nullptr; }, 600));
    obj_puzzle_el_gbuild* p = st.piece();
    const double tx = p->finish_xy[0], ty = p->finish_xy[1];
    st.drag_to(p->x, p->y, tx, ty);
    st.g.release(0, tx, ty);
    st.g.frames(1);
}
// Building 1 played as a child plays it: pull the lever while a scene waits on it, drag a piece
// that is shown to its place, tap a resting scene, until the driving game opens. It follows what
// the game shows, not a script, so a stage that goes on by itself (a scene file missing) is
// followed too.
struct Answers {
    int pulls = 0, drops = 0, taps = 0;
};
Answers answer_until_the_driving_game(Station& st, int limit = 20000) {
    Answers n;
    const int driver = room_id("rm_game_driver");
    for (int i = 0; i < limit && room != driver; ++i) {
        obj_gbuild_controll_int* c = st.ctrl();
        obj_richag* lever = st.lever();
        obj_anim_interactive_richag* a = st.driven();
        if (lever && a && lever->anim_ypravlenie != noone && a->ypravlenie_on) {
            const double fx = lever->x - 20 * lever->zerkalo_pos, fy = lever->y;
            st.g.press(0, fx, fy);
            st.g.run_until([&] { return !st.driven() || !st.driven()->ypravlenie_on; }, 300);
            st.g.release(0, fx, fy);
            st.g.frames(1);
            ++n.pulls;
        } else if (st.piece() && c && c->disable) {
            place_piece(st);
            st.g.frames(9);
            ++n.drops;
        } else if (c && !c->disable && st.resting()) {
            st.tap();
            st.g.frames(10);
            ++n.taps;
        } else {
            st.g.frames(1);
        }
    }
    return n;
}

} // namespace

TEST(StagePlayer, BuildingOnePlaysThroughItsThreeStagesToTheDrivingGame) {
    Station st(no_tutors);
    ASSERT_TRUE(st.enter());
    EXPECT_EQ(record().curr_building, 1);
    EXPECT_EQ(record().curr_stage, 0) << "entering from the menu starts the station anew";
    EXPECT_EQ(st.ctrl()->ar_sprites.size(), 2u);
    EXPECT_EQ(st.master_anim(), "action_1");
    EXPECT_EQ(players_named(snd1 + "h1_action_enter"), 1);

    // Stage 0: the lever pause after "action_1", four pulls, then "action_3" ends the stage.
    ASSERT_TRUE(st.until_paused());
    EXPECT_EQ(st.ctrl()->actions_count, 3);
    EXPECT_EQ(st.ctrl()->curr_action, 3);
    for (obj_gbuild_entity* l : all_of<obj_gbuild_entity>())
        EXPECT_FALSE(l->visible);
    pull(st, 1, 38, 1);
    pull(st, 110, 148, -1);
    pull(st, 185, 233, 1);
    pull(st, 291, 342, -1);
    EXPECT_EQ(st.lever(), nullptr) << "the lever goes after its last continue frame";
    ASSERT_TRUE(st.g.run_until([&] { return st.ctrl() && !st.ctrl()->disable; }, 120));
    EXPECT_EQ(st.master_anim(), "action_3");
    EXPECT_DOUBLE_EQ(st.master()->image_speed, 1.2);
    EXPECT_EQ(instance_number<obj_anim_interactive_richag>(), 0);
    ASSERT_TRUE(next_room_behind_fade(st, "rm_gm_building"));
    ASSERT_TRUE(st.wait_stage());
    EXPECT_EQ(record().curr_stage, 1);
    EXPECT_EQ(read_json(st.g.save("userdata.json"))["curr_stage"], 2) << "stages 0 and 1 save nothing";

    // Stage 1: a picture piece, then an animation piece.
    ASSERT_TRUE(st.until_paused());
    EXPECT_TRUE(st.piece()->sprite_index >= 0 && !st.piece()->is_anim);
    place_piece(st);
    ASSERT_TRUE(st.g.run_until([&] { return st.ctrl() && !st.ctrl()->disable; }, 10));
    EXPECT_EQ(st.master_anim(), "action_2");
    EXPECT_EQ(st.ctrl()->action_stop_name, "action_2");
    ASSERT_TRUE(st.until_paused());
    EXPECT_TRUE(st.piece()->is_anim);
    EXPECT_TRUE(st.piece()->visibly_only_md);
    place_piece(st);
    ASSERT_TRUE(st.g.run_until([&] { return st.ctrl() && !st.ctrl()->disable; }, 10));
    EXPECT_EQ(st.master_anim(), "action_3");
    ASSERT_TRUE(next_room_behind_fade(st, "rm_gm_building"));
    ASSERT_TRUE(st.wait_stage());
    EXPECT_EQ(record().curr_stage, 2);

    // Stage 2: two pieces, then a rest in "idle_3" until a tap starts "action_4" with the exit sound.
    ASSERT_TRUE(st.until_paused());
    place_piece(st);
    ASSERT_TRUE(st.until_paused());
    place_piece(st);
    ASSERT_TRUE(st.until_resting());
    EXPECT_EQ(st.master_anim(), "idle_3");
    EXPECT_EQ(st.master()->curr_anim_stage, 3);
    EXPECT_EQ(players_named(snd1 + "h3_action_idle"), 1) << "the idle loop runs while the scene rests";
    st.tap();
    EXPECT_EQ(st.master_anim(), "action_4");
    EXPECT_EQ(players_named(snd1 + "h3_action_out"), 1);
    EXPECT_EQ(players_named(snd1 + "h3_action_idle"), 0) << "the tap stops the idle loop";
    ASSERT_TRUE(next_room_behind_fade(st, "rm_game_driver"));
    EXPECT_EQ(record().curr_stage, 3);
    EXPECT_EQ(read_json(st.g.save("userdata.json"))["curr_stage"], 3);
}

// What a pause and the next stage will load is decoded before they come: the pause's background
// (a file the layers have just taken too) while "action_1" plays, the next stage's files while the
// last action plays.
TEST(StagePlayer, ThePauseAndTheNextStageAreDecodedAheadOfThem) {
    using gfx_internal::decode_state;
    using gfx_internal::DecodeState;
    Station st(no_tutors);
    ASSERT_TRUE(st.enter());
    const std::string bg = asset_path("games/trains/h1/building/decor/stage_1_bg_0.png");
    gfx_internal::decode_wait_idle();
    EXPECT_EQ(decode_state(bg), DecodeState::ready) << "announced again after the layers took it";
    ASSERT_TRUE(st.until_paused());
    EXPECT_EQ(decode_state(bg), DecodeState::none) << "the pause's load took it";

    const std::string& next = bg; // stage 1 stands on the same background
    pull(st, 1, 38, 1);
    pull(st, 110, 148, -1);
    pull(st, 185, 233, 1);
    EXPECT_EQ(decode_state(next), DecodeState::none) << "not yet: it would wait too long untaken";
    pull(st, 291, 342, -1);
    ASSERT_TRUE(st.g.run_until([&] { return st.ctrl() && !st.ctrl()->disable; }, 120));
    EXPECT_EQ(st.master_anim(), "action_3");
    EXPECT_NE(decode_state(next), DecodeState::none) << "announced as the last action begins";
}

TEST(StagePlayer, TapsInAnIdleStartTheNextActionOnEveryLayer) {
    // Building 0 stage 0: a picture and two skeletons, no pauses. The record comes from another
    // train room first, so its building stays.
    Station st(R"({"curr_building":0})");
    ASSERT_TRUE(st.to_menu());
    user_data_get();
    ASSERT_TRUE(st.enter());
    ASSERT_EQ(record().curr_building, 0);
    auto layers = all_of<obj_gbuild_entity>();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0]->depth, 10);
    EXPECT_EQ(layers[2]->depth, 8);
    EXPECT_EQ(st.ctrl()->master_entity, layers[1]->id) << "the first skeleton is the master";
    EXPECT_EQ(st.ctrl()->actions_count, 3);
    const std::string snd0 = "games/trains/h0/snd_building/h1_action_";

    st.tap(); // during an action: nothing starts
    EXPECT_EQ(st.master_anim(), "action_1");
    for (int n = 2; n <= 3; ++n) {
        ASSERT_TRUE(st.until_resting());
        EXPECT_EQ(layers[2]->animation(), "idle_" + std::to_string(n - 1));
        st.g.press(0, 600, 420);
        st.g.press(1, 300, 420); // a second finger in the same frame starts nothing more
        st.g.frames(1);
        st.g.release(0, 600, 420);
        st.g.release(1, 300, 420);
        st.g.frames(1);
        EXPECT_EQ(st.ctrl()->curr_action, n);
        EXPECT_EQ(layers[1]->animation(), "action_" + std::to_string(n));
        EXPECT_EQ(layers[2]->animation(), "action_" + std::to_string(n));
        EXPECT_EQ(players_named(snd0 + (n == 2 ? "1" : "out")), 1);
    }
    ASSERT_TRUE(next_room_behind_fade(st, "rm_gm_building"));
    ASSERT_TRUE(st.wait_stage());
    EXPECT_EQ(record().curr_stage, 1) << "both skeletons' last reports move on once";
}

TEST(StagePlayer, HintsComeWhileTheSceneRestsAndATapRemovesThem) {
    Station st(R"({"curr_building":0})");
    ASSERT_TRUE(st.to_menu());
    user_data_get();
    ASSERT_TRUE(st.enter());
    ASSERT_TRUE(st.until_resting());
    const long long rest = st.g.frame();
    ASSERT_TRUE(st.g.run_until([] { return instance_number<obj_hand>() > 0; }, 1200));
    EXPECT_NEAR(static_cast<double>(st.g.frame() - rest), seconds(6), 2)
        << "6 s after the scene comes to rest";
    instance_destroy_all<obj_hand>();
    const long long first = st.g.frame();
    ASSERT_TRUE(st.g.run_until([] { return instance_number<obj_hand>() > 0; }, 1200));
    EXPECT_NEAR(static_cast<double>(st.g.frame() - first), seconds(11), 2) << "then every 11 s";
    st.tap();
    EXPECT_EQ(instance_number<obj_hand>(), 0);
}

TEST(StagePlayer, TheRoomOpenedFromElsewhereStartsAtStageZeroAndAloneKeepsItsStage) {
    Station st;
    ASSERT_TRUE(st.enter());
    EXPECT_EQ(record().curr_stage, 0);
    record().curr_stage = 2;
    ASSERT_TRUE(st.reopen());
    EXPECT_EQ(record().curr_stage, 2);
    EXPECT_EQ(st.ctrl()->ar_sprites.back(), "games/trains/h1/building_int/section_1/stage_1_3.json");
    room_goto_ext(room_id("rm_game_welding"), 0, true);
    ASSERT_TRUE(st.g.run_until_room(room_id("rm_game_welding"), 120));
    room_goto_ext(room_id("rm_gm_building"), 0, true);
    ASSERT_TRUE(st.wait_stage(240));
    EXPECT_EQ(record().curr_stage, 0) << "back from the welding game: stage 0";
}

TEST(StagePlayer, OrientExpressStageZeroCarriesItsBackgroundInItsSkeleton) {
    Station st(R"({"curr_building":4})");
    ASSERT_TRUE(st.to_menu());
    user_data_get();
    ASSERT_TRUE(st.enter());
    ASSERT_EQ(st.ctrl()->ar_sprites, std::vector<std::string>{"h4/building/p1_stage_1.json"});
    EXPECT_EQ(st.ctrl()->master_entity, all_of<obj_gbuild_entity>().front()->id);
    st.g.frames(2);
    ASSERT_NE(st.master()->skeleton(), nullptr);
    EXPECT_EQ(st.master()->skeleton()->attachment("fon"), "fon1");
}

TEST(StagePlayer, TheSecondIdleLoopTakesOverAfterItsAction) {
    // Building 0 stage 4: the idle loop "idle_1" until action 2 has played, then "idle_2".
    Station st(R"({"curr_building":0})");
    ASSERT_TRUE(st.to_menu());
    user_data_get();
    ASSERT_TRUE(st.enter());
    record().curr_stage = 4;
    ASSERT_TRUE(st.reopen());
    const std::string snd = "games/trains/h0/snd_building/h5_action_";
    EXPECT_EQ(st.ctrl()->idle_sound, snd + "idle_1");
    EXPECT_EQ(st.ctrl()->idle_sound_next, nlohmann::json::array({snd + "idle_2", 2}));
    ASSERT_TRUE(st.until_resting());
    EXPECT_EQ(players_named(snd + "idle_1"), 1);
    st.g.frames(5);
    EXPECT_EQ(players_named(snd + "idle_1"), 1) << "started once, whichever layer reports";
    st.tap();
    EXPECT_EQ(players_named(snd + "idle_1"), 0);
    ASSERT_TRUE(st.until_resting());
    EXPECT_EQ(players_named(snd + "idle_2"), 1);
    EXPECT_EQ(st.ctrl()->idle_sound_next, nlohmann::json(noone));
}

TEST(StagePlayer, BuildingOneAnsweredAsItAsksReachesTheDrivingGame) {
    Station st(no_tutors);
    ASSERT_TRUE(st.enter());
    const Answers n = answer_until_the_driving_game(st);
    ASSERT_EQ(room, room_id("rm_game_driver"));
    EXPECT_EQ(n.pulls, 4);
    EXPECT_EQ(n.drops, 4);
    EXPECT_EQ(n.taps, 1) << "only the last stage rests before its last action";
    EXPECT_EQ(read_json(st.g.save("userdata.json"))["curr_stage"], 3);
}

// A stage's scene that could not be read (the first json of its row, which the stage player reads
// its actions from, and the scene its pause shows) plays as if its animations had no length, but
// asks the child for all it asks with the file: the lever still stops for its four pulls, the
// pieces are still placed, the last stage still rests for its tap. The building still reaches the
// driving game with the stages saved.
TEST(StagePlayer, AStageWhoseSceneIsMissingStillPlaysOnToTheDrivingGame) {
    const std::string dir = "games/trains/h1/building_int/section_1/";
    for (const char* file : {"stage_1_1.json", "stage_1_2.json", "stage_1_3.json"}) {
        SCOPED_TRACE(file);
        PackWithout pack{dir + file};
        Station st(no_tutors, {.draw = false}, &pack);
        ASSERT_TRUE(st.enter());
        const Answers n = answer_until_the_driving_game(st);
        EXPECT_EQ(room, room_id("rm_game_driver"));
        EXPECT_EQ(n.pulls, 4);
        EXPECT_EQ(n.drops, 4);
        EXPECT_EQ(n.taps, 1);
        EXPECT_TRUE(st.g.debug_has(dir + file));
        EXPECT_EQ(read_json(st.g.save("userdata.json"))["curr_stage"], 3);
    }
}
