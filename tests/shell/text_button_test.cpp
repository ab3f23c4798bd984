// What a text button draws: the picture at the press scale, the label at the image scale,
// shifted by the scaled offset and tinted brown.
#include <gtest/gtest.h>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/surface.h"
#include "shell/obj_text_btn.h"
#include "tests/shell/shell_fixture.h"

namespace {
int coloured_square(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i)
        px.insert(px.end(), {r, g, b, 255});
    return sprite_create_from_rgba(px.data(), w, h, w / 2.0, h / 2.0);
}

// The bare room shows no background of its own: each frame starts black.
struct Clear : Instance {
    void on_draw() override { draw_clear(0); }
};

struct TextButton : ::testing::Test {
    TestGame g{{.boot_game = false, .draw = true, .start_room = shell_bare_room()}, use_standin_assets};
    int at(double x, double y) { return surface_getpixel(application_surface, int(x), int(y)); }
};
} // namespace

TEST_F(TextButton, LabelFollowsTheImageScaleNotThePress) {
    global_reset();
    instance_create<obj_mtPool>(1, 1);
    instance_create<Clear>(0, 0, 1000);
    auto* b = instance_create<obj_text_btn>(400, 300);
    b->sprite_index = coloured_square(100, 100, 0, 0, 255); // blue picture
    b->text = coloured_square(20, 20, 255, 255, 255);       // white label, drawn brown
    b->text_offset_x = 50;
    b->image_xscale = b->image_yscale = 1.2;
    g.frames(1);
    const int brown = 2711714, blue = 0xFF0000;
    EXPECT_EQ(at(400 + 60 + 11, 300), brown) << "label centred 1.2 x 50 right, 24 wide";
    EXPECT_EQ(at(400 + 60 + 13, 300), 0) << "and no wider";
    EXPECT_EQ(at(400 - 58, 300), blue) << "picture 120 wide";
    EXPECT_EQ(at(400 + 60 - 11, 300 + 11), brown) << "label 24 high";
    EXPECT_EQ(at(400 + 60 + 5, 300 + 13), 0);

    g.touch(0, 400, 300);
    g.frames(2); // press frame 4: scale 0.90
    EXPECT_NEAR(b->scl, 0.9, 1e-9);
    EXPECT_EQ(at(400 - 58, 300), 0) << "the picture shrinks to 108";
    EXPECT_EQ(at(400 - 52, 300), blue);
    EXPECT_EQ(at(400 + 60 + 11, 300), brown) << "the label does not";
    const int label = b->text;
    instance_destroy(b);
    EXPECT_FALSE(sprite_exists(label)) << "the button owns its label";
}
