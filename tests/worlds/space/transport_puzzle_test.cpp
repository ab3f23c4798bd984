// The transport puzzle of stages 10 and 15: the shuffled bar, the contour, the first visit's
// demonstration, the launch stand and the two closings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "shell/obj_bg.h"
#include "shell/obj_fsnd.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/puzzle/obj_help_drag.h"
#include "worlds/space/puzzle/obj_puzle_controll.h"
#include "worlds/space/puzzle/puzzle_tables.h"

namespace {
obj_puzle_controll* ctrl() { return instance_find<obj_puzle_controll>(); }
obj_puzle_ts* vehicle() { return instance_find<obj_puzle_ts>(); }
// The bar is shuffled, so a part is known by its sprite and not by its cell. The result is null
// once the part is gone, as after a closing.
obj_puzle_part* part(int k) {
    obj_puzle_part* found = nullptr;
    with<obj_puzle_part>([&](obj_puzle_part& p) {
        if (p.spr == named_sprite("spr_part_" + std::to_string(k))) found = &p;
    });
    return found;
}
obj_puzle_part* in_cell(int pos) {
    obj_puzle_part* found = nullptr;
    with<obj_puzle_part>([&](obj_puzle_part& p) {
        // A busy part has snapped to the vehicle and no longer waits in the bar, so it is skipped
        // whatever pos it holds.
        if (p.pos == pos && !p.busy) found = &p;
    });
    return found;
}
bool voice_playing(const std::string& prefix) {
    bool on = false;
    // Searching backwards from position 0 can match only at the start of the name, which makes
    // this a prefix test that covers the variants of one voice.
    with<obj_fsnd>([&](obj_fsnd& v) { on |= v.name.rfind(prefix, 0) == 0; });
    return on;
}
bool intro_playing() { return voice_playing("space/ph_lets_assemble_r"); }
// The first prefix also covers the demonstration's voice, "space/ph_light_tutor_auto_puzzle_", so
// a true result does not tell a plain hint from the demonstration.
bool any_hint() { return voice_playing("space/ph_light_tutor_") || voice_playing("space/ph_continue_"); }
// The nearest remaining slot of the part's index.
puzzle_slot* own_slot(puzzle_part& p) {
    // Several slots can share an index, and the nearest one left is chosen. Null means that none
    // of that index remains.
    puzzle_slot* best = nullptr;
    with<puzzle_slot>([&](puzzle_slot& s) {
        if (s.ind == p.ind &&
            (!best || std::hypot(s.x - p.x, s.y - p.y) < std::hypot(best->x - p.x, best->y - p.y)))
            best = &s;
    });
    return best;
}
// The top part of the bar carried over the vehicle in small steps until it snaps, then let go.
void place_top(Space& s) {
    // The ASSERT macros need a void function and leave only this helper when they fail, not the
    // test that called it.
    obj_puzle_part* p = in_cell(0);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(s.g.run_until([p] { return !p->gliding(); }, 60));
    puzzle_slot* sl = own_slot(*p);
    ASSERT_NE(sl, nullptr);
    // The slot's position is copied before the drag, because the slot goes when the part snaps
    // onto it and sl must not be read after that.
    const double x0 = p->x, y0 = p->y, tx = sl->x, ty = sl->y;
    s.g.press(0, x0, y0);
    s.g.frames(1);
    // Each step covers a twentieth of the way, so a slot 400 pixels off is approached 20 pixels a
    // frame. The loop ends early when the part snaps before reaching the slot.
    for (int i = 1; i <= 20 && !p->busy; ++i) {
        s.g.move(0, x0 + (tx - x0) * i / 20, y0 + (ty - y0) * i / 20);
        s.g.frames(1);
    }
    s.g.release(0, tx, ty);
    // Waiting for the landing lets the caller place the next part without two of them being in
    // flight.
    ASSERT_TRUE(s.g.run_until([p] { return p->arrived; }, 120));
}
} // namespace

