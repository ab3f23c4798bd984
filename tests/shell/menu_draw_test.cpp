// What the pack tiles show: greyed out, with the download sign until their download runs, then
// the bar filling from the left.
#include <gtest/gtest.h>

#include "engine/gfx/surface.h"
#include "engine/runtime/maths.h"
#include "shell/obj_menu_game_button.h"
#include "tests/shell/shell_fixture.h"

namespace {
struct MenuDraw : ::testing::Test {
    TestGame g{{.draw = true}, later_launch};
    void SetUp() override { ASSERT_TRUE(boot_to_menu(g)); }
    int at(double x, double y) { return surface_getpixel(application_surface, int(x), int(y)); }
    static bool grey(int c) {
        return std::abs(colour_get_red(c) - colour_get_green(c)) < 4 &&
               std::abs(colour_get_green(c) - colour_get_blue(c)) < 4;
    }
    obj_menu_game_button* tile(int ind) {
        obj_menu_game_button* out = nullptr;
        with<obj_menu_game_button>([&](obj_menu_game_button& b) {
            if (b.ind == ind) out = &b;
        });
        return out;
    }
};
} // namespace

TEST_F(MenuDraw, PackTilesAreGreyAndShowTheirDownload) {
    auto& packs = g.platform().packs();
    g.frames(1);
    auto* space = tile(5);
    auto* dino = tile(8);
    auto* train = tile(0);
    // A corner of each tile, away from the labels and signs.
    EXPECT_TRUE(grey(at(space->x - 85, space->y + 70)));
    EXPECT_FALSE(grey(at(train->x - 85, train->y + 70)));
    const int sign = at(space->x, space->y); // the download sign while nothing runs for it

    ASSERT_TRUE(g.run_until([&] { return packs.running() == "games/dino"; }, 120));
    packs.progress("games/dino", 50, 100);
    g.frames(2);
    const int fill = at(dino->x - 41 + 30, dino->y - 17 + 3), empty = at(dino->x - 41 + 60, dino->y - 17 + 3);
    EXPECT_NE(fill, empty) << "half the bar is filled";
    EXPECT_EQ(at(dino->x - 41 + 10, dino->y - 17 + 3), fill);
    EXPECT_EQ(at(space->x, space->y), sign) << "the other pack still shows its sign";
    packs.progress("games/dino", 100, 100);
    g.frames(2);
    EXPECT_EQ(at(dino->x - 41 + 60, dino->y - 17 + 3), fill) << "full at the end";
}
