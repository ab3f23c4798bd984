#include "gfx_fixture.h"

using namespace gfxtest;

// A whole frame as a player would see it, written to gfx_scene.png in the temp folder for a
// person to look at.
TEST(Scene, HeadlessScreenshotOfSpritesTextAndPrimitives) {
    ASSERT_TRUE(gfx_init_headless(720, 360));
    gfx_set_shader_dir(GAME_SOURCE_DIR "/engine/gfx/shaders");
    gfx_window_resized(720, 360);
    gfx_begin_frame(640, 360);
    gfx_set_view(0, 0, 640, 360);
    draw_clear(0x704020); // dark blue-grey

    // A sky gradient and a ground band.
    draw_rectangle_colour(0, 0, 640, 180, 0xF0C080, 0xF0C080, 0xFFE8D0, 0xFFE8D0, false);
    draw_set_colour(0x3C8C3C);
    draw_rectangle(0, 300, 640, 360, false);

    // Primitives.
    draw_set_colour(0x00D7FF);
    draw_circle(560, 60, 30, false);
    draw_set_colour(0x2020C0);
    draw_triangle(20, 290, 80, 200, 140, 290, false);
    draw_set_colour(0x000000);
    draw_line_width(20, 295, 620, 295, 3);
    draw_set_colour(0xFFFFFF);
    draw_rectangle(150, 200, 230, 290, true);
    draw_circle(190, 245, 20, true);

    // Sprites: the placeholders, tinted, turned, and through the shaders.
    draw_sprite(spr_gear, 0, 290, 250);
    draw_sprite_ext(spr_gear, 0, 360, 250, 0.75, 0.75, 22.5, 0x40A0FF, 1);
    draw_sprite(spr_error, 0, 430, 250);
    draw_sprite(skeleton_fake, 0, 500, 245);
    shader_set(shd_desaturateL);
    draw_sprite_ext(spr_error, 0, 580, 250, 0.75, 0.75, 0, 0xFFFFFF, 1);
    shader_reset();
    gpu_set_blendmode(bm_add);
    draw_sprite_ext(spr_gear, 0, 560, 60, 0.6, 0.6, 0, 0x2040FF, 0.8);
    gpu_set_blendmode(bm_normal);

    // Texts in the game's scripts, as text sprites tinted brown and with the engine font.
    const char* lines[] = {"Hello, train!", "Привет, поезд!", "مرحبا بالقطار", "สวัสดีรถไฟ", "नमस्ते रेलगाड़ी"};
    for (int i = 0; i < 5; ++i) {
        int s = sprite_from_text(lines[i], 26, 6, 0);
        draw_sprite_ext(s, 0, 20, 10 + i * 36, 1, 1, 0, 0x2960A2, 1);
        sprite_delete(s);
    }
    draw_set_colour(0xFFFFFF);
    draw_set_halign(fa_center);
    draw_text(420, 150, "draw_text: 你好 / こんにちは");
    draw_set_halign(fa_left);
    draw_text_transformed(300, 120, "tilted", 1.2, 1.2, 15);

    gfx_present(720, 360);
    std::string path = (temp_dir().parent_path() / "gfx_scene.png").string();
    ASSERT_TRUE(gfx_screenshot(path));

    std::vector<uint8_t> px;
    int w, h;
    ASSERT_TRUE(gfx_read_presented(px, w, h));
    auto at = [&](int x, int y) {
        return rgba(px[(y * w + x) * 4], px[(y * w + x) * 4 + 1], px[(y * w + x) * 4 + 2], 255);
    };
    EXPECT_EQ(at(10, 100), rgba(0, 0, 0, 255));           // the bar left of the centred frame
    EXPECT_EQ(at(40 + 600, 340), rgba(60, 140, 60, 255)); // ground, shifted right by 40
    EXPECT_EQ(at(40 + 560, 60) & 0xFF, 255u);             // the sun, added onto
    gfx_window_resized(window_w, window_h);
    gfx_begin_frame(window_w, window_h);
}