TEST(SpaceTransportPuzzle, StageTenFirstVisitDemonstratesPartTwoAndTheStandStandsBetween) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(10, "rm_puzzle"));
    ASSERT_NE(ctrl(), nullptr);
    EXPECT_TRUE(ctrl()->active);
    EXPECT_FALSE(space_puzzle_globals().draw_lift) << "a rocket has no lift";
    EXPECT_EQ(instance_find<obj_bg>()->sprite_index, named_sprite("spr_puzzle_bg"));
    auto* p2 = part(2);
    ASSERT_NE(p2, nullptr);
    // Among the shuffled parts, the one for the demonstration is in the top cell on a first visit.
    EXPECT_EQ(p2->pos, 0);
    // Cells are 160 pixels apart: cell 0 rests at y 170, cell 1 at 330 and cell 5 at 970.
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(in_cell(i), nullptr);
        EXPECT_EQ(in_cell(i)->y, 170 + 160 * i);
        EXPECT_EQ(in_cell(i)->depth, -10);
    }
    // The vehicle's animation point and the contour point from the 560 x 300 pose.
    auto* ts = vehicle();
    EXPECT_EQ(ts->x, 630);
    EXPECT_EQ(ts->y, 345);
    EXPECT_EQ(ts->xx, 624);
    EXPECT_EQ(ts->yy, 345);
    // The stand: the garage skeleton with the rocket's slot masked, held in the setup pose.
    auto* stand = instance_find<obj_puzle_r_ts>();
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->x, 567);
    EXPECT_EQ(stand->y, 373);
    EXPECT_EQ(stand->depth, -290);
    EXPECT_EQ(stand->skeleton()->animation(), "__setup");
    EXPECT_EQ(stand->skeleton()->attachment("r4_rocket_saturn"), "mask");
    for (int k = 0; k < 6; ++k) {
        // A smaller depth is drawn nearer. With the stand at -290, a held part at -300 passes in
        // front of it, while a placed part needs a depth above -290.
        EXPECT_GT(part(k)->tar_depth, stand->depth) << "placed parts behind the stand";
        EXPECT_LT(part(k)->held_depth, stand->depth) << "a held part in front of it";
    }

    ASSERT_TRUE(s.g.run_until([] { return !intro_playing(); }, 400));
    const long long intro_end = s.g.frame();
    ASSERT_TRUE(s.g.run_until([] { return voice_playing("space/ph_light_tutor_auto_puzzle_"); }, 60));
    EXPECT_NEAR(s.g.frame() - intro_end, 10, 1);
    ASSERT_TRUE(s.g.run_until([] { return !voice_playing("space/ph_light_tutor_auto_puzzle_"); }, 300));
    auto* hand = instance_find<obj_help_drag>();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->mode, 1);
    // The hand is tied to its part by instance id, so it leads part 2 and not merely whatever is
    // in the top cell.
    EXPECT_EQ(hand->idd, p2->id);
    EXPECT_FALSE(ctrl()->active);
    with<obj_puzle_part>([](obj_puzle_part& p) { EXPECT_FALSE(p.mt_enable); });
    // The count of 15 frames to the grab starts here, so it includes the frame spent on the
    // refused press below.
    const long long shown = s.g.frame();
    // Before the grab no part is held or moving: a touch is refused all the same.
    obj_puzle_part* other = in_cell(1);
    ASSERT_NE(other, nullptr);
    s.g.press(0, other->x, other->y);
    s.g.frames(1);
    EXPECT_FALSE(other->md);
    s.g.release(0, other->x, other->y);
    ASSERT_TRUE(s.g.run_until([&] { return p2->md; }, 30));
    EXPECT_EQ(s.g.frame() - shown, 15) << "grabbed 15 frames after the hand shows";
    ASSERT_TRUE(s.g.run_until([&] { return p2->busy; }, 120));
    EXPECT_TRUE(instance_exists<obj_help_drag>()) << "it snaps on the way";
    ASSERT_TRUE(s.g.run_until([&] { return p2->arrived; }, 60));
    // Fourteen frames and then one more pin the hand's end to exactly the fifteenth frame after
    // the landing; the parts stay locked until then.
    s.g.frames(14);
    EXPECT_TRUE(instance_exists<obj_help_drag>());
    with<obj_puzle_part>([](obj_puzle_part& p) { EXPECT_FALSE(p.mt_enable); });
    s.g.frames(1);
    EXPECT_FALSE(instance_exists<obj_help_drag>()) << "15 frames after the landing";
    // The bar moves up into the freed cell, so the part has to stand still before its position can
    // be pressed.
    ASSERT_TRUE(s.g.run_until([&] { return !other->gliding(); }, 40));
    with<obj_puzle_part>([](obj_puzle_part& p) { EXPECT_TRUE(p.mt_enable); });
    // The part that refused the press during the demonstration now takes it, which shows that the
    // lock was the cause and not the part or the spot.
    s.g.press(0, other->x, other->y);
    s.g.frames(1);
    EXPECT_TRUE(other->md);
    EXPECT_EQ(other->depth, -300);
    s.g.release(0, other->x, other->y);
    s.g.frames(1);
}

