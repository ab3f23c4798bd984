// Pictures of the crane stage for a person to look at, written under the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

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
    // The baked cargo shows where the pieces landed, though they no longer draw themselves: each
    // box's colour, told from its neighbours', the barge's and the sea's, which lie within the
    // tolerance of some of them.
    const int barge = 0x303ac0, sea = 0xb07030;
    const std::map<std::string, int> colours = {{"spr_lighthouse_box_1.png", box},
                                                {"spr_lighthouse_box_2.png", 0x306ad0},
                                                {"spr_lighthouse_box_3.png", 0x40b0e0},
                                                {"barge", barge},
                                                {"sea", sea}};
    auto nearest = [&](int c) {
        std::string best;
        int least = 1 << 30;
        for (const auto& [name, want] : colours) {
            int d = 0;
            for (int sh = 0; sh < 24; sh += 8)
                d += std::abs(((c >> sh) & 255) - ((want >> sh) & 255));
            if (d < least) {
                least = d;
                best = name;
            }
        }
        return best;
    };
    for (int i = 0; i < 3; ++i) {
        obj_stock_item* q = t.piece(i);
        EXPECT_FALSE(q->drawn);
        const int c = pixel_at(q->x, q->y + 25); // below its name
        ASSERT_TRUE(colours.count(q->name)) << q->name;
        EXPECT_TRUE(near_colour(c, colours.at(q->name))) << std::hex << c << " cargo " << i;
        EXPECT_EQ(nearest(c), q->name) << std::hex << c << " cargo " << i;
    }
    const double bx = t.piece(0)->x, by = t.piece(0)->y + 25;
    EXPECT_TRUE(near_colour(pixel_at(bx, by), box)) << std::hex << pixel_at(bx, by);
}
