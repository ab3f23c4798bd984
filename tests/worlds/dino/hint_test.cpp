// The map puzzle's hints: the tutorial's carried part, later hands, the timer outside the
// tutorial, and a press that dismisses a hand.
#include <gtest/gtest.h>

#include "shell/obj_hnd.h"
#include "tests/worlds/dino/puzzle_fixture.h"

namespace {
const std::string map_room = "rm_map_puzzle";

// Compares the whole name, so it pins one exact recording. The flag is or-ed because a later voice
// that differs must not clear an earlier match.
bool voice_playing(const std::string& name) {
    bool found = false;
    with<obj_fsnd>([&](obj_fsnd& v) { found |= v.name == name; });
    return found;
}
bool any_voice_starts_with(const std::string& prefix) {
    bool found = false;
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    with<obj_fsnd>([&](obj_fsnd& v) { found |= v.name.rfind(prefix, 0) == 0; });
    return found;
}
} // namespace

TEST(MapPuzzleHints, TheTutorialHandCarriesAPartInAndLaterHandsOnlyShowTheWay) {
    Dino d;
    ASSERT_TRUE(d.boot());
    ASSERT_TRUE(d.open(0, 0, map_room)); // a fresh settings file: the tutorial
    auto* c = drag_puzzle_controller();
    ASSERT_TRUE(c->tutorial);
    ASSERT_TRUE(any_voice_starts_with("dino/game/puzzle_map/ph_lets_assemble_map_"));
    ASSERT_TRUE(d.voices_end());
    // Nine frames and then two more bracket the ten-frame delay: no hand may exist at 9, and one
    // must by 11.
    d.g.frames(9);
    EXPECT_FALSE(instance_exists<obj_hnd>());
    d.g.frames(2);
    EXPECT_TRUE(voice_playing("dino/helper/puzzle/ph_light_tutor_puzzle_2")) << "10 frames after the intro";
    auto* hand = instance_find<obj_hnd>();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->type, "drug");
    auto* carried = instance_get_as<obj_map_puzle_part>(hand->drug_obj);
    ASSERT_NE(carried, nullptr);
    const int k = carried->ind;
    EXPECT_EQ(puzzle_sent(d, map_room, "4_hint_detail_" + std::to_string(k)), 1);
    // Copied before the drop, because the slot is gone once the part snaps and its pointer could
    // no longer be read.
    const double sx = slot_of(k)->x, sy = slot_of(k)->y;
    EXPECT_EQ(hand->end_point->first, sx);
    EXPECT_EQ(hand->end_point->second, sy);
    ASSERT_TRUE(d.g.run_until([&] { return !carried->mt_enable; }, 300)) << "the hand drops it on its slot";
    EXPECT_EQ(puzzle_sent(d, map_room, "5_success_detail_" + std::to_string(k)), 1);
    // The part stops being enabled at the snap, before it has reached the slot; these frames let
    // the flight finish so that exact equality holds.
    d.g.frames(30);
    EXPECT_EQ(carried->x, sx);
    EXPECT_EQ(carried->y, sy);
    EXPECT_FALSE(slot_of(k));
    // The next hand only shows the way.
    ASSERT_TRUE(d.g.run_until(
        [] { return instance_exists<obj_hnd>() && !instance_find<obj_hnd>()->destroyed(); }, 700));
    EXPECT_EQ(instance_find<obj_hnd>()->drug_obj, noone);
    EXPECT_TRUE(any_voice_starts_with("dino/helper/puzzle/ph_light_tutor_puzzle_"));
}

TEST(MapPuzzleHints, OutsideTheTutorialTheFirstHintComesEightSecondsAfterTheRoomOpens) {
    Dino d;
    ASSERT_TRUE(d.boot());
    // Must be set before the room opens, since a fresh settings file starts the tutorial.
    global.setting.set_number("tutor_map_puzzle", 1);
    ASSERT_TRUE(d.open(2, 0, map_room));
    const long long opened = d.g.frame();
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_hnd>(); }, 600));
    // Eight seconds at 60 frames a second is 480 frames.
    EXPECT_NEAR(static_cast<double>(d.g.frame() - opened), 480, 2);
    auto* hand = instance_find<obj_hnd>();
    EXPECT_EQ(hand->drug_obj, noone) << "outside the tutorial a hand only shows the way";
    EXPECT_TRUE(any_voice_starts_with("dino/helper/puzzle/ph_light_tutor_puzzle_") ||
                any_voice_starts_with("dino/inspiration/ph_continue_"));
}

TEST(MapPuzzleHints, APressDismissesTheHandAndACarriedPartGlidesBack) {
    Dino d;
    ASSERT_TRUE(d.boot());
    ASSERT_TRUE(d.open(0, 0, map_room));
    ASSERT_TRUE(d.voices_end());
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_hnd>(); }, 30));
    auto* carried = instance_get_as<obj_map_puzle_part>(instance_find<obj_hnd>()->drug_obj);
    ASSERT_NE(carried, nullptr);
    // The part must be well away from its cell before the press; otherwise the closing checks
    // would also pass for a part that never moved.
    ASSERT_TRUE(d.g.run_until([&] { return carried->x > carried->xstart + 60; }, 100)) << "on its way";
    obj_map_puzle_part* other = nullptr;
    with<obj_map_puzle_part>([&](obj_map_puzle_part& p) {
        // Only cells 0 to 2 are on screen once the bar has settled, so a part further down could
        // not be pressed.
        if (&p != carried && p.pos < 3) other = &p;
    });
    d.g.press(0, other->x, other->y);
    d.g.frames(1);
    EXPECT_FALSE(instance_exists<obj_hnd>());
    EXPECT_TRUE(other->md);
    d.g.release(0, other->x, other->y);
    d.g.frames(60);
    EXPECT_TRUE(carried->mt_enable);
    EXPECT_NEAR(carried->x, carried->xstart, 1);
    EXPECT_NEAR(carried->y, carried->ystart, 1);
}

TEST(MapPuzzleHints, AKeptHandDoesNotDropThePartTheChildHolds) {
    Dino d;
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_map_puzzle", 1);
    ASSERT_TRUE(d.open(0, 0, map_room));
    // Lets the parts finish sliding in, so the hand is made at a settled position. It also stays
    // well short of the 480 frames at which the room's own first hint would appear.
    d.g.frames(90);
    // A hand whose path starts in line with its end is kept when dismissed and runs on.
    auto* p = part_in_cell(0);
    auto* hand = instance_create<obj_hnd>(p->x, p->y);
    hand->type = "drug";
    hand->end_point = obj_hnd::Point{p->x, p->y + 250};
    hand->drug_obj = p->id;
    // The hand is followed by id because it is destroyed during the test, when its pointer would
    // no longer be valid.
    const int hand_id = hand->id;
    d.g.frames(2);
    d.g.press(0, p->x, p->y);
    d.g.frames(1);
    ASSERT_TRUE(instance_exists(hand_id)) << "kept: its x is its end's";
    ASSERT_TRUE(p->md);
    d.g.move(0, p->x + 150, p->y + 20);
    ASSERT_TRUE(d.g.run_until([&] { return !instance_exists(hand_id); }, 300));
    EXPECT_TRUE(p->md) << "the child still holds it";
    // The end of the hand's path must not count as the child letting go, so no tap is reported
    // either.
    EXPECT_EQ(puzzle_sent(d, map_room, "3_tap_detail+" + std::to_string(p->ind)), 0);
    d.g.release(0, p->x, p->y);
}