TEST(SpaceTransportPuzzle, AGrabDuringTheIntroCancelsTheDemonstration) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(10, "rm_puzzle"));
    ASSERT_TRUE(intro_playing());
    auto* p = in_cell(1);
    s.g.touch(0, p->x, p->y);
    EXPECT_FALSE(ctrl()->active);
    ASSERT_TRUE(s.g.run_until([] { return !intro_playing(); }, 400));
    ASSERT_TRUE(s.g.run_until([] { return any_hint(); }, 60));
    // This has to be checked apart from any_hint(), which would be satisfied by the
    // demonstration's voice as well.
    EXPECT_FALSE(voice_playing("space/ph_light_tutor_auto_puzzle_"));
    ASSERT_TRUE(s.g.run_until([] { return !any_hint(); }, 300));
    auto* hand = instance_find<obj_help_drag>();
    ASSERT_NE(hand, nullptr);
    // Mode 0 is the hand of a plain hint; the demonstration's hand has mode 1 and carries the part
    // itself.
    EXPECT_EQ(hand->mode, 0);
}

TEST(SpaceTransportPuzzle, TheRocketDoneLosesItsStandAndStartsInTheClosingsFrame) {
    Space s;
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_puzzle", 1);
    ASSERT_TRUE(s.open(10, "rm_puzzle"));
    for (int i = 0; i < 6; ++i)
        place_top(s);
    // The checks that follow run in the frame in which the bar is seen hidden: stand and parts are
    // gone and the engine is running with no frame between.
    ASSERT_TRUE(s.g.run_until([] { return ctrl()->bar_hide; }, 30));
    EXPECT_FALSE(instance_exists<obj_puzle_r_ts>());
    EXPECT_FALSE(instance_exists<obj_puzle_part>());
    EXPECT_TRUE(vehicle()->running);
    EXPECT_EQ(vehicle()->skeleton()->animation(), "action");
    EXPECT_FALSE(ctrl()->tutor);
    EXPECT_TRUE(effect_playing("r4_rocket_saturn_engine_start"));
    const long long start = s.g.frame();
    ASSERT_TRUE(s.g.run_until([] { return global.room_next == room_id("rm_movie"); }, 200));
    EXPECT_NEAR(s.g.frame() - start, 120, 1) << "the 2 s of \"action\"";
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 11);
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_puzzle"], 1);
}

