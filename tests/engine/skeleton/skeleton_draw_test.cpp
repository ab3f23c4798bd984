// Drawing poses headless into a surface and reading the pixels back; skeletal sprites.
#include "skeleton_draw_fixture.h"

#include "engine/skeleton/skeleton_sprite.h"

using namespace skel_fixture;

namespace {
// The renderer goes down before the process exits, with every sprite and texture freed.
struct GfxDown : ::testing::Environment {
    void TearDown() override { gfx_shutdown(); }
};
const auto* gfx_down = ::testing::AddGlobalTestEnvironment(new GfxDown);

} // namespace

TEST_F(Draw, SpriteAttachmentDrawsAtItsBone) {
    SkeletonInstance si(parse_ok(two_bone_json)); // the file's own pictures are missing: nothing else draws
    int spr = red_over_blue();
    ASSERT_GE(spr, 0);
    ASSERT_TRUE(si.add_sprite_attachment("plate", spr, 0, 0, 0, 2, 2, 0)); // 8 x 8, centred on the bone
    ASSERT_TRUE(si.set_attachment("body", "plate"));
    si.draw({30, 30, 1, 1, 0});
    EXPECT_TRUE(near(px(28, 28), red));
    EXPECT_TRUE(near(px(31, 33), blue));
    EXPECT_TRUE(near(px(25, 30), 0)); // just outside
    EXPECT_TRUE(near(px(80, 30), 0)); // the hand has no picture

    // Mirrored it keeps its top up; turned half round the blue half is on top.
    clear();
    si.draw({30, 30, -1, 1, 0});
    EXPECT_TRUE(near(px(28, 28), red));
    clear();
    si.draw({30, 30, 1, 1, 180});
    EXPECT_TRUE(near(px(28, 28), blue));

    // On the arm's slot it follows the arm, 50 to the right, tinted by the slot colour (orange).
    clear();
    ASSERT_TRUE(si.add_sprite_attachment("plate", spr, 0, 0, 10, 1, 1, 0)); // replaced: 4 x 4, 10 up
    ASSERT_TRUE(si.set_attachment("hand", "plate"));
    ASSERT_TRUE(si.set_attachment("body", ""));
    si.draw({30, 30, 1, 1, 0});
    EXPECT_TRUE(near(px(79, 18), red));        // (80, 20) is the picture's centre
    EXPECT_TRUE(near(px(79, 21), 0xFF000000)); // blue x orange
    EXPECT_TRUE(near(px(30, 30), 0));

    // Once its sprite is deleted the attachment draws nothing.
    clear();
    sprite_delete(spr);
    si.draw({30, 30, 1, 1, 0});
    EXPECT_TRUE(near(px(79, 18), 0));
}

TEST_F(Draw, FilePicturesWithSlotColourTintAndAlpha) {
    write_png(tmp.path("img/dot.png"), 4, 4, [](int, int) { return white; });
    std::string path = tmp.write("s.json", R"({"skeleton":{"images":"./img/"},"bones":[{"name":"r"}],
        "slots":[{"name":"s","bone":"r","attachment":"dot","color":"FF8000FF"}],
        "skins":[{"name":"default","attachments":{"s":{"dot":{"scaleX":2,"scaleY":2}}}}],
        "animations":{"a":{"slots":{"s":{"rgba":[{"time":0,"color":"FFFFFFFF"},{"time":1,"color":"FFFFFF00"}]}}}}})");
    std::string err;
    auto d = skeleton_data_load(path, &err);
    ASSERT_TRUE(d) << err;
    EXPECT_EQ(d->attachments[0].width, 4); // the picture's size when the file gives none
    SkeletonInstance si(d);
    si.draw({50, 30, 1, 1, 0}, 0x808080, 1); // the animation has the slot white at frame 0
    EXPECT_TRUE(near(px(50, 30), 0xFF808080));
    EXPECT_TRUE(near(px(53, 33), 0xFF808080)); // 8 x 8 around (50, 30): pixels 46..53
    EXPECT_TRUE(near(px(54, 30), 0));
    clear();
    si.set_animation("a");
    si.set_slot_colour("s", 0x00FF00, 1); // green tint over the animated white
    si.draw({50, 30, 1, 1, 0});
    EXPECT_TRUE(near(px(50, 30), green));
    clear();
    si.set_frame(60); // the animation fades the slot out
    si.draw({50, 30, 1, 1, 0});
    EXPECT_TRUE(near(px(50, 30), 0));
}

