// Played from the menu's space tile: the saved stage reopens and finished stages run on.
#include <gtest/gtest.h>

#include "core/saved_maps.h"
#include "shell/obj_menu_game_button.h"
#include "tests/worlds/space/space_fixture.h"
#include "tests/worlds/space/telescope_play.h"
#include "tests/worlds/space/wash_play.h"
#include "worlds/space/fuel/fuel_parts.h"
#include "worlds/space/info_wash/info_wash_parts.h"
#include "worlds/space/photo/photo_parts.h"
#include "worlds/space/puzzle/obj_help_drag.h"
#include "worlds/space/puzzle/obj_puzle_controll.h"
#include "worlds/space/puzzle/puzzle_part.h"
#include "worlds/space/rocket/obj_rocket_control.h"
#include "worlds/space/rocket/rocket_desk.h"
#include "worlds/space/scene/obj_space_stage_anim.h"
#include "worlds/space/wash/wash_tools.h"

namespace {
// Stores the wanted stage as the saved progress, then looks through the menu buttons for the one
// with ind 5 and touches it where it stands. It only sends the touch: each caller has to wait for
// the room that opens. False means the menu had no such tile, and then nothing was touched.
bool tap_space_tile(Space& s, int saved) {
    // The stage has to be in the progress before the touch, because the tile carries no stage of
    // its own here. With 12 stored, for example, the same tap leads to rm_rocket_control.
    global.gameProgress.set_number("cur_space_stage", saved);
    save_game_progress();
    for (auto& p : global.for_load)
        p.pending = 0; // the packs are on the device
    obj_menu_game_button* tile = nullptr;
    with<obj_menu_game_button>([&](obj_menu_game_button& b) {
        event_user(b, 1);
        if (b.ind == 5) tile = &b;
    });
    if (!tile) return false;
    s.g.touch(0, tile->x, tile->y);
    return true;
}
} // namespace

TEST(SpaceFromTheMenu, ThePhotoStageAndTheSceneOfStageTwoRunIntoTheTelescopeCleaning) {
    Space s;
    ASSERT_TRUE(s.boot());
    // Both flags are set after boot and before the tap, so the rooms already find them at 1 when
    // they open.
    global.setting.set_number("tutor_photo", 1);
    global.setting.set_number("tutor_action", 1);
    ASSERT_TRUE(tap_space_tile(s, 1));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_photos"), 300));
    for (int shot = 0; shot < 3; ++shot) {
        // Passes at once in the first round if no photo is up. In later rounds it waits out the
        // photo of the round before, so that the wait after the touch can only be met by a new
        // one.
        ASSERT_TRUE(s.g.run_until([] { return !instance_exists<obj_photo>(); }, 400));
        s.g.frames(2);
        auto* cam = instance_find<obj_photo_camera>();
        ASSERT_NE(cam, nullptr);
        s.g.touch(0, cam->x, cam->y);
        ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_photo>(); }, 60)) << shot;
    }
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_space_action_lvl"), 600));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 2);
    // Tap on in every idle pose until the scene is done.
    ASSERT_TRUE(s.g.run_until(
        [&] {
            // Checked ahead of the tap, so that no touch falls into the cleaning room once the
            // scene has moved on.
            if (s.g.current_room_name() == "rm_info_wash") return true;
            auto* sc = instance_find<obj_space_stage_anim>();
            // The pose must carry the scene's current number: with cnn at 2 only "idle_2" is
            // tapped. The frame test thins the taps to one frame in ten while the pose lasts.
            if (sc && sc->animation() == "idle_" + std::to_string(sc->cnn) && s.g.frame() % 10 == 0)
                s.g.touch(0, 300, 300);
            return false;
        },
        3000));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 3);
}

TEST(SpaceFromTheMenu, TheLastFilmWrapsToThePartPuzzleWithStageZeroSaved) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(tap_space_tile(s, 19));
    // Nothing is touched from here on: the film has to end by itself, and the stage after 19 is
    // saved as 0, not 20.
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_movie"), 300));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_puzzle"), 600));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 0);
}

TEST(SpaceFromTheMenu, AFreshSavesTileAndFiveDragsBuildTheTelescopeIntoThePhotos) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(tap_space_tile(s, 0));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_puzzle"), 300));
    for (int n = 0; n < 5; ++n) {
        puzzle_part* p = nullptr;
        // The lambda sets p by reference, so after the wait p is the part of this round. Both a
        // missing part and one still gliding keep it waiting; a drag begun during the glide would
        // start from a place the part is leaving.
        ASSERT_TRUE(s.g.run_until(
            [&] {
                p = top_part();
                return p && !p->gliding();
            },
            60));
        puzzle_slot* sl = first_slot(p->ind);
        ASSERT_NE(sl, nullptr);
        s.g.drag(0, p->x, p->y, sl->x, sl->y, 8);
    }
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_photos"), 600));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 1);
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_puzzle"], 1);
}

