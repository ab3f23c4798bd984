// The stone breaking: the deal, taps and the pickaxe, fossils' flights, hints, the end and
// skeletons that cannot play their animations.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/saved_maps.h"
#include "engine/motion/path.h"
#include "engine/skeleton/skeleton_instance.h"
#include "tests/worlds/dino/puzzle_fixture.h"
#include "worlds/dino/scene/action_tap_help.h"
#include "worlds/dino/stones/obj_stones_break_controll.h"
#include "worlds/dino/stones/stone_pieces.h"

namespace {
// Room name, event key and the loops' test that the stage is still running.
const std::string stones_room = "rm_stones_break";

// Stones are numbered 1 to 5. Null when no such stone exists, as after the room has been left, so
// callers that poll across the end must check it.
obj_stone* stone(int n) {
    obj_stone* found = nullptr;
    with<obj_stone>([&](obj_stone& s) {
        if (s.stn_numb == n) found = &s;
    });
    return found;
}
obj_stones_break_controll* ctrl() { return instance_find<obj_stones_break_controll>(); }

// Opens the stone stage, which is stage 1 of each dinosaur. Unless a test asks for the tutorial,
// it is marked as done after boot and before the room opens, so that the controller does not start
// active.
struct Stones : Dino {
    bool start(int dino, bool tutorial = false) {
        if (!boot()) return false;
        if (!tutorial) global.setting.set_number("tutor_stones_break", 1);
        return open(dino, 1, stones_room);
    }
};
} // namespace

