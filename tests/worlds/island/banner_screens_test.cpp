// The banner's keep-out and check, and pictures of the dock for a person to look at, written
// under the build folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/surface.h"
#include "services/banner_keepout.h"
#include "services/mediation_child.h"
#include "tests/support/screen_shots.h"
#include "tests/worlds/island/island_fixture.h"
#include "worlds/island/dock_puzzle/obj_pzl_trans.h"

namespace {
const char* const done_tutorial = R"("tutor_puzzle":1)";

// The menu with a loaded banner, then the puzzle; the ad controller's banner size set first.
bool enter_with_banner(Island& t, double bw = 0, double bh = 0) {
    if (!t.to_menu()) return false;
    t.g.run_until([&] { return t.g.platform().ads().count("banner_add") > 0; }, 400);
    t.g.platform().ads().answer_banner_load(true);
    t.g.frames(12);
    if (bw > 0) {
        mediation_get()->b_width = bw;
        mediation_get()->b_height = bh;
    }
    return t.ship_tile() && t.g.run_until([&] { return t.ctrl() != nullptr; }, 60);
}

// Holds the first bar part with its top left in the banner corner; the finger stays down.
obj_pzl_el* hold_in_corner(Island& t) {
    t.g.frames(20);
    obj_pzl_el* p = nullptr;
    for (auto* e : t.parts())
        if (!p || e->bar_y < p->bar_y) p = e;
    t.g.drag(0, p->x, p->y, global.view_x + 140, global.view_y + 30, 10, false);
    t.g.frames(2);
    return p;
}

} // namespace

TEST(DockPuzzleBanner, AHeldPartStaysBelowTheBannerOnDisplay) {
    Island t("", done_tutorial);
    ASSERT_TRUE(enter_with_banner(t));
    ASSERT_TRUE(t.g.run_until([&] { return t.g.platform().ads().banner_on_display(); }, 80));
    ASSERT_TRUE(can_banner_create());
    obj_pzl_el* p = hold_in_corner(t);
    ASSERT_TRUE(p->held);
    EXPECT_NEAR(p->bbox().top, global.view_y + get_banner_size()[1] + 10, 1.5);
    EXPECT_FALSE(t.g.debug_has("Auto check banner set FALSE!"));
}

TEST(DockPuzzleBanner, OutlinesUnderTheBannerHideItAndStopThePushForLaterVisits) {
    Island t("", done_tutorial);
    // A banner large enough to cover the first barge's outlines.
    ASSERT_TRUE(enter_with_banner(t, 800, 300));
    EXPECT_TRUE(t.g.debug_has("Auto check banner set FALSE!"));
    EXPECT_EQ(t.progress("puzzle_disable_banner_0_0"), 0);
    t.g.frames(60);
    EXPECT_FALSE(t.g.platform().ads().banner_on_display()) << "the room's banner placement is called off";
    obj_pzl_el* p = hold_in_corner(t);
    EXPECT_LT(p->bbox().top, global.view_y + 50) << "not pushed in this visit";
    t.g.release(0, p->x, p->y);

    room_goto(room_id("rm_menu"));
    t.g.frames(5);
    mediation_get()->b_width = 320;
    mediation_get()->b_height = 50;
    ASSERT_TRUE(t.ship_tile());
    ASSERT_TRUE(t.g.run_until([&] { return t.ctrl() != nullptr; }, 60));
    p = hold_in_corner(t);
    ASSERT_TRUE(p->held);
    EXPECT_LT(p->bbox().top, global.view_y + 50) << "nor in a later one";
}

TEST(DockPuzzleScreens, AssemblingAndTheLiftGoingDown) {
    Island t("", done_tutorial, {.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(t.enter_puzzle());
    t.g.frames(30);
    const int contour = 0x483830, barge = 0x303ac0, part = 0x303ac0;
    // The stand-in pose's lower right, clear of the outlines: the contour before, the barge after.
    const double px = 582 + 180, py = 288 + 20;
    auto [sx, sy] = t.slot_of(3);
    t.drag_part_to(3, sx, sy);
    ASSERT_TRUE(t.g.run_until([&] { return t.ctrl()->placed == 1; }, 60));
    t.g.frames(20);
    const std::string assembling = shot("island_puzzle_assembling.png");
    t.g.screenshot(assembling);
    EXPECT_TRUE(std::filesystem::exists(assembling));
    EXPECT_TRUE(near_colour(pixel_at(sx - 55, sy - 35), part)) << std::hex << pixel_at(sx - 55, sy - 35);
    EXPECT_TRUE(near_colour(pixel_at(px, py), contour)) << std::hex << pixel_at(px, py);
    EXPECT_FALSE(near_colour(pixel_at(20, 300), contour)) << "the bar darkens the left edge";

    t.assemble();
    ASSERT_TRUE(
        t.g.run_until([] { return instance_find<obj_pzl_trans>()->animation() == "dock_liftdown_1"; }, 60));
    t.g.frames(30);
    const std::string lift = shot("island_puzzle_liftdown.png");
    t.g.screenshot(lift);
    EXPECT_TRUE(std::filesystem::exists(lift));
    EXPECT_TRUE(near_colour(pixel_at(px, py), barge)) << std::hex << pixel_at(px, py);
}
