// The welding room with a file of the pack missing, as after a cut-off download: the child still
// welds, grinds and paints, and the level ends as it does with the whole pack.
#include <gtest/gtest.h>

#include "tests/trains/welding/welding_fixture.h"

TEST(WeldingMissingFiles, WithoutTheCarThePlayStillEndsOnlyAfterThePaint) {
    PackWithout pack{"games/trains/welding/animations/g10_blue_freight_car_garage.json"};
    Welding w(false, {.draw = true}, &pack);
    ASSERT_TRUE(w.enter("g10_blue_freight_car", 0));
    EXPECT_TRUE(w.g.debug_has("games/trains/welding/animations/g10_blue_freight_car_garage.json"));
    w.g.frames(90);
    ASSERT_EQ(room, room_id("rm_game_welding")) << "the level ended before the child welded";
    EXPECT_FALSE(w.g.debug_has("svarka lvl end"));

    ASSERT_TRUE(w.weld());
    ASSERT_TRUE(w.grind());
    obj_w_pulver* p = w.sprayer();
    ASSERT_TRUE(w.g.run_until([&] { return p->x == global.view_x2 - 100; }, 120));
    w.g.frames(2);
    obj_w_bulb* right = nullptr;
    with<obj_w_bulb>([&](obj_w_bulb& b) {
        if (b.my_color == p->true_color) right = &b;
    });
    ASSERT_TRUE(right);
    w.g.drag(0, right->x, right->y, p->slot_x(), p->slot_y() + 80, 20);
    ASSERT_TRUE(w.g.run_until([&] { return w.dm()->repair_stage == "pulver"; }, 180));
    EXPECT_FALSE(w.g.debug_has("svarka lvl end")) << "ended before the spray pass";
    ASSERT_TRUE(w.g.run_until([&] { return p->painted; }, 400));
    ASSERT_TRUE(w.g.run_until([] { return room == room_id("rm_gm_building"); }, 600));
    EXPECT_TRUE(w.g.debug_has("svarka lvl end"));
}