// Breaks the stones in order and follows each fossil from stone to paleontologist. One stone is
// worked on at a time, and the third fossil, not the fifth stone, ends the stage.
TEST(StoneBreaking, StonesBreakUnderThePickaxeAndFossilsArcToThePaleontologist) {
    Stones d;
    ASSERT_TRUE(d.start(0));
    // A copy, so sorting it leaves the controller's own deal alone. Sorted, it must hold two empty
    // stones and the fossils 1, 2 and 3 once each, whatever their order.
    auto deal = ctrl()->l_item_drop;
    std::sort(deal.begin(), deal.end());
    EXPECT_EQ(deal, (std::vector<int>{0, 0, 1, 2, 3}));
    // Dealt again with fossils under stones 1 and 3, whose flights are checked by name below.
    ctrl()->l_item_drop = {2, 0, 1, 0, 3};
    // Each stone keeps its own drop next to the controller's list, so both are set; stone n takes
    // entry n - 1.
    for (int n = 1; n <= 5; ++n)
        stone(n)->drop = ctrl()->l_item_drop[n - 1];
    bool flew_1 = false, flew_3 = false;
    auto* pal = instance_find<obj_paleontologist>();
    EXPECT_EQ(pal->kind, "boy");
    EXPECT_EQ(pal->y, 504);
    EXPECT_EQ(stone(3)->x, 850);
    EXPECT_EQ(stone(3)->y, 210);
    // Locked until the paleontologist's start has ended.
    d.g.touch(0, stone(1)->x, stone(1)->y);
    d.g.frames(1);
    EXPECT_FALSE(instance_exists<obj_pickaxe>());
    ASSERT_TRUE(d.g.run_until([] { return !stone(1)->lock; }, 120));
    int arrived = 0;
    for (int n = 1; n <= 5 && d.g.current_room_name() == stones_room; ++n) {
        SCOPED_TRACE(n);
        auto* s = stone(n);
        // Read before the tap, because breaking the stone sets its drop back to 0.
        const int fossil = s->drop;
        const double sx = s->x;
        d.g.touch(0, s->x, s->y);
        d.g.frames(1);
        ASSERT_TRUE(instance_exists<obj_pickaxe>());
        // Numbered from 0: the first stone tapped is reported as 4_tap_action_0.
        EXPECT_EQ(puzzle_sent(d, stones_room, "4_tap_action_" + std::to_string(n - 1)), 1);
        // Stone 5 has no next stone to try.
        if (n < 5) {
            // Another stone takes no tap while the pickaxe works.
            d.g.touch(0, stone(n + 1)->x, stone(n + 1)->y);
            d.g.frames(1);
            EXPECT_EQ(puzzle_sent(d, stones_room, "4_tap_action_" + std::to_string(n)), 0);
        }
        ASSERT_TRUE(d.g.run_until([&] { return s->broken; }, 200));
        EXPECT_EQ(s->drop, 0);
        if (fossil == 0) {
            EXPECT_FALSE(instance_exists<obj_drop>()) << "an empty stone";
            // The next tap would be ignored while the pickaxe is still there.
            ASSERT_TRUE(d.g.run_until([] { return !instance_exists<obj_pickaxe>(); }, 100));
            continue;
        }
        auto* f = instance_find<obj_drop>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->image_xscale, 0.5);
        EXPECT_EQ(f->sprite_index, named_sprite("spr_fossil_" + std::to_string(fossil)));
        // flight is negative until the fossil has a path; the limit of 80 frames leaves some room
        // beyond the one second wait.
        ASSERT_TRUE(d.g.run_until([&] { return f->flight >= 0; }, 80)) << "a second on the stone";
        const double dx = sx - 90;
        // Longer flights are faster. Stone 3 at x 850 gives dx 760, outside the range, so c is 1.5
        // and the speed 36. For stone 1 dx is 190, so c is 1.19 and the speed 28.56.
        const double c = dx > 100 && dx < 510 ? 1 + dx / 1000 : 1.5;
        EXPECT_NEAR(f->path_speed, 24 * c, 1e-9);
        if (n == 3) {
            EXPECT_NEAR(f->path_speed, 36, 1e-9) << "stone 3: c 1.5";
            flew_3 = true;
        } else if (n == 1) {
            EXPECT_NEAR(f->path_speed, 24 * 1.19, 1e-9) << "stone 1: c 1.19";
            flew_1 = true;
        }
        // The path leads to x 90, the point dx is measured from, and to y 454, which is 50 above
        // the paleontologist's 504.
        EXPECT_EQ(path_get_point_x(f->flight, 6), 90);
        EXPECT_EQ(path_get_point_y(f->flight, 6), 454);
        ++arrived;
        // With this deal the third fossil comes from stone 5. The stage is about to end, so its
        // landing is not awaited here.
        if (arrived == 3) break;
        ASSERT_TRUE(d.g.run_until([] { return !instance_exists<obj_drop>(); }, 200));
    }
    ASSERT_EQ(arrived, 3);
    EXPECT_TRUE(flew_1 && flew_3);
    ASSERT_TRUE(d.g.run_until([&] { return puzzle_sent(d, stones_room, "103_exit_success") == 1; }, 200));
    EXPECT_EQ(instance_find<obj_paleontologist>()->skeleton()->animation(), "paleontol_boy_end");
    EXPECT_TRUE(d.g.platform().analytics().sent(
        "other", {{stones_room, {{"2_first_tap", {{"before_hint", std::to_string(global.run_count)}}}}}}));
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_cleaning_finds"), 200));
    // Stage 1 is finished, so 2 is saved.
    EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino_stage"], 2);
    EXPECT_FALSE(read_json(d.g.save("setting.json")).contains("tutor_stones_break"))
        << "already 1: not written";
}

// Checks the other layout and paleontologist, then leaves the stage alone until a hint icon
// appears.
TEST(StoneBreaking, MasiakHasTheGirlAndHintsStandOverTheHighestFossilStone) {
    Stones d;
    ASSERT_TRUE(d.start(2));
    auto* pal = instance_find<obj_paleontologist>();
    EXPECT_EQ(pal->kind, "girl");
    EXPECT_EQ(pal->y, 386);
    EXPECT_EQ(stone(1)->x, 569);
    EXPECT_EQ(stone(5)->y, 260);
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<action_tap_help>(); }, 900));
    // Highest means the largest stone number, not the position on screen: later stones overwrite
    // earlier ones. With fossils in 1, 2 and 4 the icon belongs to stone 4.
    int highest = 0;
    for (int n = 1; n <= 5; ++n)
        if (stone(n)->drop > 0) highest = n;
    auto* icon = instance_find<action_tap_help>();
    // The icon is tied to its stone by instance id, not only by standing at the same place.
    EXPECT_EQ(icon->idd, stone(highest)->id);
    EXPECT_EQ(icon->x, stone(highest)->x);
    EXPECT_EQ(icon->mode, 0);
    EXPECT_EQ(global.before_after_hint, "after_hint");
    // The first tap after a hint was due reports it; the tutorial's flag is written at the end.
    d.g.touch(0, stone(1)->x, stone(1)->y);
    d.g.frames(1);
    EXPECT_TRUE(d.g.platform().analytics().sent(
        "other", {{stones_room, {{"2_first_tap", {{"after_hint", std::to_string(global.run_count)}}}}}}));
}

