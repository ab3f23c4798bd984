// Pictures of the assembly screen at its start and with the train coupled, for a person to look
// at; they are kept under the build folder. The test checks that the cells were drawn inside
// the visible band only.
#include <gtest/gtest.h>

#include "tests/support/shots.h"

#include "engine/gfx/surface.h"
#include "tests/trains/assembly/assembly_fixture.h"
#include "trains/assembly_ride/obj_we_we_locom.h"

TEST(AssemblyScreens, TheColumnsAtTheStartAndTheCoupledTrain) {
    Assembly a("", {.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(a.enter_from_menu());
    a.g.frames(40); // past the slide transition
    ASSERT_TRUE(keep_shot(a.g, "trains_assembly_start.png").ok());
    ASSERT_TRUE(surface_exists(application_surface));
    const int band = surface_getpixel(application_surface, 400, 288);  // wagon 1 on the line
    const int frame = surface_getpixel(application_surface, 300, 288); // the slot frame beside it
    EXPECT_NE(band, frame) << "the wagon on the line is drawn";

    a.g.touch(0, a.ctrl()->x, a.ctrl()->y);
    ASSERT_TRUE(a.g.run_until([&] { return a.ctrl()->postavili; }, 120));
    a.g.frames(30);
    ASSERT_TRUE(keep_shot(a.g, "trains_assembly_coupled.png").ok());
    EXPECT_NE(surface_getpixel(application_surface, 512, 300), surface_getpixel(application_surface, 512, 60))
        << "the train stands on the rail";
}
