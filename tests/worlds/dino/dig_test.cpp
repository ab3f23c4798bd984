// The dig level: blocks and the finds under them, the arc flight, hints over the lowest block,
// the tutorial's own tap, the finale and blocks whose skeleton cannot crumble.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/saved_maps.h"
#include "engine/motion/path.h"
#include "engine/skeleton/skeleton_instance.h"
#include "tests/worlds/dino/puzzle_fixture.h"
#include "worlds/dino/dig/obj_action_click.h"
#include "worlds/dino/dig/obj_action_click_controll.h"
#include "worlds/dino/scene/action_tap_help.h"

namespace {
const std::string dig_room = "rm_action_click_lvl";

obj_action_click* block(int n) {
    obj_action_click* found = nullptr;
    with<obj_action_click>([&](obj_action_click& b) {
        if (b.numb == n) found = &b;
    });
    return found;
}
obj_action_clic_anim* site() { return instance_find<obj_action_clic_anim>(); }
obj_action_click_controll* dig() { return instance_find<obj_action_click_controll>(); }

struct Dig : Dino {
    using Dino::Dino;
    bool start(int dino, bool tutorial = false) {
        if (!boot()) return false;
        if (!tutorial) global.setting.set_number("tutor_action_click", 1);
        if (!open(dino, 4, dig_room)) return false;
        // The intro ends and the blocks take touches.
        return tutorial || g.run_until([] { return site() && site()->animation() == "idle_1"; }, 200);
    }
    bool tap(int n) {
        auto* b = block(n);
        if (!b) return false;
        const BBox box = b->bbox();
        g.touch(0, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
        return true;
    }
};
} // namespace

TEST(DigLevel, TrexFindsFlyOnTheirArcsAndTheLevelEndsAfterTheLastLanding) {
    Dig d;
    ASSERT_TRUE(d.start(0));
    ASSERT_EQ(instance_number<obj_action_click>(), 6);
    // The landing row in table order.
    std::vector<obj_action_click_collectable*> finds;
    with<obj_action_click_collectable>([&](obj_action_click_collectable& f) { finds.push_back(&f); });
    ASSERT_EQ(finds.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(finds[i]->end_x, 206 + 50 * i);
        EXPECT_EQ(finds[i]->end_y, 295);
    }
    // Blocks 3 and 5 dig, count nothing.
    ASSERT_TRUE(d.tap(3));
    d.g.frames(1);
    EXPECT_EQ(site()->animation(), "action_2");
    EXPECT_EQ(dig()->click_cnt, 0);
    EXPECT_TRUE(block(3)->tapped);
    ASSERT_TRUE(d.tap(3)) << "still crumbling";
    d.g.frames(1);
    EXPECT_EQ(puzzle_sent(d, dig_room, "4_tap_action_2"), 0) << "a crumbling block takes no second tap";
    ASSERT_TRUE(d.tap(5));
    d.g.frames(1);
    EXPECT_EQ(dig()->click_cnt, 0);
    // Block 1: find 1 waits for its block, then flies with c 1.5.
    ASSERT_TRUE(d.tap(1));
    d.g.frames(2);
    EXPECT_EQ(dig()->click_cnt, 0) << "counted once it has landed";
    EXPECT_EQ(finds[0]->flight, -1) << "waits while its block crumbles";
    ASSERT_TRUE(d.g.run_until([&] { return finds[0]->flight >= 0; }, 300));
    const int p1 = finds[0]->flight;
    EXPECT_EQ(path_get_point_y(p1, 3), (500 + 295) / 2.0 - 150) << "c 1.5 lifts 150 px at mid-way";
    const double speeds[7] = {0.8, 0.8, 0.44, 0.44, 0.7, 0.9, 1};
    for (int k = 0; k < 7; ++k)
        EXPECT_NEAR(path_get_point_speed(p1, k), speeds[k] * 100, 1e-9) << k;
    EXPECT_NEAR(finds[0]->path_speed, 36, 1e-9) << "24 c";
    ASSERT_TRUE(d.tap(2));
    ASSERT_TRUE(d.tap(4));
    ASSERT_TRUE(d.g.run_until([&] { return finds[1]->y == 295 && finds[2]->y == 295; }, 400)) << "landed";
    d.g.frames(2);
    EXPECT_FALSE(dig()->fin_mg) << "block 6 still hides one";
    ASSERT_TRUE(d.tap(6));
    ASSERT_TRUE(d.g.run_until([&] { return finds[3]->flight >= 0; }, 300));
    // Find 4 from (846, 512): c 1.49, 149 px over the straight way at mid-way.
    const int p4 = finds[3]->flight;
    EXPECT_NEAR(path_get_point_y(p4, 3), (512 + 295) / 2.0 - 149, 1e-9);
    EXPECT_NEAR(finds[3]->path_speed, 24 * 1.49, 1e-9);
    EXPECT_EQ(dig()->click_cnt, 3) << "three have landed";
    EXPECT_FALSE(dig()->fin_mg) << "not before the last landing";
    ASSERT_TRUE(d.g.run_until([] { return dig()->fin_mg; }, 300));
    for (auto* f : finds) {
        EXPECT_EQ(f->x, f->end_x);
        EXPECT_EQ(f->y, 295);
    }
    EXPECT_EQ(site()->animation(), "action_3");
    EXPECT_EQ(puzzle_sent(d, dig_room, "103_exit_success"), 0) << "only after the finale";
    ASSERT_TRUE(d.g.run_until([&] { return puzzle_sent(d, dig_room, "103_exit_success") == 1; }, 200));
    EXPECT_EQ(read_json(d.g.save("setting.json"))["tutor_action_click"], 1);
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_action_lvl"), 200));
    EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino_stage"], 5);
}

TEST(DigLevel, TricEndsAfterBlocksTwoAndFiveAndMasiakWaitsForItsHiddenFinds) {
    {
        Dig d;
        ASSERT_TRUE(d.start(1));
        ASSERT_TRUE(d.tap(2));
        d.g.frames(30); // the first find's end check finds one of two
        EXPECT_FALSE(dig()->fin_mg);
        ASSERT_TRUE(d.g.run_until([] { return block(5)->mt_enable; }, 300));
        // The press comes in the begin step, before the alarms of its own frame count down.
        const long long pressed = d.g.frame();
        ASSERT_TRUE(d.tap(5));
        ASSERT_TRUE(d.g.run_until([] { return dig()->fin_mg; }, 60));
        EXPECT_EQ(d.g.frame() - pressed, 25) << "the end check 25 frames after the second";
    }
    {
        Dig d;
        ASSERT_TRUE(d.start(2));
        ASSERT_TRUE(d.tap(2));
        d.g.frames(60);
        EXPECT_FALSE(dig()->fin_mg);
        for (int n : {3, 4}) {
            ASSERT_TRUE(d.g.run_until([n] { return block(n) && block(n)->mt_enable; }, 300));
            ASSERT_TRUE(d.tap(n));
        }
        d.g.frames(60);
        EXPECT_FALSE(dig()->fin_mg) << "block 5 still hides one";
        ASSERT_TRUE(d.g.run_until([] { return block(5) && block(5)->mt_enable; }, 300));
        ASSERT_TRUE(d.tap(5));
        ASSERT_TRUE(d.g.run_until([] { return dig()->fin_mg; }, 60));
    }
}

TEST(DigLevel, TheTutorialIconTapsBlockOneAndHintsTiltNearTheBottom) {
    Dig d;
    ASSERT_TRUE(d.start(0, true));
    EXPECT_TRUE(dig()->active);
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<action_tap_help>(); }, 300));
    auto* icon = instance_find<action_tap_help>();
    EXPECT_EQ(icon->idd, block(1)->id);
    EXPECT_EQ(icon->mode, 1);
    // Block 1 lies over (160, 500): the icon's y is kept 90 px above the bottom and it is tilted.
    EXPECT_EQ(icon->y, global.view_y2 - 90);
    EXPECT_EQ(icon->image_angle, 25);
    const int b1 = block(1)->id;
    ASSERT_TRUE(d.g.run_until([&] { return !instance_exists<action_tap_help>(); }, 80));
    d.g.frames(1);
    EXPECT_FALSE(dig()->active);
    auto* first = instance_get_as<obj_action_click>(b1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->tapped) << "the icon tapped block 1";
    EXPECT_TRUE(d.g.platform().analytics().sent(
        "other", {{dig_room, {{"2_first_tap", {{"before_hint", std::to_string(global.run_count)}}}}}}));
    // A hint outside the tutorial stands over the lowest untapped block, here block 2 (upright).
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<action_tap_help>(); }, 800));
    icon = instance_find<action_tap_help>();
    EXPECT_EQ(icon->idd, block(2)->id);
    EXPECT_EQ(icon->mode, 0);
    EXPECT_EQ(icon->image_angle, 0);
}

