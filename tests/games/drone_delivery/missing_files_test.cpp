// A cut-off download: the round plays on without the files its pictures come from.
#include <gtest/gtest.h>

#include "tests/games/drone_delivery/delivery_fixture.h"

// Without the office's picture a route drawn to where the office stands is still taken, the drones
// hand in their parcels and the next round comes.
TEST(DeliveryMissingFiles, WithoutTheOfficesPictureRoutesEndAtItAndTheRoundEnds) {
    PackWithout pack{"games/delivery/sprites/office.png"};
    Delivery d("en", false, false, &pack);
    ASSERT_TRUE(d.enter());
    EXPECT_TRUE(d.g.debug_has("office.png"));
    auto ds = d.drones();
    std::vector<std::vector<std::pair<double, double>>> routes;
    for (obj_drone* dr : ds)
        routes.push_back(d.lay_out_row(dr, dr->y));
    for (int i : {0, 2, 1}) { // the middle row last: its way to the office crosses no other row
        d.draw_route(routes[i], 25);
        EXPECT_TRUE(ds[i]->busy) << "the route to the office is taken, drone " << i;
    }
    ASSERT_TRUE(d.g.run_until([] { return !instance_exists<obj_drone>(); }, 3000)) << "the parcels are handed in";
    EXPECT_TRUE(d.g.run_until([] { return instance_number<obj_box>() == 9; }, 200)) << "the next round";
}
