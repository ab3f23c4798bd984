/*
 * Plays the dock puzzle through real touches and checks it from the first hint to the barge's
 * swim-out. Parts are dragged from the bar to their slots; a near drop starts a flight, and the
 * controller counts the part when it lands. After the last part the lift goes down, the boat swims
 * out, finish_puzzle is logged and the saved progress moves to the next stage. Other tests cover
 * the snap distance, the bar's layout, the timing of hints, a pause during a drag and a boat whose
 * skeleton could not be read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "services/mediation_child.h"
#include "shell/obj_hnd.h"
#include "tests/support/looks_or_sound.h"
#include "tests/worlds/island/island_fixture.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/dock_puzzle/obj_pzl_lift.h"
#include "worlds/island/dock_puzzle/obj_pzl_trans.h"

namespace {
// Progress for a barge at its first stage: ship 2 gives {"cur_ship":2,"cur_ship_stage":0}.
std::string at_barge(int ship) {
    return R"({"cur_ship":)" + std::to_string(ship) + R"(,"cur_ship_stage":0})";
}
// A bare member without braces, since the launch splices it into the object it writes to
// setting.json.
const char* const done_tutorial = R"("tutor_puzzle":1)";

// Compares whole lines and counts them, so an ending that ran twice shows up as 2.
int debug_count(TestGame& g, const std::string& line) {
    int n = 0;
    for (const auto& l : g.debug())
        n += l == line;
    return n;
}
} // namespace

// Each barge assembled by drags: its parts, the flights, the lift going down, the swim-out and
// the chain moving on once.
TEST(DockPuzzle, EveryBargeIsAssembledByDragsAndMovesTheChainOnToTheCraneStage) {
    // The order is that of the ships: the index b is also the cur_ship written to the save.
    const std::pair<const char*, size_t> barges[] = {{"g4", 4}, {"g6", 5}, {"g21", 6}, {"g7", 4}};
    for (int b = 0; b < 4; ++b) {
        SCOPED_TRACE(barges[b].first);
        Island t(at_barge(b), done_tutorial);
        ASSERT_TRUE(t.enter_puzzle());
        EXPECT_EQ(t.ctrl()->key, barges[b].first);
        EXPECT_EQ(t.parts().size(), barges[b].second);
        // The stand-in pose is 420 x 300 about (512, 288): the contour stands 70 px to its right.
        EXPECT_EQ(t.ctrl()->contour_x, 582);
        EXPECT_NEAR(t.ctrl()->contour_y, 288, 1);
        t.assemble();
        EXPECT_EQ(t.ctrl()->placed, static_cast<int>(barges[b].second));
        EXPECT_TRUE(t.parts().empty()) << "the parts give way to the barge";
        auto* lift = instance_find<obj_pzl_lift>();
        ASSERT_NE(lift, nullptr);
        {
            LOOKS_OR_SOUND();
            EXPECT_EQ(lift->animation(), "liftdown");
            EXPECT_EQ(instance_find<obj_pzl_trans>()->animation(), "dock_liftdown_1");
            EXPECT_TRUE(audio_is_playing(t.ctrl()->snd_lift_down));
            // One of ten voices is picked, so the players of all ten are added up: the sum is 1
            // whichever was chosen, and 2 if two were started.
            EXPECT_EQ(players_ending_with("island/sound/voice/gc_inspiration_1") +
                          players_ending_with("island/sound/voice/gc_inspiration_2") +
                          players_ending_with("island/sound/voice/gc_inspiration_3") +
                          players_ending_with("island/sound/voice/gc_inspiration_4") +
                          players_ending_with("island/sound/voice/gc_inspiration_5") +
                          players_ending_with("island/sound/voice/gc_inspiration_6") +
                          players_ending_with("island/sound/voice/gc_inspiration_7") +
                          players_ending_with("island/sound/voice/gc_inspiration_8") +
                          players_ending_with("island/sound/voice/gc_inspiration_9") +
                          players_ending_with("island/sound/voice/gc_inspiration_10"),
                      1);
        }
        ASSERT_TRUE(t.g.run_until([] { return room == room_id("rm_gm_stock"); }, 900));
        EXPECT_EQ(debug_count(t.g, "finish_puzzle"), 1);
        // The ship stays the same and only its stage goes from 0 to 1.
        EXPECT_EQ(t.progress("cur_ship"), b);
        EXPECT_EQ(t.progress("cur_ship_stage"), 1);
    }
}

TEST(DockPuzzle, APartFliesInFrom69PxAndGoesBackFrom70) {
    Island t("", done_tutorial);
    ASSERT_TRUE(t.enter_puzzle());
    auto [sx, sy] = t.slot_of(0);
    obj_pzl_el* p = t.part(0);
    // The offset is purely horizontal, so the distance to the slot is exactly 70, the first value
    // that no longer snaps.
    t.drag_part_to(0, sx + 70, sy);
    EXPECT_FALSE(p->placed);
    EXPECT_TRUE(audio_is_playing(t.ctrl()->snd_fail));
    ASSERT_TRUE(t.g.run_until([&] { return std::hypot(p->x - p->bar_x, p->y - p->bar_y) < 1; }, 60))
        << "it eases back to its bar slot";
    EXPECT_EQ(p->depth, -23);

    // One pixel nearer the drop counts. The helper first waits for the part to rest in the bar, so
    // the failed try before does not disturb this one.
    t.drag_part_to(0, sx + 69, sy);
    EXPECT_TRUE(p->placed);
    EXPECT_EQ(p->depth, 9) << "10 less the order 1 of the first barge's part 0";
    // The part's own flag is set on release, but the controller's count rises only when the flight
    // lands. Position and sound are therefore checked after this wait.
    ASSERT_TRUE(t.g.run_until([&] { return t.ctrl()->placed == 1; }, 60));
    EXPECT_DOUBLE_EQ(p->x, sx);
    EXPECT_DOUBLE_EQ(p->y, sy);
    EXPECT_TRUE(audio_is_playing(t.ctrl()->snd_place));
    EXPECT_TRUE(t.g.debug_has("placed el0"));
    EXPECT_FALSE(p->mt_enable) << "a placed part takes no touch";
}

TEST(DockPuzzle, NothingSnapsWhileHeld) {
    Island t("", done_tutorial);
    ASSERT_TRUE(t.enter_puzzle());
    auto [sx, sy] = t.slot_of(1);
    obj_pzl_el* p = t.part(1);
    t.g.run_until([&] { return std::hypot(p->x - p->bar_x, p->y - p->bar_y) < 1; }, 120);
    // The last argument false keeps the finger down at the end of the drag, right over the slot.
    t.g.drag(0, p->x, p->y, sx, sy, 10, false);
    t.g.frames(20);
    EXPECT_FALSE(p->placed);
    EXPECT_TRUE(p->held);
    EXPECT_EQ(p->depth, -49);
    EXPECT_DOUBLE_EQ(p->image_xscale, 1) << "full size right of the bar";
    // Goes on from the slot with the same finger and lets go 200 px away, well outside the snap
    // distance, so nothing is placed.
    t.g.drag(0, sx, sy, sx + 200, sy, 5);
    EXPECT_FALSE(p->placed);
    EXPECT_EQ(t.ctrl()->placed, 0);
}

TEST(DockPuzzle, TheSplitBargesSixPartsCloseUpTheBar) {
    // Ship 2 is the barge g21, the one with six parts.
    Island t(at_barge(2), done_tutorial);
    ASSERT_TRUE(t.enter_puzzle());
    std::vector<double> ys;
    for (auto* p : t.parts())
        ys.push_back(p->bar_y - global.view_y);
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (std::vector<double>{166, 332, 498, 664, 830, 996}));
    for (auto* p : t.parts()) {
        double w = sprite_get_width(p->sprite_index), h = sprite_get_height(p->sprite_index);
        // A part is shrunk to fit 176 x 118 and never enlarged. One of 352 x 118 would get min(1,
        // 0.5, 1) = 0.5.
        EXPECT_DOUBLE_EQ(p->bar_scale, std::min({1.0, 176 / w, 118 / h}));
        BBox box = p->bbox();
        EXPECT_GE(box.right - box.left, 149.0) << "a touch square of at least 150 px";
    }
    obj_pzl_el* first = nullptr;
    // The topmost part is found by its place and not by its index, as the bar may be in another
    // order. Taking the top one makes all the others move up.
    for (auto* p : t.parts())
        if (p->bar_y - global.view_y == 166) first = p;
    auto [sx, sy] = t.slot_of(first->index);
    t.drag_part_to(first->index, sx, sy);
    ys.clear();
    // The placed part is still among the instances, since the parts go only when the barge is
    // complete, so it has to be left out. The lowest place, 996, is the one that falls away.
    for (auto* p : t.parts())
        if (p != first) ys.push_back(p->bar_y - global.view_y);
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (std::vector<double>{166, 332, 498, 664, 830}));
}

namespace {
// The frame on which the barge's name ended and the frame of the first hint hand.
void intro_then_hint(Island& t, long long& name_end, long long& hand) {
    const std::string name = "island/sound/boat/" + get_island_trans_name();
    // The start of the name must be seen first: the wait for zero players would otherwise be over
    // before the voice began.
    ASSERT_TRUE(t.g.run_until([&] { return players_named(name) == 1; }, 400));
    ASSERT_TRUE(t.g.run_until([&] { return players_named(name) == 0; }, 400));
    name_end = t.g.frame();
    ASSERT_TRUE(t.g.run_until([] { return instance_find<obj_hnd>() != nullptr; }, 400));
    hand = t.g.frame();
}
int tutor_voices() {
    return players_ending_with("ph_light_tutor_puzzle_1") + players_ending_with("ph_light_tutor_puzzle_2") +
           players_ending_with("ph_light_tutor_puzzle_3") + players_ending_with("ph_light_tutor_puzzle_4");
}
} // namespace

TEST(DockPuzzle, TheTutorialHintsSoonWithAVoiceAndThePlainGameLaterWithout) {
    // Here first is the number of frames from the end of the barge's name to the hand, next is the
    // alarm set once that hand has finished, and voices is how many tutorial voices play with it.
    // With the tutorial open that is 18, 300 and 1; with it done, 180, 480 and 0.
    struct Case {
        const char* settings;
        int first, next, voices;
    };
    const Case cases[] = {{"", 18, 300, 1}, {done_tutorial, 180, 480, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Island t("", c.settings);
        ASSERT_TRUE(t.enter_puzzle());
        long long name_end = 0, hand = 0;
        intro_then_hint(t, name_end, hand);
        EXPECT_NEAR(hand - name_end, c.first, 2);
        EXPECT_EQ(tutor_voices(), c.voices);
        auto* h = instance_find<obj_hnd>();
        EXPECT_EQ(h->type, "drug");
        // When the hand has finished, the next hint is armed.
        ASSERT_TRUE(t.g.run_until([&] { return t.ctrl()->alarm[1] > 0; }, 400));
        EXPECT_NEAR(t.ctrl()->alarm[1], c.next, 1);
    }
}

TEST(DockPuzzle, AGrabCancelsTheHintAndItsHandAndTheReleaseRearmsIt) {
    Island t("", done_tutorial);
    ASSERT_TRUE(t.enter_puzzle());
    long long name_end = 0, hand = 0;
    intro_then_hint(t, name_end, hand);
    t.g.frames(10); // the hand is on its way
    obj_pzl_el* p = nullptr;
    // Picks the topmost part of the bar.
    for (auto* e : t.parts())
        if (!p || e->bar_y < p->bar_y) p = e;
    t.g.press(0, p->bar_x, p->bar_y);
    t.g.frames(2);
    EXPECT_TRUE(p->held);
    EXPECT_EQ(instance_find<obj_hnd>(), nullptr);
    // An alarm at or below zero is not running, so no hint can come while the part is held.
    EXPECT_LE(t.ctrl()->alarm[1], 0);
    t.g.release(0, p->bar_x, p->bar_y);
    t.g.frames(1);
    // The release arms the longer repeat delay of 480 frames, not the 180 of the first hint.
    EXPECT_NEAR(t.ctrl()->alarm[1], 480, 1);
}

TEST(DockPuzzle, APauseDropsAHeldPartBackIntoTheBar) {
    Island t("", done_tutorial);
    ASSERT_TRUE(t.enter_puzzle());
    obj_pzl_el* p = t.part(2);
    // Held away from its slot: a pause over the slot would count as a drop there.
    const double sx = 700, sy = 500;
    t.g.run_until([&] { return std::hypot(p->x - p->bar_x, p->y - p->bar_y) < 1; }, 120);
    t.g.drag(0, p->x, p->y, sx, sy, 8, false);
    ASSERT_TRUE(p->held);
    // The pause itself lets go of the part, though the finger has not been lifted yet.
    t.g.platform().device().report_paused(true);
    t.g.frames(2);
    EXPECT_TRUE(t.g.platform().device().app_paused());
    EXPECT_FALSE(p->held);
    EXPECT_FALSE(p->placed);
    EXPECT_TRUE(audio_is_playing(t.ctrl()->snd_fail));
    t.g.platform().device().report_paused(false);
    // The finger's own release comes after the pause and must not count as a second drop: the part
    // still returns to its bar place and stays unplaced.
    t.g.release(0, sx, sy);
    EXPECT_TRUE(t.g.run_until([&] { return std::hypot(p->x - p->bar_x, p->y - p->bar_y) < 1; }, 60));
    EXPECT_FALSE(p->placed);
}

TEST(DockPuzzle, APlaceholderPoseStandsTheContourOnTheBoat) {
    Island t("", done_tutorial);
    ASSERT_TRUE(t.to_menu());
    // Starts the stage directly instead of through the ship tile, which would wait until the room
    // is in. The boat's sprite has to be swapped after this call and before the controller appears
    // and reads the pose.
    next_island_game(0);
    // A skeleton that failed to read, kept under the boat's name.
    variable_global_set("spr_boat_animation", skeleton_fake);
    ASSERT_TRUE(t.g.run_until([&] { return t.ctrl() != nullptr; }, 200));
    // With no opaque pixel to measure, the contour takes the boat's own place: 512 + 70 = 582
    // across and 288 down. The height is exact here, without the 1 px of tolerance a measured pose
    // needs.
    EXPECT_EQ(t.ctrl()->contour_x, 582);
    EXPECT_EQ(t.ctrl()->contour_y, 288);
    EXPECT_TRUE(t.g.debug_has("dock puzzle: no opaque pixel in dock_idle_4 of "
                              "boats/animation/g4/g4_dock_2.json, contour at the boat"));
    // The boat plays nothing, yet it goes down with the lift and swims out.
    t.assemble();
    EXPECT_EQ(t.ctrl()->placed, 4);
    ASSERT_TRUE(t.g.run_until([] { return room == room_id("rm_gm_stock"); }, 900));
    EXPECT_EQ(debug_count(t.g, "finish_puzzle"), 1);
    EXPECT_EQ(t.progress("cur_ship_stage"), 1);
}

// The swim-out ends by "border_left" at the view's edge, else by the nearest bone behind the
// boat 300 px past it, else by the animation's end (5 s in the stand-in pack).
TEST(DockPuzzle, TheSwimOutEndsByItsBoneOrByTheAnimation) {
    // Expected length of the swim-out in frames. Ship 0 needs (1024 + 210 - 582) / 3, about 217;
    // ship 1 needs (1024 + 300 + 120 - 582) / 3, about 287; ship 3 runs the whole animation, 300.
    struct Case {
        int ship;
        double frames;
    };
    // Boat from x 582 at 3 px a frame: border_left 210 px behind it, the stern 120 px behind.
    const Case cases[] = {{0, (1024 + 210 - 582) / 3.0}, {1, (1024 + 300 + 120 - 582) / 3.0}, {3, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ship);
        Island t(at_barge(c.ship), done_tutorial);
        ASSERT_TRUE(t.enter_puzzle());
        t.assemble();
        auto* boat = instance_find<obj_pzl_trans>();
        ASSERT_TRUE(t.g.run_until([&] { return boat->animation() == "dock_swimout_1"; }, 200));
        // Counting starts when the swim-out animation does, so the time the lift takes to go down
        // is left out.
        const long long start = t.g.frame();
        // The log line marks the end of the swim-out itself; waiting for the next room would add
        // the time of the room change.
        ASSERT_TRUE(t.g.run_until([&] { return t.g.debug_has("finish_puzzle"); }, 400));
        EXPECT_NEAR(t.g.frame() - start, c.frames, 3);
    }
}
