// The blueprint assembly screen, opened directly: tiles in the panel, dragged onto the outline
// one stage at a time, and the train rolling off to the ride.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/room_goto_ext.h"
#include "engine/gfx/decode_pool.h"
#include "engine/io/save_area.h"
#include "engine/skeleton/skeleton_load.h"
#include "tests/support/looks_or_sound.h"
#include "tests/support/pack_without.h"
#include "tests/trains/assembly/assembly_fixture.h"
#include "trains/assembly_ride/obj_inf_trans.h"
#include "trains/assembly_ride/obj_infin_ctrl.h"
#include "trains/assembly_ride/obj_pzl_inf_el.h"
#include "trains/assembly_ride/psevdo_banner.h"
#include "trains/assembly_ride/vehicle_catalogue.h"

namespace {
// Looked up afresh on each call, and null while no controller exists.
obj_infin_ctrl* bp() { return instance_find<obj_infin_ctrl>(); }

// The pointers hold for one stage only: a tile that snaps is destroyed and the next stage brings a
// new list, so fetch the tiles again after each successful drop.
std::vector<obj_pzl_inf_el*> tiles() { return all_of<obj_pzl_inf_el>(); }

// Press, a sideways nudge (a drag, not a scroll), then the way to the target and the release.
void drop(Assembly& a, obj_pzl_inf_el* t, double tx, double ty) {
    // Copied before the press, because the tile follows the finger and the path must not be
    // reckoned from a moving start.
    const double x0 = t->x, y0 = t->y;
    a.g.press(0, x0, y0);
    a.g.frames(1);
    a.g.move(0, x0 + 20, y0);
    // The hold is needed: a move released after a single frame counts as a tap and starts no drag.
    a.g.frames(4);
    for (int i = 1; i <= 10; ++i) {
        // Ten equal steps from the nudged point. With x0 = 100 and tx = 600 the finger starts at
        // 120, moves 48 a frame and is exactly on the target at i = 10.
        a.g.move(0, x0 + 20 + (tx - x0 - 20) * i / 10, y0 + (ty - y0) * i / 10);
        a.g.frames(1);
    }
    a.g.release(0, tx, ty);
    a.g.frames(1);
}

// The controller is tested first, as there may be none yet while the room is opening. The result
// is false if the lock still holds after 600 frames.
bool wait_unlocked(Assembly& a) {
    return a.g.run_until([] { return bp() && !bp()->lock_md; }, 600);
}
} // namespace

// Plays the locomotive stage and the two wagon stages in turn, noting the name of each tile
// picked, then checks that the ride is entered with those names in the same order.
TEST(BlueprintScreen, ThreeDropsBuildTheTrainAndItRollsIntoTheRide) {
    Assembly a;
    ASSERT_TRUE(a.open("rm_gm_infinity"));
    auto* c = bp();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->depth, 99);
    EXPECT_EQ(instance_number<psevdo_banner>(), 1);
    // Four slots for three stages: the last one is still empty when the train is complete.
    EXPECT_EQ(global.zagruzka_nabor, (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(c->lock_md) << "loading";
    ASSERT_TRUE(wait_unlocked(a));
    // Any one of the three phrases may be the one spoken, so their counts are added up and the sum
    // must be one.
    EXPECT_EQ(players_ending_with("trains/lets/ph_lets_assemble_all_1_1") +
                  players_ending_with("trains/lets/ph_lets_assemble_all_1_2") +
                  players_ending_with("trains/lets/ph_lets_assemble_all_1_3"),
              1)
        << looks_or_sound;
    auto t = tiles();
    ASSERT_EQ(t.size(), 3u);
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i]->x, global.view_x + 100);
        // With the view at 0 and no banner offset the three tiles stand at 100, 250 and 400.
        EXPECT_EQ(t[i]->y, global.view_y + 100 + c->baner_add_pos + 150.0 * i);
    }
    a.g.frames(12); // measured
    std::vector<std::string> picked;
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(wait_unlocked(a));
        a.g.frames(2);
        auto list = tiles();
        ASSERT_EQ(list.size(), stage == 0 ? 3u : 6u);
        // The middle locomotive is g30_locomotive_garage, the name expected in slot 0 at the end.
        // The wagon stages take the first tile of their list.
        auto* tile = list[stage == 0 ? 1 : 0];
        // The vehicle's id and name are taken before the drop, since the tile no longer exists
        // after it has snapped.
        const int vid = tile->trr;
        picked.push_back(tile->name_transport);
        drop(a, tile, tile->x_magnet, 288);
        EXPECT_EQ(c->puzzle_etap, stage + 1);
        EXPECT_TRUE(c->lock_md);
        auto* v = instance_get_as<obj_inf_trans>(vid);
        ASSERT_NE(v, nullptr);
        // The vehicle may still be on its path or already in place at this point; either is right.
        EXPECT_TRUE(v->path || v->placed);
        EXPECT_EQ(players_ending_with("games/trains/welding/sound/gc_drag_success"), 1) << looks_or_sound;
        if (stage < 2) {
            EXPECT_EQ(tiles().size(), 6u) << "a fresh list of wagons";
        } else {
            EXPECT_EQ(tiles().size(), 0u);
        }
    }
    EXPECT_EQ(global.zagruzka_nabor, (std::vector<std::string>{picked[0], picked[1], picked[2], ""}));
    // Read just before a single frame, so that the difference is one step of the slide.
    const double panel = c->sdvig_panel;
    a.g.frames(1);
    EXPECT_EQ(c->sdvig_panel, panel - 7) << "the panel slides out";
    ASSERT_TRUE(a.g.run_until_room(room_id("rm_wagons_mech"), 1200));
    // Read again in the ride, as the names have to survive the change of room.
    EXPECT_EQ(global.zagruzka_nabor[0], "g30_locomotive_garage");
}