// Pictures of their own (no atlas) share a page: two skeletons of two pictures each, drawn one
// after the other, take a single draw call and still show each picture in its place.
TEST_F(Draw, FilePicturesShareAPageAndBatchAcrossInstances) {
    write_png(tmp.path("img/r.png"), 4, 4, [](int, int) { return red; });
    write_png(tmp.path("img/b.png"), 4, 4, [](int, int) { return blue; });
    std::string path = tmp.write("s.json", R"({"skeleton":{"images":"./img/"},"bones":[{"name":"r"}],
        "slots":[{"name":"a","bone":"r","attachment":"r"},{"name":"b","bone":"r","attachment":"b"}],
        "skins":[{"name":"default","attachments":{"a":{"r":{"x":-4}},"b":{"b":{"x":4}}}}]})");
    std::string err;
    auto d = skeleton_data_load(path, &err);
    ASSERT_TRUE(d) << err;
    SkeletonInstance one(d), two(d);
    gfx_flush();
    const long long before = gfx_draw_calls();
    one.draw({20, 20, 1, 1, 0});
    two.draw({60, 40, 1, 1, 0});
    gfx_flush();
    EXPECT_EQ(gfx_draw_calls() - before, 1);
    EXPECT_TRUE(near(px(16, 20), red));
    EXPECT_TRUE(near(px(24, 20), blue));
    EXPECT_TRUE(near(px(56, 40), red));
    EXPECT_TRUE(near(px(64, 40), blue));
    EXPECT_TRUE(near(px(20, 26), 0));
}

TEST_F(Draw, MeshDrawsItsTrianglesWithTheirUvs) {
    write_png(tmp.path("m.png"), 4, 4, [](int, int y) { return y < 2 ? red : blue; });
    // A 20 x 20 square of which only the triangle on the right (lower-right in the room) is listed.
    std::string path =
        tmp.write("s.json", R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r","attachment":"m"}],
        "skins":[{"name":"default","attachments":{"s":{"m":{"type":"mesh",
          "vertices":[-10,-10, 10,-10, 10,10, -10,10], "uvs":[0,1, 1,1, 1,0, 0,0], "triangles":[0,1,2]}}}}]})");
    std::string err;
    auto d = skeleton_data_load(path, &err);
    ASSERT_TRUE(d) << err;
    SkeletonInstance si(d);
    SkelTransform t{50, 30, 1, 1, 0};
    si.draw(t);
    EXPECT_TRUE(near(px(58, 22), red)); // near the top-right corner: the picture's top
    EXPECT_TRUE(near(px(58, 38), blue));
    EXPECT_TRUE(near(px(42, 22), 0)); // the unlisted half
    EXPECT_TRUE(si.hit_test(t, 58, 22));
    EXPECT_FALSE(si.hit_test(t, 42, 22));
}

TEST_F(Draw, AtlasRegionsIncludingATurnedOne) {
    // Page 8 x 4: "a" is a 4 x 4 green square at (0, 0); "b" is a 4 x 2 picture (top row red,
    // bottom row blue) stored turned clockwise as 2 x 4 at (4, 0): its top row is column 5.
    write_png(tmp.path("page.png"), 8, 4, [](int x, int) { return x < 4 ? green : x == 5 ? red : blue; });
    tmp.write("s.atlas", "page.png\nsize: 8,4\na\n  xy: 0, 0\n  size: 4, 4\nb\n  rotate: true\n  xy: 4, 0\n"
                         "  size: 4, 2\n");
    std::string path = tmp.write("s.json", R"({"bones":[{"name":"r"}],
        "slots":[{"name":"sa","bone":"r","attachment":"a"},{"name":"sb","bone":"r","attachment":"b"}],
        "skins":[{"name":"default","attachments":{"sa":{"a":{"x":-20}},"sb":{"b":{"x":20,"scaleX":4,"scaleY":4}}}}]})");
    std::string err;
    auto d = skeleton_data_load(path, &err);
    ASSERT_TRUE(d) << err;
    SkeletonInstance si(d);
    si.draw({50, 30, 1, 1, 0});
    EXPECT_TRUE(near(px(30, 30), green));
    EXPECT_TRUE(near(px(70, 27), red)); // "b" is 16 x 8 around (70, 30)
    EXPECT_TRUE(near(px(70, 32), blue));
    EXPECT_TRUE(near(px(70, 35), 0));
}