// The tutorial's icon breaks the first stone itself; the test then breaks the rest until three
// fossils have been collected.
TEST(StoneBreaking, APendingTutorialTapsAFossilStoneAndWritesItsFlagAtTheEnd) {
    Stones d;
    ASSERT_TRUE(d.start(1, true));
    EXPECT_TRUE(ctrl()->active);
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<action_tap_help>(); }, 600));
    auto* icon = instance_find<action_tap_help>();
    EXPECT_EQ(icon->mode, 1);
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_pickaxe>(); }, 80))
        << "the icon taps its stone";
    EXPECT_FALSE(ctrl()->active);
    // The icon has already chosen some fossil stone, so the loop goes through all five and skips
    // those that are broken.
    for (int n = 1; n <= 5 && d.g.current_room_name() == stones_room; ++n) {
        ASSERT_TRUE(d.g.run_until(
            [] {
                // A missing controller also ends the wait, since the room may change while the
                // last fossil is on its way.
                return !instance_exists<obj_stones_break_controll>() ||
                       (!instance_exists<obj_pickaxe>() && !instance_exists<obj_drop>());
            },
            300));
        // The room is checked first because ctrl() is null once the stage has been left.
        if (d.g.current_room_name() != stones_room || ctrl()->cnt == 3) break;
        if (!stone(n)->broken) d.g.touch(0, stone(n)->x, stone(n)->y);
        // Gives the tap time to create the pickaxe; without it the next wait could find neither
        // pickaxe nor fossil and pass at once.
        d.g.frames(2);
    }
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_cleaning_finds"), 400));
    EXPECT_EQ(read_json(d.g.save("setting.json"))["tutor_stones_break"], 1);
}

// An animation that cannot play also never reports its end, so steps that wait for one must go on
// without it. The test plays the whole stage with unreadable skeleton files.
TEST(StoneBreaking, SkeletonsWithoutTheirAnimationsNeverLockTheStage) {
    const auto packs =
        std::filesystem::temp_directory_path() / ("dino_broken_stones_" + std::to_string(::getpid()));
    std::filesystem::create_directories(packs / "games/dino/game_stones_break");
    std::filesystem::create_directories(packs / "games/dino/action_lvl/tric");
    std::ofstream(packs / "games/dino/game_stones_break/kamni.json") << "{ broken";
    std::ofstream(packs / "games/dino/action_lvl/tric/tric_stage_1.json") << "{ broken";
    {
        Stones d;
        ASSERT_TRUE(d.boot());
        packs_area_set(packs.string());
        global.setting.set_number("tutor_stones_break", 1);
        ASSERT_TRUE(d.open(0, 1, stones_room));
        // Only 5 frames are allowed, against 120 with a working skeleton, so the unlocking cannot
        // come from a played start.
        ASSERT_TRUE(d.g.run_until([] { return !stone(1)->lock; }, 5)) << "the start counts as ended";
        for (int n = 1; n <= 5 && d.g.current_room_name() == stones_room; ++n) {
            ASSERT_TRUE(d.g.run_until(
                [] { return !instance_exists<obj_pickaxe>() && !instance_exists<obj_drop>(); }, 300));
            if (d.g.current_room_name() != stones_room) break;
            // Taps by instance id straight through the controller, without a touch on the screen.
            ctrl()->tap_help_tap(stone(n)->id); // the stones' pictures come from the main pack
            // A stone that no longer exists counts as done, because the stage may end and remove
            // it. The limit of 10 frames shows that breaking does not wait for a pickaxe
            // animation.
            ASSERT_TRUE(d.g.run_until([n] { return !stone(n) || stone(n)->broken; }, 10)) << n;
        }
        ASSERT_TRUE(d.g.run_until_room(room_id("rm_cleaning_finds"), 400)) << "the stage still ends";
    }
    std::filesystem::remove_all(packs);
}