TEST(SpaceFromTheMenu, SixShuffledPartsCarriedOverTheRoverFinishItIntoTheSteering) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(tap_space_tile(s, 15));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_puzzle"), 300));
    auto* ts = instance_find<obj_puzle_ts>();
    ASSERT_NE(ts, nullptr);
    for (int n = 0; n < 6; ++n) {
        puzzle_part* p = nullptr;
        ASSERT_TRUE(s.g.run_until(
            [&] {
                p = top_part();
                // tutor_puzzle is not set here, so the drag hint may come up. The wait holds until
                // it is gone, which is why its limit is longer than for the glide alone.
                return p && !p->gliding() && !instance_exists<obj_help_drag>();
            },
            400));
        s.g.press(0, p->x, p->y);
        s.g.frames(1);
        // Swept row by row over the vehicle's area until it snaps.
        for (double y = ts->yy - 150; y <= ts->yy + 150 && !p->busy; y += 30)
            for (double x = ts->xx - 280; x <= ts->xx + 280 && !p->busy; x += 30) {
                // The grid has 11 rows and 19 columns, the last column at xx + 260, so a part
                // takes at most 209 moves. Each move gets a frame of its own so the part can react
                // at that point; busy ends both loops at the snap.
                s.g.move(0, x, y);
                s.g.frames(1);
            }
        EXPECT_TRUE(p->busy) << n;
        // Let go at the part's own place, which after a snap may differ from the last point of the
        // sweep.
        s.g.release(0, p->x, p->y);
        s.g.frames(1);
    }
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_rocket_control"), 800));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 16);
}

TEST(SpaceFromTheMenu, TheTutorialCarriesTheGunAndTapsOnThePumpFuelIntoStageSeven) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(tap_space_tile(s, 6));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_gas"), 300));
    // No touch is sent before this wait: with tutor_gas unset the tutorial has to bring the gun
    // over and set act itself.
    ASSERT_TRUE(
        s.g.run_until([] { return instance_find<obj_g3_pump>() && instance_find<obj_g3_pump>()->act; }, 900));
    ASSERT_TRUE(s.g.run_until(
        [&] {
            if (s.g.current_room_name() == "rm_space_action_lvl") return true;
            auto* pump = instance_find<obj_g3_pump>();
            // The point 40 above the pump's origin is on its handle. Taps are sent only while the
            // pump is free, and the null check covers frames in which no pump exists.
            if (pump && !pump->busy && s.g.frame() % 4 == 0) s.g.touch(0, pump->x, pump->y - 40);
            return false;
        },
        900));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 7);
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_gas"], 1);
}

TEST(SpaceFromTheMenu, TheSprayHeldInTheZoneAndLeftwardRubsCleanTheTelescope) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(tap_space_tile(s, 3));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_info_wash"), 300));
    auto* spray = instance_find<obj_spray>();
    // The last argument leaves the finger down at the end of the drag, so the spray stays held in
    // the zone until stage_end; the release comes only after that.
    s.g.drag(0, spray->x, spray->y, 760, 300, 10, false);
    ASSERT_TRUE(s.g.run_until([&] { return spray->stage_end; }, 400));
    s.g.release(0, 760, 300);
    ASSERT_TRUE(s.g.run_until([&] { return spray->path_index < 0; }, 60)); // home, off the rag
    auto* rag = instance_find<obj_clout>();
    ASSERT_NE(rag, nullptr);
    // A fatal assertion inside a helper returns from the helper alone. The macro makes it end this
    // test too, instead of going on to wait for a film that cannot come.
    ASSERT_NO_FATAL_FAILURE(rub_the_lens_clean(s, *rag));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_movie"), 400));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 4);
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_info_wash"], 1);
}

TEST(SpaceFromTheMenu, OneLongRightwardSwipeFliesTheModuleIntoStageThirteen) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(tap_space_tile(s, 12));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_rocket_control"), 300));
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_rocket_ts>(); }, 30));
    s.g.press(0, 300, 300);
    s.g.frames(1);
    // One move of 400 to the right, then the finger rests there: the held swipe keeps the module
    // turning, and it is lifted only once busy is set.
    s.g.move(0, 700, 300);
    // From any start heading (0 to 240) turning up meets the band within 150 frames.
    ASSERT_TRUE(s.g.run_until([] { return rocket_ctrl()->busy; }, 160));
    s.g.release(0, 700, 300);
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_space_action_lvl"), 400));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 13);
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_rocket"], 1);
}

TEST(SpaceFromTheMenu, DoubleTapsEveryTwoSecondsCarryTheAstronautIntoStageFifteen) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(tap_space_tile(s, 14));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_jump"), 300));
    ASSERT_TRUE(s.g.run_until(
        [&] {
            if (s.g.current_room_name() != "rm_jump") return true;
            // A pair of taps each 120 frames, two seconds at 60 a second, sent without looking at
            // the craters. The second tap, three frames after the first, makes it a double jump,
            // which a big crater needs. Those frames also move the counter off the multiple of
            // 120.
            if (s.g.frame() % 120 == 0) {
                s.g.touch(0, 500, 300);
                s.g.frames(3);
                s.g.touch(0, 500, 300);
            }
            return false;
        },
        4000));
    // The loop above ends on leaving rm_jump for whatever room; this makes sure it is the puzzle.
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_puzzle"), 100));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 15);
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_jump"], 1);
}

TEST(SpaceFromTheMenu, TheGunSweptOverTheSuitAndTheBrushDrawnLeftAndBackWashIntoStageNine) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(tap_space_tile(s, 8));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_wash"), 300));
    wash_the_suit(s);
    // wash_the_suit is called bare, so its fatal failures are looked up here before the wait for
    // the film.
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_movie"), 400));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 9);
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_wash"], 1);
}
