// Pictures of the delivery room for a person to look at, under the build folder: a round's start,
// a route being drawn and drones queueing under the office.
#include <gtest/gtest.h>

#include "engine/runtime/maths.h"
#include "engine/runtime/path_run.h"
#include "tests/games/drone_delivery/delivery_fixture.h"
#include "tests/support/screen_shots.h"

namespace {
// The parcel's tint shows inside its hollow frame.
void expect_parcel_tinted(const obj_box& b) {
    const int px = pixel_at(b.x, b.y);
    const int want = b.color_blend;
    EXPECT_NEAR(colour_get_red(px), colour_get_red(want), 40) << "parcel at " << b.x << "," << b.y;
    EXPECT_NEAR(colour_get_green(px), colour_get_green(want), 40);
    EXPECT_NEAR(colour_get_blue(px), colour_get_blue(want), 40);
}
} // namespace

TEST(DeliveryScreens, ARoundsStartARouteBeingDrawnAndDronesQueueing) {
    Delivery d("en", true, true);
    ASSERT_TRUE(d.enter());
    d.g.frames(30);
    const std::string start = shot("delivery_round_start.png");
    d.g.screenshot(start);
    ASSERT_TRUE(std::filesystem::exists(start));
    with<obj_box>([](obj_box& b) { expect_parcel_tinted(b); });

    auto ds = d.drones();
    auto pts = d.lay_out_row(ds[1], ds[1]->y);
    d.park_foreign(ds[1]->color);
    pts.resize(3); // through two of the parcels, finger held
    d.draw_route(pts, 8, false);
    const std::string drawing = shot("delivery_route_drawn.png");
    d.g.screenshot(drawing);
    ASSERT_TRUE(std::filesystem::exists(drawing));
    auto* ghost = instance_find<obj_phantom_drone>();
    ASSERT_NE(ghost, nullptr);
    const int mid = path_get_number(ds[1]->path) / 2 | 1;
    const double dx = (path_get_point_x(ds[1]->path, mid) + path_get_point_x(ds[1]->path, mid - 1)) / 2;
    const double dy = (path_get_point_y(ds[1]->path, mid) + path_get_point_y(ds[1]->path, mid - 1)) / 2;
    const int dash = pixel_at(dx, dy);
    EXPECT_NEAR(colour_get_red(dash), colour_get_red(ds[1]->color_blend), 40) << "a dash of the route";
    EXPECT_NEAR(colour_get_green(dash), colour_get_green(ds[1]->color_blend), 40);
    d.g.release(0, ghost->x, ghost->y);
    d.g.frames(1);

    // Three drones reaching the office one after the other on short routes (the whole flight is
    // in the flow tests), then queueing under it.
    auto* office = instance_find<obj_mail>();
    int k = 0;
    for (obj_drone* dr : ds) {
        dr->x = office->x - 60;
        dr->y = office->y + 120;
        dr->path = path_add();
        path_set_closed(dr->path, false);
        path_add_point(dr->path, dr->x, dr->y, 100);
        path_add_point(dr->path, office->x - 50 + 20 * k++, office->y + 120, 100);
        dr->busy = true;
        dr->boxes = {0, 1, 2}; // as if each had taken its three parcels
        path_start(*dr, dr->path, 1, 0, true);
        d.g.frames(3);
    }
    auto waiting = [&] {
        int n = 0;
        for (obj_drone* dr : d.drones())
            if (dr->state == 1 && std::abs(dr->y - dr->queue_y) < 1) ++n;
        return n;
    };
    ASSERT_TRUE(d.g.run_until([&] { return waiting() == 2; }, 120));
    const std::string queue = shot("delivery_drones_queueing.png");
    d.g.screenshot(queue);
    ASSERT_TRUE(std::filesystem::exists(queue));
    for (obj_drone* dr : d.drones()) {
        if (dr->state != 1) continue;
        const int px = pixel_at(dr->x, dr->y);
        EXPECT_NEAR(colour_get_red(px), colour_get_red(dr->color_blend), 40)
            << "a waiting drone in its colour";
        EXPECT_NEAR(colour_get_green(px), colour_get_green(dr->color_blend), 40);
        EXPECT_NEAR(colour_get_blue(px), colour_get_blue(dr->color_blend), 40);
    }
}
