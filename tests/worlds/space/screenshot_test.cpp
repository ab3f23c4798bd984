// Pictures for a person to look at, under the build folder: a scene with its tap icon, and a
// print flying to the corner over the photo stage.
#include <gtest/gtest.h>

#include "engine/runtime/maths.h"
#include "tests/support/screen_shots.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/photo/photo_parts.h"
#include "worlds/space/scene/obj_space_action_controll.h"
#include "worlds/space/scene/obj_space_stage_anim.h"
#include "worlds/space/scene/space_action_tap_help.h"

TEST(SpaceScreens, ASceneWithItsTapIcon) {
    Space s(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_action", 1);
    ASSERT_TRUE(s.open(13, "rm_space_action_lvl"));
    ASSERT_TRUE(s.g.run_until([] {
        auto* sc = instance_find<obj_space_stage_anim>();
        return sc && sc->animation() == "idle_0";
    }));
    s.g.frames(12); // the fade-in of the room
    const int scene = pixel_at(800, 450);
    global.help_destr = false;
    event_user(*instance_find<obj_space_action_controll>(), 14);
    s.g.frames(25);
    const std::string file = shot("space_scene_tap_icon.png");
    s.g.screenshot(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(colour_get_red(scene), 0x28) << "the scene's colour";
    EXPECT_EQ(colour_get_blue(scene), 0x30);
    const int icon = pixel_at(512, 287);
    EXPECT_GT(colour_get_red(icon), 200) << "the yellow icon at the centre";
    EXPECT_GT(colour_get_green(icon), 150);
}

TEST(SpaceScreens, APrintFlyingToTheCorner) {
    Space s(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_photo", 1);
    ASSERT_TRUE(s.open(1, "rm_photos"));
    s.g.frames(12);
    const int view = pixel_at(300, 300);
    auto* cam = instance_find<obj_photo_camera>();
    s.g.touch(0, cam->x, cam->y);
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_photo>(); }, 60));
    ASSERT_TRUE(s.g.run_until([] { return instance_find<obj_photo>()->x < 400; }, 200));
    auto* p = instance_find<obj_photo>();
    const std::string file = shot("space_photo_print_flying.png");
    s.g.screenshot(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(pixel_at(p->x, p->y), pixel_at(900, 100)) << "the print drawn over the second view";
    EXPECT_NE(view, pixel_at(900, 100)) << "the second view replaced the first";
}