TEST(SpaceTransportPuzzle, TheRoverSinksOnItsLiftThenStartsAndNoHintFollows) {
    Space s;
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_puzzle", 1);
    ASSERT_TRUE(s.open(15, "rm_puzzle"));
    EXPECT_TRUE(space_puzzle_globals().draw_lift);
    EXPECT_FALSE(instance_exists<obj_puzle_r_ts>());
    for (int i = 0; i < 6; ++i)
        place_top(s);
    ASSERT_TRUE(s.g.run_until([] { return vehicle()->bol; }, 30));
    auto* ts = vehicle();
    // This is read one step into the sinking, so it holds 347.5 and not the resting 345.
    const double y0 = ts->y;
    const double part_y0 = part(0)->y;
    EXPECT_TRUE(effect_playing("gc_platform_down"));
    // The closing's own frame sank once already.
    EXPECT_EQ(ts->y, 345 + 2.5);
    // The count starts at 1 for the step already made. The limit of 40 ends the loop if bol never
    // clears.
    int sunk = 1;
    while (ts->bol && sunk < 40) {
        // part_y0 was also read after the first step, hence sunk - 1: no shift at a count of 1 and
        // 2.5 pixels at 2. The part is looked up only while bol is set, because the parts are gone
        // when the sinking ends.
        EXPECT_EQ(part(0)->y, part_y0 + 2.5 * (sunk - 1));
        s.g.frames(1);
        ++sunk;
    }
    EXPECT_EQ(sunk, 18) << "17 sinking frames, then the engine starts";
    EXPECT_FALSE(instance_exists<obj_puzle_part>());
    // Taking off the first step gives the resting 345 again, and 45 more makes 390. The lift goes
    // down by the same 45, from 510 to 555.
    EXPECT_EQ(ts->y, y0 - 2.5 + 45);
    EXPECT_EQ(ts->lift_y, 510 + 45);
    EXPECT_TRUE(ts->running);
    EXPECT_FALSE(effect_playing("gc_platform_down"));
    EXPECT_TRUE(effect_playing("r5_lunar_rover_engine_start"));
    ctrl()->alarm[1] = 1; // a hint falling due now plays nothing
    s.g.frames(2);
    EXPECT_FALSE(any_hint());
    ASSERT_TRUE(s.g.run_until([] { return global.room_next == room_id("rm_rocket_control"); }, 200));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 16);
}

namespace {
// Takes the part to a point just within reach of its outline, where that outline is the nearest
// one, so it snaps there with a long way to fly; then lets go.
void snap_from_afar(Space& s, obj_puzle_part& p) {
    puzzle_slot* sl = own_slot(p);
    ASSERT_NE(sl, nullptr);
    const double reach = 110;
    double tx = 0, ty = 0;
    bool found = false;
    // Points on a circle of 110 pixels around the slot are tried every 10 degrees, and the first
    // one with every other slot more than 111 away is kept. With the slot at (600, 300) and
    // another at (760, 300), angle 40 lies about 104 from the other and is refused, while 50 lies
    // about 123 away and is taken.
    for (int a = 0; a < 360 && !found; a += 10) {
        tx = sl->x + reach * std::cos(a * M_PI / 180);
        ty = sl->y + reach * std::sin(a * M_PI / 180);
        bool nearest = true;
        with<puzzle_slot>([&](puzzle_slot& o) {
            nearest &= &o == sl || std::hypot(o.x - tx, o.y - ty) > reach + 1;
        });
        found = nearest;
    }
    ASSERT_TRUE(found);
    s.g.press(0, p.x, p.y);
    s.g.frames(1);
    // One jump instead of small steps keeps the part from snapping on the way, where it would have
    // less far to fly or might meet another slot.
    s.g.move(0, tx, ty);
    s.g.frames(1);
    s.g.release(0, tx, ty);
    // Snapped but not landed is the state the caller needs: the part is still flying when the
    // second one is taken.
    ASSERT_TRUE(p.busy);
    ASSERT_FALSE(p.arrived);
}
// Takes the part straight onto its outline: it snaps there and lands on the next frame.
void snap_on_the_spot(Space& s, obj_puzle_part& p) {
    puzzle_slot* sl = own_slot(p);
    ASSERT_NE(sl, nullptr);
    // The outline goes when the part snaps onto it: keep where it was.
    const double tx = sl->x, ty = sl->y;
    s.g.press(0, p.x, p.y);
    s.g.frames(1);
    s.g.move(0, tx, ty);
    s.g.frames(1);
    s.g.release(0, tx, ty);
    ASSERT_TRUE(p.busy);
}
} // namespace

