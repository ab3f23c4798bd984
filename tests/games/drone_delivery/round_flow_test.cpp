// A whole round from the menu tile: three routes drawn, the drones flying them, queueing under the
// office, handing in their parcels one at a time and leaving, then the next round.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/runtime/maths.h"
#include "tests/games/drone_delivery/delivery_fixture.h"

namespace {
// Each drone's parcels in a row on its own height; the routes run along the rows to the office.
std::vector<std::vector<std::pair<double, double>>> lay_out(Delivery& d) {
    std::vector<std::vector<std::pair<double, double>>> routes;
    for (obj_drone* dr : d.drones())
        routes.push_back(d.lay_out_row(dr, dr->y));
    return routes;
}
} // namespace

TEST(DeliveryFlow, AWholeRoundThenTheNextOneSilently) {
    Delivery d("en", false);
    ASSERT_TRUE(d.enter());
    auto routes = lay_out(d);
    auto ds = d.drones();
    auto* office = instance_find<obj_mail>();
    ASSERT_NE(office, nullptr);

    // The first route, with its first frames of flight watched from the moment it is complete.
    std::vector<double> steps;
    double px = 0, py = 0;
    bool flying = false;
    auto watch = [&] {
        if (flying && steps.size() < 6) steps.push_back(point_distance(px, py, ds[0]->x, ds[0]->y));
        flying = flying || ds[0]->busy;
        px = ds[0]->x;
        py = ds[0]->y;
    };
    d.draw_route(routes[0], 25, false, watch);
    ASSERT_TRUE(ds[0]->busy);
    while (steps.size() < 6) {
        d.g.frames(1);
        watch();
    }
    d.g.release(0, 996, 420);
    d.g.frames(1);
    const std::vector<double> expected = {1, 1.2, 1.4, 1.6, 1.8, 2.0};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(steps[i], expected[i], 0.02) << "frame " << i << ": " << steps[i];

    d.draw_route(routes[2], 25);
    d.draw_route(routes[1], 25);
    for (obj_drone* dr : ds)
        ASSERT_TRUE(dr->busy);

    // Watch the queue, the hand-ins and the leaving until the field is empty.
    std::set<double> places; // waiting places below the office
    int leaving_moves = 0, unloaded_made = 0;
    std::map<int, double> last_x;
    long long gone_at = -1;
    ASSERT_TRUE(d.g.run_until(
        [&] {
            // A new rising parcel only when the others have risen their height plus 10 px.
            int fresh = 0;
            double nearest_other = 1e9;
            with<obj_box_unloaded>([&](obj_box_unloaded& u) {
                if (u.y == office->y - 1)
                    ++fresh;
                else
                    nearest_other = std::min(nearest_other, office->y - u.y);
            });
            EXPECT_LE(fresh, 1);
            if (fresh) {
                EXPECT_GE(nearest_other, 36 + 10) << "the others have risen their height plus 10 px";
            }
            unloaded_made += fresh;
            for (obj_drone* dr : d.drones()) {
                if (dr->state == 1) places.insert(dr->queue_y - office->y);
                if (dr->state == 3) {
                    if (last_x.count(dr->id)) {
                        EXPECT_NEAR(dr->x - last_x[dr->id], 2, 1e-9);
                        ++leaving_moves;
                    }
                    last_x[dr->id] = dr->x;
                }
            }
            if (gone_at < 0 && !instance_exists<obj_drone>() && !instance_exists<obj_box_unloaded>())
                gone_at = d.g.frame();
            return gone_at >= 0;
        },
        3000));
    EXPECT_EQ(unloaded_made, 9) << "every parcel taken and handed in";
    EXPECT_EQ(places, (std::set<double>{40, 80})) << "three in a row";
    EXPECT_GT(leaving_moves, 10);
    EXPECT_EQ(instance_number<obj_box>(), 0);

    // Sound off: the praise is silent and the next round comes a second later.
    d.g.frames(59);
    EXPECT_EQ(instance_number<obj_box>(), 0);
    d.g.frames(1);
    EXPECT_EQ(instance_number<obj_box>(), 9);
    EXPECT_EQ(instance_number<obj_drone>(), 3);
    EXPECT_EQ(d.g.frame() - gone_at, 60);
}

TEST(DeliveryFlow, OneDetourAFrameHandsInExactlyWhatWasTaken) {
    Delivery d("en", false);
    ASSERT_TRUE(d.enter());
    auto ds = d.drones();
    obj_drone* mid = ds[1];
    auto pts = d.lay_out_row(mid, mid->y);
    d.park_foreign(mid->color);
    // Two own parcels side by side: both come within reach in the same frame.
    auto own = d.boxes_of(mid->color);
    own[1]->x = own[1]->xstart = own[0]->x;
    own[1]->y = own[1]->ystart = own[0]->y + 50;
    d.draw_route({pts[0], {own[0]->x, own[0]->y + 25}, pts[3], pts[4], pts[5]}, 10);
    ASSERT_TRUE(mid->busy);
    size_t most = 0;
    ASSERT_TRUE(d.g.run_until(
        [&] {
            most = std::max(most, mid->boxes.size());
            return mid->unloading;
        },
        1500));
    EXPECT_EQ(mid->boxes.size(), 3u) << "one kind per parcel taken";
    EXPECT_EQ(instance_number<obj_box>() - int(d.foreign_to(mid->color).size()), 0) << "all three taken";
}