TEST(DigLevel, BlocksWhoseSkeletonCannotCrumbleStillGoAndCount) {
    const auto packs =
        std::filesystem::temp_directory_path() / ("dino_broken_blocks_" + std::to_string(::getpid()));
    std::filesystem::create_directories(packs / "games/dino/action_lvl/tric");
    for (int n = 1; n <= 6; ++n)
        std::ofstream(packs /
                      ("games/dino/action_lvl/tric/tric_stage_8_click_" + std::to_string(n) + ".json"))
            << "{ broken";
    std::ofstream(packs / "games/dino/action_lvl/tric/tric_stage_3.json") << "{ broken";
    {
        Dig d;
        ASSERT_TRUE(d.boot());
        packs_area_set(packs.string());
        global.setting.set_number("tutor_action_click", 1);
        ASSERT_TRUE(d.open(1, 4, dig_room));
        // The broken intro counts as ended: the blocks take touches (the stand-in picture gives
        // them a box); here the tap icon's own tap stands in for the child's.
        d.g.frames(3);
        for (int n : {2, 5}) {
            ASSERT_TRUE(block(n)->mt_enable) << n;
            dig()->tap_help_tap(block(n)->id);
            d.g.frames(2);
            EXPECT_FALSE(block(n)) << "gone on the next frame";
        }
        ASSERT_TRUE(d.g.run_until_room(room_id("rm_action_lvl"), 300)) << "the stage still ends";
    }
    std::filesystem::remove_all(packs);
}