TEST(SpaceTransportPuzzle, TwoPartsInFlightAtOnceLeaveTheRestInConsecutiveCells) {
    // The cell of the part that flies the long way, then the cell of the one that lands first.
    const struct {
        // The pairs cover neighbouring cells in both orders and cells with a gap between them.
        // Only in {0, 1} does the late part come from the cell above the early one.
        int far, near;
    } cases[] = {{1, 0}, {0, 1}, {3, 1}, {2, 0}};
    for (auto c : cases) {
        SCOPED_TRACE("far " + std::to_string(c.far) + ", near " + std::to_string(c.near));
        Space s;
        ASSERT_TRUE(s.boot());
        global.setting.set_number("tutor_puzzle", 1);
        ASSERT_TRUE(s.open(10, "rm_puzzle"));
        // Both pointers are taken before anything moves, since the cell numbers shift once a part
        // leaves the bar.
        obj_puzle_part* far = in_cell(c.far);
        obj_puzle_part* near = in_cell(c.near);
        ASSERT_TRUE(far && near);
        std::vector<int> order;
        for (int i = 0; i < 6; ++i)
            if (i != c.far && i != c.near) order.push_back(in_cell(i)->id);
        snap_from_afar(s, *far);
        snap_on_the_spot(s, *near);
        // The near part has to land while the far one is still flying, or the two placements would
        // simply follow each other.
        ASSERT_TRUE(s.g.run_until([&] { return near->arrived; }, 10));
        EXPECT_FALSE(far->arrived) << "both in flight at once";
        ASSERT_TRUE(s.g.run_until([&] { return far->arrived; }, 60));
        // The bar closes up: the four left fill cells 0 to 3, one each, in their old order.
        ASSERT_TRUE(s.g.run_until(
            [] {
                bool moving = false;
                // Busy parts are left out, so only the movement of the bar itself is waited for.
                with<obj_puzle_part>([&](obj_puzle_part& p) { moving |= !p.busy && p.gliding(); });
                return !moving;
            },
            120));
        std::vector<obj_puzle_part*> rest;
        with<obj_puzle_part>([&](obj_puzle_part& p) {
            if (!p.busy) rest.push_back(&p);
        });
        ASSERT_EQ(rest.size(), 4u);
        // The order in which with<> visits instances is not relied on; sorting by y gives the
        // order seen in the bar.
        std::sort(rest.begin(), rest.end(), [](auto* a, auto* b) { return a->y < b->y; });
        for (int i = 0; i < 4; ++i) {
            // Identity, cell number, resting place and actual place are checked apart, so a part
            // drawn right but numbered wrong still fails. In the case {3, 1} the part from cell 4
            // ends in cell 2, at y 170 + 320 = 490.
            EXPECT_EQ(rest[i]->id, order[i]);
            EXPECT_EQ(rest[i]->pos, i);
            EXPECT_EQ(rest[i]->ystart, 170 + 160 * i);
            EXPECT_EQ(rest[i]->y, 170 + 160 * i);
            EXPECT_EQ(in_cell(i), rest[i]);
        }
        // The top cell's part is the one the hint and the next drag take.
        place_top(s);
        // place_top() picks its part through in_cell(0), so the landing of rest[0] shows that the
        // renumbered bar still hands out the part at its top.
        EXPECT_TRUE(rest[0]->arrived);
    }
}
