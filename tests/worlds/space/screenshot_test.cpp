// Pictures for a person to look at, under the build folder: a scene with its tap icon, and a
// print flying to the corner over the photo stage.
#include <gtest/gtest.h>

#include "engine/runtime/maths.h"
#include "tests/support/screen_shots.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/fuel/fuel_parts.h"
#include "worlds/space/info_wash/info_wash_parts.h"
#include "worlds/space/photo/photo_parts.h"
#include "worlds/space/puzzle/obj_puzle_controll.h"
#include "worlds/space/puzzle/puzzle_part.h"
#include "worlds/space/scene/obj_space_action_controll.h"
#include "worlds/space/scene/obj_space_stage_anim.h"
#include "worlds/space/scene/space_action_tap_help.h"

TEST(SpaceScreens, ASceneWithItsTapIcon) {
    // Drawing is off in the fixture's default options and has to be asked for here, or there would
    // be no pixels to read. At 1024 by 575 the centre is about (512, 287), the point where the
    // icon is looked for.
    Space s(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_action", 1);
    ASSERT_TRUE(s.open(13, "rm_space_action_lvl"));
    ASSERT_TRUE(s.g.run_until([] {
        auto* sc = instance_find<obj_space_stage_anim>();
        return sc && sc->animation() == "idle_0";
    }));
    s.g.frames(12); // the fade-in of the room
    // The scene's colour is taken before the icon is asked for and well away from the centre, so
    // the icon has no part in it.
    const int scene = pixel_at(800, 450);
    global.help_destr = false;
    event_user(*instance_find<obj_space_action_controll>(), 14);
    // The icon lives only a short time, about 42 frames for the one timed in the scene tests, so
    // the picture is taken while it is still up.
    s.g.frames(25);
    const std::string file = shot("space_scene_tap_icon.png");
    s.g.screenshot(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    // The colours are checked only after the picture is saved, so a failed colour still leaves a
    // file to look at.
    EXPECT_EQ(colour_get_red(scene), 0x28) << "the scene's colour";
    EXPECT_EQ(colour_get_blue(scene), 0x30);
    const int icon = pixel_at(512, 287);
    // The icon is held to lower bounds rather than exact values: much red and much green are
    // enough to tell its yellow from the scene's 0x28 and 0x30.
    EXPECT_GT(colour_get_red(icon), 200) << "the yellow icon at the centre";
    EXPECT_GT(colour_get_green(icon), 150);
}

TEST(SpaceScreens, APrintFlyingToTheCorner) {
    Space s(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_photo", 1);
    ASSERT_TRUE(s.open(1, "rm_photos"));
    s.g.frames(12);
    // This pixel belongs to the first view and is kept for the last check, which compares it with
    // a pixel taken after the shot.
    const int view = pixel_at(300, 300);
    auto* cam = instance_find<obj_photo_camera>();
    s.g.touch(0, cam->x, cam->y);
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_photo>(); }, 60));
    // Once the print is left of x 400 it is over 500 pixels away from (900, 100), so that point
    // shows the view and not the print.
    ASSERT_TRUE(s.g.run_until([] { return instance_find<obj_photo>()->x < 400; }, 200));
    // No frame runs between reading the print's position and reading the pixels, so the point
    // sampled is where the print stands in the picture.
    auto* p = instance_find<obj_photo>();
    const std::string file = shot("space_photo_print_flying.png");
    s.g.screenshot(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(pixel_at(p->x, p->y), pixel_at(900, 100)) << "the print drawn over the second view";
    EXPECT_NE(view, pixel_at(900, 100)) << "the second view replaced the first";
}

namespace {
// Drags the part at the top of the bar to a slot of its index. Null comes back when no part comes
// to rest at the top within 60 frames, or when no slot of that index is left.
puzzle_part* placed_top(Space& s) {
    puzzle_part* p = nullptr;
    if (!s.g.run_until(
            [&] {
                // The top part is asked for again on each poll, because the bar moves up after a
                // placement and another part takes the place. A part still gliding is passed over,
                // since the drag needs a starting point that holds still.
                p = top_part();
                return p && !p->gliding();
            },
            60))
        return nullptr;
    puzzle_slot* sl = first_slot(p->ind);
    if (!sl) return nullptr;
    s.g.drag(0, p->x, p->y, sl->x, sl->y, 8);
    s.g.run_until([p] { return p->arrived; }, 60);
    return p;
}
} // namespace

TEST(SpaceScreens, AHalfBuiltTelescope) {
    Space s(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(0, "rm_puzzle"));
    s.g.frames(12);
    ASSERT_NE(placed_top(s), nullptr);
    ASSERT_NE(placed_top(s), nullptr);
    // The bar needs time to close up after the second part, so that part 2 is at rest at the top
    // when its pixel is read.
    s.g.frames(30);
    const std::string file = shot("space_puzzle_half_telescope.png");
    s.g.screenshot(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    const int placed = pixel_at(600, 110); // part 0 in its place, above the nearer outlines
    EXPECT_EQ(colour_get_red(placed), 0xc0);
    EXPECT_EQ(colour_get_green(placed), 0x70);
    const int outline = pixel_at(335, 275); // part 4's outline, still empty
    EXPECT_EQ(colour_get_red(outline), 0x30);
    EXPECT_EQ(colour_get_blue(outline), 0x48);
    const int bar = pixel_at(30, 130); // part 2 risen to the top of the bar
    EXPECT_EQ(colour_get_green(bar), 0xa0);
}

TEST(SpaceScreens, TheRoverSinkingOnItsLift) {
    Space s(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(s.boot());
    // Marking the tutorial as done keeps the demonstration away, which would otherwise refuse
    // touches on the parts.
    global.setting.set_number("tutor_puzzle", 1);
    ASSERT_TRUE(s.open(15, "rm_puzzle"));
    s.g.frames(12);
    auto* ts = instance_find<obj_puzle_ts>();
    for (int i = 0; i < 6; ++i) {
        puzzle_part* p = nullptr;
        ASSERT_TRUE(s.g.run_until(
            [&] {
                p = top_part();
                return p && !p->gliding();
            },
            60));
        s.g.press(0, p->x, p->y);
        s.g.frames(1);
        // The held part is swept over a grid of 30 pixel steps around the vehicle until it snaps,
        // so no slot position is needed. The grid has 11 rows of 19 points, at most 209 frames a
        // part, and both loops stop as soon as busy is set. Each point gets a frame of its own so
        // the part can react to it.
        for (double y = ts->yy - 150; y <= ts->yy + 150 && !p->busy; y += 30)
            for (double x = ts->xx - 280; x <= ts->xx + 280 && !p->busy; x += 30) {
                s.g.move(0, x, y);
                s.g.frames(1);
            }
        ASSERT_TRUE(p->busy);
        s.g.release(0, p->x, p->y);
        s.g.frames(1);
    }
    ASSERT_TRUE(s.g.run_until([&] { return ts->bol; }, 200));
    // The vehicle has sunk one step when bol is first seen. Ten more frames make 11 steps of 2.5,
    // which is 27.5 of the full 45 pixels, so the picture catches it on the way down.
    s.g.frames(10);
    const std::string file = shot("space_puzzle_rover_sinking.png");
    s.g.screenshot(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    // This point and the one at y 548 share their x and lie on either side of the clipping edge at
    // y 542, so a difference between them comes from the clip.
    const int lift = pixel_at(625, 535);
    EXPECT_EQ(colour_get_red(lift), 0x60) << "the lift above y 542";
    EXPECT_EQ(colour_get_blue(lift), 0x70);
    EXPECT_NE(pixel_at(625, 548), lift) << "clipped below y 542";
}

TEST(SpaceScreens, TheGunSeatedAndTheGaugeRising) {
    Space s(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_gas", 1);
    ASSERT_TRUE(s.open(6, "rm_gas"));
    s.g.frames(12);
    auto* gun = instance_find<obj_g3_gun>();
    const auto n = gun->nozzle();
    // The gun is dragged by its origin, but it is the nozzle that has to meet the inlet, so the
    // gun moves by inlet minus nozzle. With the nozzle at (100, 200) and the inlet at (400, 250)
    // it would move by (300, 50).
    s.g.drag(0, gun->x, gun->y, gun->x + gas_inlet_x - n[0], gun->y + gas_inlet_y - n[1], 6);
    auto* pump = instance_find<obj_g3_pump>();
    // The pump is touched only once it is active and no longer busy, which follows the seating of
    // the gun.
    ASSERT_TRUE(s.g.run_until([&] { return pump->act && !pump->busy; }, 120));
    s.g.touch(0, pump->x, pump->y - 40);
    s.g.frames(20);
    const std::string file = shot("space_fuel_gun_seated.png");
    s.g.screenshot(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(instance_find<obj_g3_station>()->fill, 0.2);
    const int seated = pixel_at(gun->x - 58, gun->y - 38); // a corner, outside the colour overlay
    EXPECT_EQ(colour_get_red(seated), 0x30) << "the seated gun at the inlet";
    EXPECT_EQ(colour_get_green(seated), 0x80);
    // Above the picture's label: its lettering and edges come out otherwise once the rover has been
    // built earlier in the same run.
    const int tinted = pixel_at(gun->x, gun->y - 20);
    // Full green with no red or blue at all is the overlay's colour; the gun's own picture has red
    // 0x30 at the corner read above.
    EXPECT_EQ(colour_get_green(tinted), 0xff) << "tinted with the fuel colour";
    EXPECT_EQ(colour_get_red(tinted), 0);
    EXPECT_EQ(colour_get_blue(tinted), 0);
}

TEST(SpaceScreens, TheTelescopeFoamedWithTheSprayAtWork) {
    Space s(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_info_wash", 1);
    ASSERT_TRUE(s.open(3, "rm_info_wash"));
    s.g.frames(12);
    // The same point is read before and after the foam, so the comparison does not depend on what
    // the picture shows there.
    const int dirty = pixel_at(420, 283);
    auto* spray = instance_find<obj_spray>();
    // The last argument keeps the finger down after the drag, so the spray stays in hand and goes
    // on working until the release at the end of the test.
    s.g.drag(0, spray->x, spray->y, 760, 300, 10, false);
    ASSERT_TRUE(s.g.run_until([&] { return spray->cnt_spray == 3; }, 300));
    const std::string file = shot("space_info_wash_foamed.png");
    s.g.screenshot(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    const int foamed = pixel_at(420, 283);
    // White raises the blue channel; the margin of 40 keeps a slight change of shade from passing
    // as foam.
    EXPECT_GT(colour_get_blue(foamed), colour_get_blue(dirty) + 40) << "the white foam over the dirt";
    EXPECT_NE(pixel_at(700, 283), pixel_at(600, 283)) << "nothing of the foam right of the window";
    s.g.release(0, 760, 300);
    s.g.frames(1);
}