TEST(BlueprintScreen, ADropWithinOneHundredSeventySnapsAndOneBeyondComesBack) {
    struct Row {
        double off;
        bool snaps;
    };
    // The two offsets lie one pixel to each side of 170; the limit itself is not tested. Each row
    // boots its own game, because a drop that snaps moves the screen on to the next stage.
    for (const Row& r : {Row{171, false}, Row{169, true}}) {
        SCOPED_TRACE(r.off);
        Assembly a;
        ASSERT_TRUE(a.open("rm_gm_infinity"));
        ASSERT_TRUE(wait_unlocked(a));
        a.g.frames(12);
        auto* tile = tiles()[0];
        // After a snap the tile is gone and its pointer must not be read, so that branch asks by
        // id. After a miss the same tile lives on and can be followed home.
        const int id = tile->id;
        const double bx = tile->x, by = tile->y;
        // Straight left of the place, on the line: only the horizontal distance counts.
        drop(a, tile, tile->x_magnet - r.off, 288);
        if (r.snaps) {
            EXPECT_EQ(bp()->puzzle_etap, 1);
            EXPECT_FALSE(instance_exists(id));
        } else {
            EXPECT_EQ(bp()->puzzle_etap, 0);
            EXPECT_TRUE(tile->returning);
            EXPECT_EQ(players_ending_with("games/trains/welding/sound/gc_drag_fail"), 1);
            ASSERT_TRUE(a.g.run_until([&] { return !tile->returning; }, 60));
            EXPECT_NEAR(tile->x, bx, 1e-6);
            EXPECT_NEAR(tile->y, by, 1e-6);
        }
    }
}

TEST(BlueprintScreen, AQuickTapNeitherScrollsNorDrags) {
    Assembly a;
    ASSERT_TRUE(a.open("rm_gm_infinity"));
    ASSERT_TRUE(wait_unlocked(a));
    auto* tile = tiles()[0];
    const double x = tile->x, y = tile->y;
    a.g.press(0, x, y);
    a.g.frames(1);
    // Far enough for a drag, as a nudge of 20 is enough in drop(). What makes it a tap is the
    // time: the finger lifts one frame later.
    a.g.move(0, x + 40, y + 10);
    a.g.frames(1);
    a.g.release(0, x + 40, y + 10);
    a.g.frames(5);
    EXPECT_FALSE(tile->md);
    EXPECT_EQ(tile->x, x);
    EXPECT_EQ(tile->y, y);
    EXPECT_EQ(tile->depth, 90);
    EXPECT_EQ(players_ending_with("games/trains/welding/sound/gc_drag_start"), 0);
}

TEST(BlueprintScreen, WagonsScrollWhenMovedVerticallyAndGlideToAStop) {
    Assembly a;
    ASSERT_TRUE(a.open("rm_gm_infinity"));
    ASSERT_TRUE(wait_unlocked(a));
    a.g.frames(12);
    // The wagons are offered only once a locomotive is in place, so one has to be dropped before
    // there are six tiles to scroll.
    drop(a, tiles()[0], tiles()[0]->x_magnet, 288);
    ASSERT_TRUE(wait_unlocked(a));
    a.g.frames(2);
    auto list = tiles();
    ASSERT_EQ(list.size(), 6u);
    const double y0 = list[2]->y, top = list[0]->stop_y_top;
    a.g.press(0, list[2]->x, y0);
    a.g.frames(1);
    // Straight up with no sideways part, which selects the list mode; a sideways nudge would pick
    // up the tile instead.
    a.g.move(0, list[2]->x, y0 - 30);
    a.g.frames(3);
    ASSERT_TRUE(list[2]->md);
    EXPECT_EQ(list[2]->mode, "list");
    EXPECT_EQ(players_ending_with("games/trains/welding/sound/gc_drag_start"), 0);
    a.g.move(0, list[2]->x, y0 - 100);
    a.g.frames(1);
    // While held, the list follows the finger one to one.
    EXPECT_NEAR(list[2]->y, y0 - 100, 1e-6);
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_NEAR(list[i]->y - list[0]->y, 150.0 * i, 1e-6) << "as one";
    // The finger is still travelling upwards in the last frame before it lifts, and the list then
    // carries on in that direction.
    a.g.move(0, list[2]->x, y0 - 130);
    a.g.frames(1);
    a.g.release(0, list[2]->x, y0 - 130);
    a.g.frames(1);
    const double after = list[0]->y;
    a.g.frames(10);
    EXPECT_LT(list[0]->y, after) << "gliding on";
    // Eleven frames after the lift the glide must be over, so five more frames may not change the
    // position at all.
    const double stopped = list[0]->y;
    a.g.frames(5);
    EXPECT_EQ(list[0]->y, stopped) << "and stopping";
    // Never past the list's ends.
    EXPECT_LE(list[0]->y, top);
    // The first tile may rise above its top stop by at most 150 * 5 - 200 = 550.
    EXPECT_GE(list[0]->y, top - 150.0 * 5 + 200);
}

