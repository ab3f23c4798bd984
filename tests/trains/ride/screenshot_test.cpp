// Pictures of the ride on the open track (the backdrop behind the train) and at a station (zoomed
// in, passengers on the platform), for a person to look at; they are kept under the build
// folder. The test checks that the backdrop and the platform were drawn and that no drawing met a
// deleted picture.
#include <gtest/gtest.h>

#include "tests/support/shots.h"

#include "engine/gfx/surface.h"
#include "tests/trains/ride/ride_fixture.h"

TEST(RideScreens, TheOpenTrackAndAStationStop) {
    Ride r(0, {.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(r.enter());
    r.g.frames(330);
    ASSERT_TRUE(keep_shot(r.g, "trains_ride_track.png").ok());
    ASSERT_TRUE(surface_exists(application_surface));
    const int h = surface_get_height(application_surface), w = surface_get_width(application_surface);
    EXPECT_NE(surface_getpixel(application_surface, w * 3 / 10, h / 10), 0) << "the backdrop fills the sky";
    EXPECT_NE(surface_getpixel(application_surface, w * 3 / 10, h / 10),
              surface_getpixel(application_surface, w * 3 / 10, h * 9 / 10))
        << "the ground is drawn over the landscape";

    ASSERT_TRUE(r.run_to_stop());
    r.g.frames(80);
    ASSERT_TRUE(keep_shot(r.g, "trains_ride_station.png").ok());
    obj_chell* p = r.waiting().front();
    const View& cam = view0();
    const int px = static_cast<int>((p->x - cam.x) / cam.w * w),
              py = static_cast<int>((p->y - 45 - cam.y) / cam.h * h);
    const int platform = surface_getpixel(application_surface, w / 2, h - 40);
    EXPECT_NE(surface_getpixel(application_surface, px, py), platform)
        << "a passenger stands on the platform";
    for (const auto& line : r.g.debug())
        EXPECT_EQ(line.find(": no sprite "), std::string::npos) << line;
}
