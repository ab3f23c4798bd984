#include <gtest/gtest.h>

#include "tests/worlds/island/island_fixture.h"
#include "worlds/island/dock_puzzle/obj_pzl_lift.h"
#include "worlds/island/dock_puzzle/obj_pzl_trans.h"

TEST(DockPuzzle, BuildsTheDockAndAssemblesToTheCraneStage) {
    Island t("", "", {});
    ASSERT_TRUE(t.enter_puzzle());
    auto* c = t.ctrl();
    EXPECT_EQ(c->contour_x, 582);
    EXPECT_NEAR(c->contour_y, 288, 1);
    EXPECT_EQ(t.parts().size(), 4u);
    t.g.frames(30);
    t.g.screenshot("island_puzzle_start.png");
    t.assemble();
    EXPECT_TRUE(t.g.run_until([] { return room == room_id("rm_gm_stock"); }, 900));
    EXPECT_EQ(t.progress("cur_ship_stage"), 1);
}