TEST_F(Draw, SlotBlendModeIsUsedAndRestored) {
    write_png(tmp.path("img/g.png"), 2, 2, [](int, int) { return 0xFF006400; }); // green 100
    std::string path = tmp.write("s.json", R"({"skeleton":{"images":"./img/"},"bones":[{"name":"r"}],
        "slots":[{"name":"s","bone":"r","attachment":"g","blend":"additive"}],
        "skins":[{"name":"default","attachments":{"s":{"g":{"scaleX":4,"scaleY":4}}}}]})");
    auto d = skeleton_data_load(path);
    ASSERT_TRUE(d);
    draw_clear_alpha(0x000064, 1); // red 100
    SkeletonInstance si(d);
    si.draw({50, 30, 1, 1, 0});
    EXPECT_TRUE(near(px(50, 30), 0xFF006464));
    EXPECT_EQ(gpu_get_blendmode(), bm_normal);
    // What is drawn next blends normally again.
    int spr = sprite_add(write_png(tmp.path("w.png"), 2, 2, [](int, int) { return 0xFF000000; }));
    draw_sprite(spr, 0, 50, 30);
    EXPECT_TRUE(near(px(50, 30), 0xFF000000));
    sprite_delete(spr);
}

TEST_F(Draw, ExplicitPoseIgnoresTheInstanceState) {
    // The fixture names no images folder: its pictures sit beside it (only "body" is there).
    std::string path = tmp.write("two.json", two_bone_json);
    write_png(tmp.path("body.png"), 2, 2, [](int, int) { return white; });
    bool ok = false;
    int spr = sprite_add_skeleton(path, &ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(sprite_is_skeletal(spr));
    // "idle" lifts the root by 10: the 20 x 10 body is then centred 10 above (50, 30).
    draw_skeleton(spr, "idle", "", 0, 50, 30, 1, 1, 0, 0xFFFFFF, 1);
    EXPECT_TRUE(near(px(50, 22), white));
    EXPECT_TRUE(near(px(50, 28), 0));
    clear();
    draw_skeleton(spr, "walk", "", 0, 50, 30, 1, 1, 0, 0xFFFFFF, 1);
    EXPECT_TRUE(near(px(50, 28), white));
    sprite_delete(spr);
    debug_lines_clear();
    draw_skeleton(spr, "walk", "", 0, 50, 30, 1, 1, 0, 0xFFFFFF, 1); // reported, nothing drawn
    EXPECT_FALSE(debug_lines().empty());
}

TEST_F(Draw, FailedReadLeavesTheEmptyTemplate) {
    bool ok = true;
    int spr = sprite_add_skeleton(tmp.path("missing.json"), &ok);
    EXPECT_FALSE(ok);
    ASSERT_TRUE(sprite_exists(spr));
    EXPECT_NE(spr, spr_sprite_kind_spine_mesh);
    EXPECT_TRUE(sprite_is_skeletal(spr));
    EXPECT_TRUE(sprite_skeleton_data(spr)->bones.empty());
    EXPECT_TRUE(sprite_skeleton_data(spr)->animations.empty());

    // A sprite that has a skeleton keeps it when a later read fails.
    std::string good = tmp.write("good.json", two_bone_json);
    std::string bad = tmp.write("bad.json", "{\"bones\": [{\"name\": 1}]}");
    ASSERT_TRUE(sprite_replace_skeleton(spr, good));
    EXPECT_EQ(sprite_skeleton_data(spr)->animation_names().size(), 4u);
    debug_lines_clear();
    EXPECT_FALSE(sprite_replace_skeleton(spr, bad));
    EXPECT_EQ(sprite_skeleton_data(spr)->animation_names().size(), 4u);
    bool reported = false;
    for (auto& l : debug_lines())
        reported |= l.find("bad.json") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_FALSE(sprite_replace_skeleton(123456, good));
    sprite_delete(spr);
}
