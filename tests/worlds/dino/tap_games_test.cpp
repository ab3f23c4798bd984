// The tap games played from the menu's tile, and pictures of a find in flight and a stone
// breaking for a person to look at.
#include <gtest/gtest.h>

#include "core/saved_maps.h"
#include "engine/runtime/maths.h"
#include "tests/support/screen_shots.h"
#include "tests/worlds/dino/puzzle_fixture.h"
#include "worlds/dino/dig/obj_action_click.h"
#include "worlds/dino/dig/obj_action_click_controll.h"
#include "worlds/dino/scene/obj_stage_anim.h"
#include "worlds/dino/stones/stone_pieces.h"

// Taps whatever stones can be tapped until the cleaning room opens, then reads the stage back from
// the saved game, so both the room change and the save are checked.
TEST(DinoTapGamesFromTheMenu, TheStonesRunIntoTheCleaning) {
    Dino d;
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_stones_break", 1);
    ASSERT_TRUE(d.tap_tile(0, 1));
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_stones_break"), 300));
    ASSERT_TRUE(d.g.run_until(
        [&] {
            if (d.g.current_room_name() == "rm_cleaning_finds") return true;
            // Taps go out on one frame in 20, which leaves the stones time to react in between;
            // broken and locked ones are passed over.
            if (d.g.frame() % 20 == 0)
                with<obj_stone>([&](obj_stone& s) {
                    if (!s.broken && !s.lock) d.g.touch(0, s.x, s.y);
                });
            return false;
        },
        1500));
    EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino_stage"], 2);
}

TEST(DinoTapGamesFromTheMenu, SceneDigAndSceneRunIntoTheSkeletonPuzzle) {
    Dino d;
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_action", 1);
    global.setting.set_number("tutor_action_click", 1);
    ASSERT_TRUE(d.tap_tile(0, 3));
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_action_lvl"), 300));
    // Gathers the centres of the enabled objects' boxes and leaves the touching to the caller,
    // after the walk over the instances has ended. A box from 100 to 180 across gives x = 140.
    const auto finds_places = [] {
        std::vector<std::pair<double, double>> at;
        with<obj_action_click>([&](obj_action_click& b) {
            if (!b.mt_enable) return;
            const BBox box = b.bbox();
            at.emplace_back((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        });
        return at;
    };
    ASSERT_TRUE(d.g.run_until(
        [&] {
            if (d.g.current_room_name() == "rm_dino_puzzle") return true;
            if (d.g.frame() % 15 != 0) return false;
            if (instance_exists<obj_action_click_controll>()) {
                // The return inside the loop makes this one touch per turn: the first place is
                // tapped, and the list is gathered anew 15 frames later, when that object may no
                // longer be enabled. An empty list taps nothing.
                for (auto [x, y] : finds_places()) {
                    d.g.touch(0, x, y);
                    return false;
                }
            } else {
                // While no click controller exists there are no boxes to aim at, so a fixed point
                // near the middle is tapped.
                d.g.touch(0, 512, 287);
            }
            return false;
        },
        4000));
    EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino_stage"], 6);
}

TEST(DinoTapGamesScreens, AFindInFlightAndAStoneBreaking) {
    Dino d(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_action_click", 1);
    global.setting.set_number("tutor_stones_break", 1);
    ASSERT_TRUE(d.open(0, 4, "rm_action_click_lvl"));
    ASSERT_TRUE(
        d.g.run_until([] { return instance_find<obj_action_clic_anim>()->animation() == "idle_1"; }, 200));
    obj_action_click_collectable* find = nullptr;
    with<obj_action_click_collectable>([&](obj_action_click_collectable& f) {
        if (f.numb == 2) find = &f;
    });
    ASSERT_NE(find, nullptr);
    d.g.touch(0, 380, 390);
    // Waits for a moment within the flight: it has begun and the find is above y = 330, y growing
    // downwards. The pixel at the find is then compared with one 80 px below it.
    ASSERT_TRUE(d.g.run_until([&] { return find->flight >= 0 && find->y < 330; }, 300));
    const std::string dig = shot("dino_find_in_flight.png");
    d.g.screenshot(dig);
    ASSERT_TRUE(std::filesystem::exists(dig));
    EXPECT_NE(pixel_at(find->x, find->y), pixel_at(find->x, find->y + 80)) << "the find over the site";

    ASSERT_TRUE(d.open(0, 1, "rm_stones_break"));
    ASSERT_TRUE(
        d.g.run_until([] { return instance_find<obj_stone>() && !instance_find<obj_stone>()->lock; }, 120));
    obj_stone* s = instance_find<obj_stone>();
    // Read before the touch, while the stone is whole; after the break there is nothing left to
    // take this colour from.
    const int whole = pixel_at(s->x, s->y - 50);
    d.g.touch(0, s->x, s->y);
    ASSERT_TRUE(d.g.run_until([&] { return s->broken; }, 200));
    d.g.frames(5);
    const std::string stones = shot("dino_stone_breaking.png");
    d.g.screenshot(stones);
    ASSERT_TRUE(std::filesystem::exists(stones));
    EXPECT_NE(pixel_at(s->x, s->y - 55), whole) << "the broken stone is lower than the whole one";
}
