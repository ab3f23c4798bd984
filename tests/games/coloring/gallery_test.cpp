// The gallery: its grid, scrolling, the bottom fifth, thumbnails from saves, and the way in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/gfx/sprite.h"
#include "shell/obj_btnBack.h"
#include "tests/games/coloring/coloring_fixture.h"
#include "tests/support/shots.h"

namespace {
// Counts through the instances in the order with() visits them and gives null when there are i or
// fewer, so a non-null thumb(14) means at least fifteen thumbnails stand.
obj_g15_gallery_btn* thumb(int i) {
    obj_g15_gallery_btn* out = nullptr;
    int k = 0;
    with<obj_g15_gallery_btn>([&](obj_g15_gallery_btn& b) {
        if (k++ == i) out = &b;
    });
    return out;
}
obj_g15_gallery_sroll* arrow(bool up) {
    obj_g15_gallery_sroll* out = nullptr;
    with<obj_g15_gallery_sroll>([&](obj_g15_gallery_sroll& a) {
        if (a.up == up) out = &a;
    });
    return out;
}
} // namespace

TEST(ColoringGallery, GridArrowsDragAndTheBottomFifth) {
    Coloring c;
    ASSERT_TRUE(c.boot());
    ASSERT_TRUE(c.to_gallery());
    c.g.frames(30);
    auto* gal = instance_find<obj_g15_gallery>();
    ASSERT_NE(thumb(14), nullptr);
    // Three columns 143.36 apart and rows 201.25 apart: thumbnail 4 is row 1, column 1, so it sits
    // 286.72 right of thumbnail 0 only if the pitch is 286.72, and 115 + 201.25 = 316.25 down.
    EXPECT_NEAR(thumb(0)->x, 204.8, 1e-9);
    EXPECT_NEAR(thumb(0)->y, 115, 1e-9);
    EXPECT_NEAR(thumb(4)->x, 491.52, 1e-9);
    EXPECT_NEAR(thumb(4)->y, 316.25, 1e-9);
    EXPECT_NEAR(gal->screen_max, 3 * 201.25, 1e-9);

    // Its centre is at 115 + 2 * 201.25 = 517.5, so y 500 does fall on the picture; the room must
    // stay because of where the tap lands.
    c.tap(thumb(6)->x, 500); // a third-row thumbnail, below the strip
    c.g.frames(5);
    EXPECT_EQ(c.g.current_room_name(), "rm_g15_gallery");

    c.tap(arrow(true)->x, arrow(true)->y);
    c.g.frames(30);
    EXPECT_EQ(gal->screen_target, 0) << "the up arrow at the top";
    // An arrow moves screen_target by a whole row at once and screen_offset catches up over later
    // frames, so positions are compared once the two are equal.
    c.tap(arrow(false)->x, arrow(false)->y);
    EXPECT_NEAR(gal->screen_target, 201.25, 1e-9);
    ASSERT_TRUE(c.g.run_until([&] { return gal->screen_offset == gal->screen_target; }, 60));
    EXPECT_NEAR(thumb(0)->y, 115 - 201.25, 1e-9);

    const double before = gal->screen_offset;
    // The finger goes up by 50 and the offset grows by the same 50, from 201.25 to 251.25. The
    // drag starts on a thumbnail, so it also shows that a moved finger does not count as a tap.
    c.g.drag(0, thumb(4)->x, thumb(4)->y, thumb(4)->x, thumb(4)->y - 50, 5);
    c.g.frames(30);
    EXPECT_NEAR(gal->screen_offset, before + 50, 1e-6);
    EXPECT_EQ(c.g.current_room_name(), "rm_g15_gallery") << "a drag opens nothing";
}

TEST(ColoringGallery, APaintedPictureShowsItsThumbnailOnReturnAndABrokenOneThePreview) {
    Coloring c([](const std::filesystem::path& save) {
        std::filesystem::create_directories(save / "saves");
        std::ofstream(save / "saves/save_2.png") << "no picture";
    });
    ASSERT_TRUE(c.boot());
    ASSERT_TRUE(c.to_gallery());
    ASSERT_TRUE(c.open_from_gallery(205, 110));
    c.g.frames(10);
    c.tap(784, 201);
    for (int r : {0, 1, 4, 5}) {
        auto [x, y] = Coloring::cell(r);
        c.tap(x, y);
    }
    KeptShot half = keep_shot(c.g, "coloring_half_painted.png");
    ASSERT_TRUE(half.ok());
    auto [x0, y0] = Coloring::cell(0);
    const ShotPixel red = pixel_at_room(half, x0 + 30, y0 + 20);
    EXPECT_NEAR(red.r, 242, 12) << red;
    EXPECT_NEAR(red.g, 64, 12) << red;
    EXPECT_NEAR(red.b, 53, 12) << red;
    auto [x3, y3] = Coloring::cell(3);
    const ShotPixel white = pixel_at_room(half, x3 + 30, y3 + 20);
    EXPECT_GT(white.r + white.g + white.b, 600) << white;

    c.tap(instance_find<obj_btnBack>()->x, instance_find<obj_btnBack>()->y);
    ASSERT_TRUE(c.g.run_until_room(Coloring::gallery_room(), 300));
    ASSERT_TRUE(c.g.run_until([] { return thumb(14) != nullptr; }, 30));
    c.g.frames(40);
    // The width tells which picture is shown: saved paintings are 632 wide, previews 236.
    EXPECT_EQ(sprite_get_width(thumb(0)->spr_paint), 632) << "the saved painting";
    EXPECT_EQ(sprite_get_width(thumb(1)->spr_paint), 236) << "an unreadable thumbnail shows the preview";
    EXPECT_TRUE(c.g.debug_has("saves/save_2.png cannot be read"));
    EXPECT_EQ(sprite_get_width(thumb(2)->spr_paint), 236);
    KeptShot shot = keep_shot(c.g, "coloring_gallery.png");
    ASSERT_TRUE(shot.ok());
    // The thumbnail's top left corner is half its size from the centre, at (86.8, 27); the sample
    // at (116.8, 67) lies inside region 0, which was painted.
    const ShotPixel p = pixel_at_room(shot, 204.8 - 118 + 30, 115 - 88 + 40);
    EXPECT_NEAR(p.r, 242, 12) << "the painted region in the thumbnail: " << p;
    EXPECT_NEAR(p.g, 64, 12) << p;
    EXPECT_GT(shot.colours_in(0, 0, shot.img.w, shot.img.h * 4 / 5), 10);
}