TEST(BlueprintScreen, WithAdsTheListStartsOneHundredLower) {
    for (double ad : {1.0, 0.0}) {
        Assembly a;
        ASSERT_TRUE(a.to_menu());
        // Set in the menu, before the room is entered, so that the tiles are laid out with it.
        // Assembly::open() goes from the menu to the room in one call and leaves no place for
        // this.
        global.ad = ad;
        room_goto(room_id("rm_gm_infinity"));
        ASSERT_TRUE(a.g.run_until_room(room_id("rm_gm_infinity"), 60));
        EXPECT_EQ(bp()->baner_add_pos, ad ? 100 : 0);
        EXPECT_EQ(tiles()[0]->y, global.view_y + 100 + (ad ? 100 : 0));
    }
}

// Entered for the first time in a run, nothing learned yet: the vehicles' pictures are announced
// to the workers as the change begins, and the room's first frames take them from there.
TEST(BlueprintScreen, TheVehiclesAreDecodedAheadOfTheFirstEntry) {
    Assembly a;
    ASSERT_TRUE(a.to_menu());
    // The pictures of the first wagon in the catalogue serve as the sample.
    const std::vector<std::string> pictures =
        skeleton_picture_files(asset_path(vehicle_file(get_infin_sborka_pack("vag")->front())));
    ASSERT_FALSE(pictures.empty());
    // No frame is run between this call and the state checks, so whatever the pool knows by then
    // comes from the announcement and not from the room.
    room_goto_ext(room_id("rm_gm_infinity"), 0, true);
    gfx_internal::decode_wait_idle(); // the skeleton file is read on a worker to list them
    for (const std::string& p : pictures)
        EXPECT_NE(gfx_internal::decode_state(p), gfx_internal::DecodeState::none) << p << " announced";
    ASSERT_TRUE(a.g.run_until_room(room_id("rm_gm_infinity"), 120));
    ASSERT_TRUE(wait_unlocked(a)) << "every vehicle loaded";
    // The state none now means that the pool has handed the picture over; right after the
    // announcement it would have meant that the picture was never asked for.
    for (const std::string& p : pictures)
        EXPECT_EQ(gfx_internal::decode_state(p), gfx_internal::DecodeState::none) << p << " taken";
}

TEST(BlueprintScreen, AWagonWithoutItsSkeletonStillLeadsTheTrainIntoTheRide) {
    const std::string file = "games/mg_passagers/test_trans/g17_racing.json";
    const PackWithout pack({file});
    Assembly a;
    // Put to use before the room opens, so that the room already finds the file missing when it
    // loads its vehicles.
    pack.use();
    ASSERT_TRUE(a.open("rm_gm_infinity"));
    ASSERT_TRUE(wait_unlocked(a));
    a.g.frames(12); // measured
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(wait_unlocked(a));
        a.g.frames(2);
        auto list = tiles();
        ASSERT_EQ(list.size(), stage == 0 ? 3u : 6u);
        // The skeleton-less wagon goes last, where the train waits for it to leave.
        const auto racing = [](const auto* t) { return t->name_transport == "g17_racing"; };
        auto* tile = list[stage == 0 ? 1 : 0];
        // Keeps g17_racing out of the second stage by taking its neighbour, because it is wanted
        // for the third.
        if (stage == 1 && racing(tile)) tile = list[1];
        if (stage == 2) {
            const auto it = std::find_if(list.rbegin(), list.rend(), racing);
            // The wagon must still be offered without its skeleton; the assertion also keeps the
            // end iterator from being dereferenced.
            ASSERT_NE(it, list.rend());
            tile = *it;
        }
        drop(a, tile, tile->x_magnet, 288);
        EXPECT_EQ(bp()->puzzle_etap, stage + 1);
    }
    ASSERT_TRUE(a.g.run_until_room(room_id("rm_wagons_mech"), 1200));
    // The missing file has to be named in the debug output, which shows that the run really went
    // without it.
    EXPECT_TRUE(a.g.debug_has(file));
}
