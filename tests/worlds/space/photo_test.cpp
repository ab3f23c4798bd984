// The photo stage: shots, prints, the views of stages 1 and 18, the camera hand and the end.
#include <gtest/gtest.h>

#include "core/sprite_loading.h"
#include "shell/obj_fsnd.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/photo/obj_photo_controller.h"
#include "worlds/space/photo/photo_parts.h"
#include "worlds/space/scene/obj_space_action_controll.h"

namespace {
obj_photo_controller* ctrl() { return instance_find<obj_photo_controller>(); }
obj_photo_camera* camera() { return instance_find<obj_photo_camera>(); }
Instance* scene() { return instance_get(global.photo_bg); }
// Touches the camera where it stands at the moment of the call. The camera must exist, as the
// pointer is used unchecked.
void press_camera(Space& s) { s.g.touch(0, camera()->x, camera()->y); }
} // namespace

TEST(SpacePhotos, StageOneThreeShotsMakeThreePrintsThenTheChainMovesOn) {
    Space s;
    ASSERT_TRUE(s.boot());
    // Must be set before the room opens. With the flag unset a helper hand comes and takes the
    // first photo itself, which would upset the counts and timings below.
    global.setting.set_number("tutor_photo", 1);
    ASSERT_TRUE(s.open(1, "rm_photos"));
    ASSERT_NE(camera(), nullptr);
    // The camera stands in the lower right corner: 1024 - 109 = 915 across and 575 - 82 = 493
    // down.
    EXPECT_EQ(camera()->x, 1024 - 109);
    EXPECT_EQ(camera()->y, 575 - 82);
    EXPECT_EQ(scene()->sprite_index, named_sprite("spr_photo"));
    // Two presses two frames apart: one shot, one print 13 frames after the first.
    const long long shot = s.g.frame(); // the press is taken in the next frame
    press_camera(s);
    s.g.frames(1);
    // This press falls inside the 13 frames between the first shot and its print, so it must add
    // no second print.
    press_camera(s);
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_photo>(); }, 60));
    EXPECT_EQ(s.g.frame() - shot, 13);
    EXPECT_EQ(instance_number<obj_photo>(), 1);
    obj_photo* p = instance_find<obj_photo>();
    EXPECT_EQ(p->photo, named_sprite("spr_photo1"));
    EXPECT_EQ(scene()->sprite_index, named_sprite("spr_photo_bg2")) << "the second view behind the print";
    const long long printed = s.g.frame();
    // The first shot already moved cur_photo from 1 to 2. If this press counted, the number would
    // go on past 2.
    press_camera(s);
    s.g.frames(1);
    EXPECT_EQ(ctrl()->cur_photo, 2) << "no shot while a print shows";
    ASSERT_TRUE(s.g.run_until([] { return !instance_exists<obj_photo>(); }, 400));
    // The difference counts frames after the one in which the print was first seen, so 1 is added
    // for that frame itself.
    EXPECT_EQ(s.g.frame() - printed + 1, space_seconds(4) + 5) << "frames it was alive in";
    // Prints 1 and 2 must be gone before the next press, since a press under a print is ignored.
    // The third is left on show, because the checks after the loop need it still there.
    for (int shot_n = 2; shot_n <= 3; ++shot_n) {
        press_camera(s);
        ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_photo>(); }, 60));
        if (shot_n < 3) {
            ASSERT_TRUE(s.g.run_until([] { return !instance_exists<obj_photo>(); }, 400));
        }
    }
    EXPECT_TRUE(camera()->block_camera);
    EXPECT_FALSE(camera()->mt_enable);
    // Either of two praise voices will do. The flag gathers over the voices now playing, so others
    // may sound at the same time.
    bool praise = false;
    with<obj_fsnd>([&](obj_fsnd& v) {
        praise |= v.name == "space/gc_inspiration_1" || v.name == "space/gc_inspiration_10";
    });
    EXPECT_TRUE(praise);
    // The camera is already blocked, but the next room must not be asked for until the last print
    // has gone, plus the one frame given below.
    EXPECT_NE(global.room_next, room_id("rm_space_action_lvl"));
    ASSERT_TRUE(s.g.run_until([] { return !instance_exists<obj_photo>(); }, 400));
    s.g.frames(1);
    EXPECT_EQ(global.room_next, room_id("rm_space_action_lvl"));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 2);
}

TEST(SpacePhotos, TheFirstVisitsHandTakesTheFirstPhotoWithoutAFlash) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(1, "rm_photos"));
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_photo_helper>(); }, 400));
    EXPECT_TRUE(instance_find<obj_photo_helper>()->first_help);
    // The flag is saved once the hand is there, before the photo is taken, so the hand counts as
    // shown from that point.
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_photo"], 1);
    // No touch is sent in this test, so the print can only come from the hand.
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_photo>(); }, 60));
    // The count alone could hide a flash in place of a viewfinder, so the sprite of both is
    // checked next.
    EXPECT_EQ(instance_number<obj_photo_interface>(), 2) << "the old viewfinder and the new one; no flash";
    with<obj_photo_interface>(
        [](obj_photo_interface& i) { EXPECT_EQ(i.sprite_index, named_sprite("spr_cam_interface")); });
    EXPECT_EQ(ctrl()->cur_photo, 2);
}

TEST(SpacePhotos, StageEighteenMovesItsSkeletonOnAndShowsTheMoonInTheNextSlot) {
    Space s;
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_photo", 1);
    ASSERT_TRUE(s.open(18, "rm_photos"));
    // Here the view is a skeleton, not a plain sprite as on stage 1. One shot moves it from slot
    // photo0_bg to photo1_bg, and the moon has to be put into the new slot too.
    SkeletonInstance* sk = scene()->skeleton();
    ASSERT_NE(sk, nullptr);
    EXPECT_EQ(global.attachment_bg, "bg_moon");
    EXPECT_EQ(sk->attachment("photo0_bg"), "bg_moon");
    press_camera(s);
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_photo>(); }, 60));
    EXPECT_EQ(sk->animation(), "idle_1");
    EXPECT_EQ(sk->attachment("photo1_bg"), "bg_moon");
    EXPECT_EQ(instance_find<obj_photo>()->photo, named_sprite("spr_photo1"));
}
