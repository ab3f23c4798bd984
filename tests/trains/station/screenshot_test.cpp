// Pictures of a stage being built and of a lever pause, for a person to look at; they are kept
// under the build folder. The test checks that the scene is drawn over its background, and that the
// pause shows its own scene and the lever.
#include <gtest/gtest.h>

#include "tests/support/shots.h"

#include "engine/gfx/surface.h"
#include "tests/trains/station/station_fixture.h"

namespace {
// The colour drawn at a room position.
int pixel_at(double rx, double ry) {
    const int w = surface_get_width(application_surface), h = surface_get_height(application_surface);
    const double px = (rx - global.view_x) / global.game_width * w;
    const double py = (ry - global.view_y) / global.game_height * h;
    return surface_getpixel(application_surface, static_cast<int>(px), static_cast<int>(py));
}
} // namespace

TEST(StationScreens, MidStageAndALeverPause) {
    Station st(R"({"ir_light_tutor_richag":0})", {.window_w = 2400, .window_h = 1080, .draw = true});
    ASSERT_TRUE(st.enter());
    st.g.frames(40);
    ASSERT_TRUE(keep_shot(st.g, "trains_station_stage.png").ok());
    ASSERT_TRUE(surface_exists(application_surface));
    const int background = pixel_at(60, 300), scene = pixel_at(512, 378);
    EXPECT_NE(background, scene) << "the stage skeleton stands over the stage's background";

    ASSERT_TRUE(st.g.run_until([&] { return st.lever() && st.lever()->anim_ypravlenie != noone; }, 600));
    st.g.press(0, st.lever()->x - 20, st.lever()->y);
    st.g.frames(15);
    ASSERT_TRUE(keep_shot(st.g, "trains_station_lever.png").ok());
    EXPECT_EQ(st.lever()->pos, 1);
    EXPECT_NE(pixel_at(855, 466), pixel_at(855, 300)) << "the pulled lever is drawn";
    EXPECT_EQ(pixel_at(60, 300), background) << "the pause's own background";
    st.g.release(0, st.lever()->x - 20, st.lever()->y);
}