TEST(DigLevel, TrexTappedQuicklyAllBlocksBeforeTheFirstLandingEndsAfterTheLastFindLands) {
    Dig d;
    ASSERT_TRUE(d.start(0));
    std::vector<obj_action_click_collectable*> finds;
    with<obj_action_click_collectable>([&](obj_action_click_collectable& f) { finds.push_back(&f); });
    ASSERT_EQ(finds.size(), 4u);
    std::vector<int> ids;
    for (auto* f : finds)
        ids.push_back(f->id);
    // The empty blocks first, then the four over the finds, a few frames apart.
    for (int n : {3, 5, 1, 2, 4, 6}) {
        ASSERT_TRUE(block(n) && block(n)->mt_enable) << n;
        ASSERT_TRUE(d.tap(n));
        d.g.frames(4);
    }
    EXPECT_EQ(puzzle_sent(d, dig_room, "4_tap_action_6"), 1) << "all six tapped";
    for (auto* f : finds)
        EXPECT_NE(f->y, 295) << "no find has landed yet";
    EXPECT_EQ(dig()->click_cnt, 0) << "a flying find counts once it has landed";

    // Each frame until the finale: it starts one frame after the last landing, never earlier.
    long long last_landing = -1;
    std::vector<bool> landed(finds.size(), false);
    while (!dig()->fin_mg && d.g.frame() < 2000) {
        d.g.frames(1);
        for (size_t i = 0; i < finds.size(); ++i)
            if (!landed[i] && finds[i]->flight < 0 && finds[i]->y == 295) {
                landed[i] = true;
                last_landing = d.g.frame();
            }
        if (!dig()->fin_mg) continue;
        for (size_t i = 0; i < finds.size(); ++i) {
            EXPECT_TRUE(landed[i]) << "find " << i << " still on its way at the finale";
            EXPECT_EQ(finds[i]->x, finds[i]->end_x) << i;
        }
    }
    ASSERT_TRUE(dig()->fin_mg);
    EXPECT_EQ(dig()->click_cnt, 4);
    EXPECT_EQ(d.g.frame() - last_landing, 1) << "the end check one frame after the last landing";
    EXPECT_EQ(instance_number<obj_action_click>(), 0) << "every block crumbled before the finale";
    EXPECT_EQ(site()->animation(), "action_3");
    // The finale plays out with the four finds in their row; then the next stage.
    const int here = room;
    while (room == here && d.g.frame() < 3000) {
        for (size_t i = 0; i < finds.size(); ++i) {
            auto* f = instance_get_as<obj_action_click_collectable>(ids[i]);
            ASSERT_TRUE(f && f->y == 295) << i;
        }
        d.g.frames(1);
    }
    EXPECT_EQ(puzzle_sent(d, dig_room, "103_exit_success"), 1);
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_action_lvl"), 200));
    EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino_stage"], 5);
}

// A block whose file is missing shows the loaders' stand-in, which the child taps like the block:
// it goes, its find comes out and the level ends.
TEST(DigLevel, ABlockWhoseFileIsMissingIsTappedAndItsFindCounts) {
    for (int missing : {1, 6}) {
        SCOPED_TRACE(missing);
        const std::string file = "games/dino/action_lvl/trex/trex_stage_3_click_" + std::to_string(missing) + ".json";
        PackWithout p{"packs/" + file};
        Dig d({.draw = false}, &p);
        ASSERT_TRUE(d.start(0));
        EXPECT_TRUE(d.g.debug_has(file));
        ASSERT_EQ(instance_number<obj_action_click>(), 6);
        ASSERT_TRUE(d.tap(missing));
        d.g.frames(2);
        EXPECT_FALSE(block(missing)) << "crumbled at once";
        for (int n = 1; n <= 6; ++n) {
            if (!block(n)) continue;
            ASSERT_TRUE(d.tap(n));
            d.g.frames(1);
            EXPECT_TRUE(!block(n) || block(n)->tapped) << n;
        }
        ASSERT_TRUE(d.g.run_until_room(room_id("rm_action_lvl"), 600)) << dig()->click_cnt << " finds";
    }
}
