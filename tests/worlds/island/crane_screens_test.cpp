// Pictures of the crane stage for a person to look at, written under the build folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/skeleton/skeleton_instance.h"
#include "tests/support/screen_shots.h"
#include "tests/worlds/island/crane_fixture.h"

TEST(CraneScreens, APieceOnTheHookAndTheBargeSailingOut) {
    // Half size keeps the drawn frames cheap; the pixels are read at room positions.
    Crane t(0, {.window_w = 512, .window_h = 288, .draw = true});
    ASSERT_TRUE(t.enter());
    ASSERT_TRUE(t.arm_at_home());
    obj_stock_item* p = t.piece(0);
    t.hold_arm_over_to(p->x, p->y - 100);
    t.hold_arm_to(600, 300, 10);
    t.g.frames(30);
    ASSERT_EQ(t.arm()->item_in_zahvat, p->id);
    const std::string hook = shot("island_crane_piece_on_hook.png");
    t.g.screenshot(hook);
    EXPECT_TRUE(std::filesystem::exists(hook));
    const int box = 0x3050c0; // spr_lighthouse_box_1's stand-in colour
    EXPECT_TRUE(near_colour(pixel_at(p->x, p->y + 10), box)) << std::hex << pixel_at(p->x, p->y + 10);
    EXPECT_TRUE(near_colour(pixel_at(t.arm()->x, t.arm()->y + 30), 0x20a0d0)) << "the hook";
    t.g.release(0, t.arm()->x, t.arm()->y);
    ASSERT_TRUE(t.g.run_until([&] { return p->landed; }, 200));
    ASSERT_TRUE(t.place(1));
    ASSERT_TRUE(t.place(2));
    t.g.frames(40);
    ASSERT_EQ(t.boat()->skeleton()->animation(), "stock_out");
    const std::string out = shot("island_crane_sailing_out.png");
    t.g.screenshot(out);
    EXPECT_TRUE(std::filesystem::exists(out));
    // The baked cargo shows where the pieces landed, though they no longer draw themselves.
    const int barge = 0x303ac0, sea = 0xb07030;
    for (int i = 0; i < 3; ++i) {
        obj_stock_item* q = t.piece(i);
        EXPECT_FALSE(q->drawn);
        const int c = pixel_at(q->x, q->y + 25); // below its name
        EXPECT_FALSE(near_colour(c, barge) || near_colour(c, sea)) << std::hex << c << " cargo " << i;
    }
    const double bx = t.piece(0)->x, by = t.piece(0)->y + 25;
    EXPECT_TRUE(near_colour(pixel_at(bx, by), box)) << std::hex << pixel_at(bx, by);
}
