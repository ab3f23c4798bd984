#include "gfx_fixture.h"

using namespace gfxtest;

// Shutting down and starting again gives a working renderer; old handles stay dead.
TEST(Lifecycle, ShutdownAndInitAgain) {
    ASSERT_TRUE(gfx_init_headless(window_w, window_h));
    ASSERT_TRUE(gfx_init_headless(window_w, window_h)); // a second init is harmless
    int s = surface_create(4, 4);
    int old_gear = spr_gear;
    int vb = vertex_create_buffer();
    int spr = sprite_from_text("bye", 20, 0, 0);
    gfx_shutdown();
    gfx_shutdown();
    EXPECT_FALSE(gfx_ready());
    EXPECT_FALSE(surface_exists(s));
    EXPECT_FALSE(sprite_exists(spr));
    EXPECT_FALSE(vertex_buffer_exists(vb));
    draw_sprite(spr, 0, 0, 0); // no context: a reported no-op

    ASSERT_TRUE(gfx_init_headless(window_w, window_h));
    gfx_set_shader_dir(GAME_SOURCE_DIR "/engine/gfx/shaders");
    EXPECT_TRUE(sprite_exists(spr_gear));
    EXPECT_GT(spr_gear, old_gear);
    EXPECT_TRUE(shader_is_compiled(shd_colf));
    int again = surface_create(4, 4);
    EXPECT_GT(again, s);
    surface_set_target(again);
    draw_clear(0x123456);
    surface_reset_target();
    EXPECT_EQ(surface_getpixel(again, 2, 2), 0x123456);
    surface_free(again);
}

// The window path through SDL's GL context, on SDL's offscreen video driver so that no
// display is needed; the same renderer draws, and the frame reaches the window.
TEST(Lifecycle, WindowContextPresentsTheSameFrame) {
    gfx_shutdown();
    if (SDL_VideoInit("offscreen") != 0) GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
    SDL_Window* win = SDL_CreateWindow("gfx", 0, 0, 120, 60, SDL_WINDOW_OPENGL);
    if (!win) {
        SDL_VideoQuit();
        GTEST_SKIP() << "no GL window: " << SDL_GetError();
    }
    ASSERT_TRUE(gfx_init_window(win));
    gfx_begin_frame(60, 60);
    draw_clear(0x0000FF);
    gfx_present(120, 60);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(gfx_read_presented(px, w, h));
    EXPECT_EQ(w, 120);
    EXPECT_EQ(px[(30 * w + 29) * 4], 0);   // left bar
    EXPECT_EQ(px[(30 * w + 30) * 4], 255); // the centred frame
    EXPECT_EQ(px[(30 * w + 90) * 4], 0);   // right bar
    gfx_shutdown();
    SDL_DestroyWindow(win);
    SDL_VideoQuit();
    ASSERT_TRUE(gfx_init_headless(window_w, window_h));
}
