#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "engine/gfx/image.h"
#include "engine/io/debug.h"
#include "engine/io/write_behind.h"
#include "tests/support/scratch_dir.h"
#include "gfx_fixture.h"

using namespace gfxtest;

using Surfaces = Gfx;

TEST_F(Surfaces, PresentationCentresTheDrawingSurfaceInAWiderWindow) {
    gfx_window_resized(300, 100);
    gfx_begin_frame(200, 100);
    draw_clear(0x0000FF);
    gfx_present(300, 100);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(gfx_read_presented(px, w, h));
    ASSERT_EQ(w, 300);
    ASSERT_EQ(h, 100);
    auto at = [&](int x, int y) {
        return rgba(px[(y * w + x) * 4], px[(y * w + x) * 4 + 1], px[(y * w + x) * 4 + 2],
                    px[(y * w + x) * 4 + 3]);
    };
    EXPECT_EQ(at(49, 50), rgba(0, 0, 0, 255));
    EXPECT_EQ(at(50, 0), rgba(255, 0, 0, 255));
    EXPECT_EQ(at(249, 99), rgba(255, 0, 0, 255));
    EXPECT_EQ(at(250, 50), rgba(0, 0, 0, 255));

    // The GUI layer draws in window pixels over the presented frame.
    gfx_begin_frame(200, 100);
    draw_clear(0x0000FF);
    gfx_begin_gui(300, 100);
    draw_set_colour(0x00FF00);
    draw_rectangle(0, 0, 10, 10, false);
    gfx_present(300, 100);
    gfx_read_presented(px, w, h);
    EXPECT_EQ(at(5, 5), rgba(0, 255, 0, 255));
    EXPECT_EQ(at(60, 5), rgba(255, 0, 0, 255));

    // The screenshot is that frame as a PNG.
    std::string shot = (temp_dir() / "shot.png").string();
    ASSERT_TRUE(gfx_screenshot(shot));
    Image img;
    std::string err;
    ASSERT_TRUE(gfx_internal::image_load_png(shot, img, err));
    EXPECT_EQ(img.w, 300);
    EXPECT_EQ(img.px(5, 5)[1], 255);
    gfx_window_resized(window_w, window_h);
}

TEST_F(Surfaces, CountedTurnOffsKeepPresentationOffUntilAllAreGivenBack) {
    application_surface_draw_enable(false);
    application_surface_draw_enable(false);
    EXPECT_EQ(application_surface_draw_off_count(), 2);
    application_surface_draw_enable(true);
    EXPECT_FALSE(application_surface_is_draw_enabled());
    gfx_begin_frame(window_w, window_h);
    draw_clear(0xFFFFFF);
    gfx_present(window_w, window_h);
    std::vector<uint8_t> px;
    int w, h;
    gfx_read_presented(px, w, h);
    EXPECT_EQ(px[0], 0); // the window stays black
    application_surface_draw_enable(true);
    application_surface_draw_enable(true); // one more than was turned off: no debt
    EXPECT_TRUE(application_surface_is_draw_enabled());
    EXPECT_EQ(application_surface_draw_off_count(), 0);
    gfx_begin_frame(window_w, window_h);
    draw_clear(0xFFFFFF);
    gfx_present(window_w, window_h);
    gfx_read_presented(px, w, h);
    EXPECT_EQ(px[0], 255);
}

TEST_F(Surfaces, LostContextDropsEverySurfaceAndHandlesStayUnused) {
    int a = surface_create(4, 4);
    int b = surface_create(4, 4);
    surface_set_target(b);
    gfx_lose_context_for_test();
    EXPECT_FALSE(surface_exists(a));
    EXPECT_FALSE(surface_exists(b));
    EXPECT_FALSE(surface_exists(application_surface));
    debug_lines_clear();
    EXPECT_FALSE(surface_set_target(a));
    draw_surface(a, 0, 0);
    EXPECT_EQ(surface_getpixel(a, 0, 0), 0);
    EXPECT_EQ(debug_lines().size(), 3u);
    // The game rebuilds its surfaces under new handles; the drawing surface comes back.
    int c = surface_create(4, 4);
    EXPECT_GT(c, b);
    gfx_begin_frame(window_w, window_h);
    EXPECT_TRUE(surface_exists(application_surface));
    draw_clear(0x00FF00);
    gfx_flush();
    EXPECT_EQ(surface_getpixel(application_surface, 3, 3), 0x00FF00);
    surface_free(c);
}

TEST_F(Surfaces, TargetStackAndExactReadBack) {
    int outer = target(4, 4, 0x0000FF, 1);
    int inner = surface_create(2, 2);
    surface_set_target(inner);
    draw_clear_alpha(0xFF0000, 0.5);
    EXPECT_TRUE(surface_reset_target());
    // Back on the outer surface.
    draw_set_colour(0x00FF00);
    draw_rectangle(3, 3, 4, 4, false);
    EXPECT_EQ(surface_getpixel(outer, 3, 3), 0x00FF00);
    EXPECT_EQ(surface_getpixel(outer, 0, 0), 0x0000FF);
    EXPECT_TRUE(near(surface_getpixel_ext(inner, 1, 1), rgba(0, 0, 255, 128)));
    std::vector<uint8_t> region;
    ASSERT_TRUE(surface_read_rgba(outer, 2, 2, 2, 2, region));
    std::vector<uint8_t> want = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255};
    EXPECT_EQ(region, want);
    EXPECT_FALSE(surface_read_rgba(outer, 3, 3, 2, 2, region));
    EXPECT_EQ(surface_getpixel_ext(outer, -1, 0), 0u);

    // Copying replaces pixels, alpha included, clipped to the destination.
    surface_copy_part(outer, 3, 0, inner, 0, 0, 2, 2);
    EXPECT_TRUE(near(surface_getpixel_ext(outer, 3, 0), rgba(0, 0, 255, 128)));
    EXPECT_EQ(surface_getpixel(outer, 2, 0), 0x0000FF);

    // A surface drawn elsewhere; it cannot be drawn into itself.
    debug_lines_clear();
    draw_surface(outer, 0, 0);
    EXPECT_EQ(debug_lines().size(), 1u);
    surface_reset_target();
    EXPECT_FALSE(surface_reset_target());
    surface_free(inner);
    EXPECT_FALSE(surface_exists(inner));
}

TEST_F(Surfaces, DrawSurfaceFormsAndResize) {
    int src = target(2, 2, 0xFFFFFF, 1);
    draw_set_colour(0x0000FF);
    draw_rectangle(0, 0, 1, 1, false); // red top-left pixel
    surface_reset_target();
    int dst = surface_create(6, 6);
    surface_set_target(dst);
    draw_clear_alpha(0, 0);
    draw_surface(src, 0, 0);
    draw_surface_ext(src, 6, 0, -1, 1, 0, 0xFFFFFF, 1); // mirrored at the right edge
    draw_surface_stretched(src, 0, 2, 4, 4);            // each pixel 2 x 2
    draw_surface_part(src, 0, 0, 1, 1, 5, 5);
    surface_reset_target();
    EXPECT_EQ(surface_getpixel(dst, 0, 0), 0x0000FF);
    EXPECT_EQ(surface_getpixel(dst, 1, 1), 0xFFFFFF);
    EXPECT_EQ(surface_getpixel(dst, 5, 0), 0x0000FF);
    EXPECT_EQ(surface_getpixel(dst, 1, 3), 0x0000FF);
    EXPECT_EQ(surface_getpixel(dst, 2, 3), 0xFFFFFF);
    EXPECT_EQ(surface_getpixel(dst, 5, 5), 0x0000FF);
    EXPECT_EQ(surface_getpixel_ext(dst, 4, 5) >> 24, 0u);

    surface_resize(dst, 3, 5);
    EXPECT_EQ(surface_get_width(dst), 3);
    EXPECT_EQ(surface_get_height(dst), 5);
    EXPECT_EQ(surface_getpixel_ext(dst, 0, 0), 0u);
    EXPECT_EQ(surface_create(0, 5), -1);
    surface_free(dst);
}

TEST_F(Surfaces, SavedPngHoldsTheSurfacePixels) {
    target(3, 2, 0x00FF00, 1);
    draw_set_colour(0x0000FF);
    draw_rectangle(2, 1, 3, 2, false);
    std::string path = (temp_dir() / "surf.png").string();
    ASSERT_TRUE(surface_save(surf, path));
    Image img;
    std::string err;
    ASSERT_TRUE(gfx_internal::image_load_png(path, img, err));
    EXPECT_EQ(img.w, 3);
    EXPECT_EQ(img.h, 2);
    EXPECT_EQ(img.px(2, 1)[0], 255);
    EXPECT_EQ(img.px(0, 0)[1], 255);
    std::string part = (temp_dir() / "part.png").string();
    ASSERT_TRUE(surface_save_part(surf, part, 2, 1, 1, 1));
    ASSERT_TRUE(gfx_internal::image_load_png(part, img, err));
    EXPECT_EQ(img.w, 1);
    EXPECT_EQ(img.px(0, 0)[0], 255);
    EXPECT_FALSE(surface_save(surf, "/nonexistent-dir/x.png"));
}

// Saved behind, the picture is the one a save now writes, byte for byte; a reader right after the
// save waits for it; a failed write is reported at the next wait, its follow-up never runs.
TEST_F(Surfaces, APictureSavedBehindIsTheSameFileAndReadersWaitForIt) {
    ScratchDir dir;
    target(40, 30, 0x00FF00, 1);
    draw_set_colour(0x0000FF);
    draw_rectangle(5, 4, 30, 20, false);
    const std::string now = (dir / "now.png").string(), tmp = (dir / "behind.png.tmp").string(),
                      behind = (dir / "behind.png").string();
    ASSERT_TRUE(surface_save_part(surf, now, 3, 2, 33, 25));
    std::vector<std::string> answers;
    ASSERT_TRUE(surface_save_part_later(
        surf, tmp, 3, 2, 33, 25, [&](bool ok) { answers.push_back(ok ? "ok" : "failed"); },
        [tmp, behind] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150)); // still busy when read
            std::filesystem::rename(tmp, behind);
        }));
    // What the surface holds now is not what was saved.
    draw_clear(0xFFFFFF);
    int w = 0, h = 0;
    std::string err;
    ASSERT_TRUE(gfx_internal::image_png_size(behind, w, h, err)) << err;
    EXPECT_EQ(w, 33);
    EXPECT_EQ(h, 25);
    Image a, b;
    ASSERT_TRUE(gfx_internal::image_load_png(now, a, err)) << err;
    ASSERT_TRUE(gfx_internal::image_load_png(behind, b, err)) << err;
    EXPECT_TRUE(a.rgba == b.rgba);
    EXPECT_EQ(b.px(10, 10)[0], 255); // the red rectangle, shifted by the part's corner
    EXPECT_EQ(b.px(0, 0)[1], 255);
    auto bytes = [](const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes(behind), bytes(now));
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});

    debug_lines_clear();
    bool followed = false;
    const std::string nowhere = (dir / "missing" / "x.png").string();
    ASSERT_TRUE(surface_save_part_later(
        surf, nowhere, 0, 0, 4, 4, [&](bool ok) { answers.push_back(ok ? "ok" : "failed"); },
        [&followed] { followed = true; }));
    EXPECT_TRUE(debug_lines().empty());
    io_writes_wait();
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "failed"}));
    EXPECT_FALSE(followed);
    EXPECT_EQ(debug_lines(), std::vector<std::string>{"surface_save: cannot write " + nowhere});

    // A read-back outside the surface fails at once and queues nothing.
    EXPECT_FALSE(surface_save_part_later(surf, nowhere, 30, 20, 40, 40, [&](bool) { answers.push_back("late"); }));
    EXPECT_EQ(io_writes_pending(), 0);
    io_writes_wait();
    EXPECT_EQ(answers.size(), 2u);
}

// Every byte value in every channel, neighbours far apart (the row differences wrap), an odd
// size: what the writer stores reads back exactly through the decoder the game loads with.
TEST(SavedPng, AnyPixelsReadBackExactly) {
    Image src;
    src.w = 37;
    src.h = 5;
    src.rgba.resize(size_t(src.w) * src.h * 4);
    uint32_t seed = 12345;
    for (uint8_t& b : src.rgba) {
        seed = seed * 1103515245u + 12345u;
        b = uint8_t(seed >> 16);
    }
    const std::string path = (temp_dir() / "bytes.png").string();
    ASSERT_TRUE(gfx_internal::image_save_png(path, src));
    Image back;
    std::string err;
    ASSERT_TRUE(gfx_internal::image_load_png(path, back, err)) << err;
    EXPECT_EQ(back.w, src.w);
    EXPECT_EQ(back.h, src.h);
    EXPECT_TRUE(back.rgba == src.rgba);
    std::filesystem::remove(path);
}

// A new surface reads transparent whatever write mask the game has set, and the mask it set still
// holds after; a surface made where a freed one lay holds none of its pixels.
TEST_F(Surfaces, NewSurfacesStartTransparentUnderAnyMask) {
    const int old = target(64, 64, 0xFFFFFF, 1);
    surface_reset_target();
    surface_free(old);
    gpu_set_colorwriteenable(true, false, true, false);
    const int s = surface_create(64, 64);
    for (auto [x, y] : {std::pair{0, 0}, {63, 63}, {31, 17}})
        EXPECT_EQ(surface_getpixel_ext(s, x, y), 0u) << x << "," << y;
    surface_set_target(s);
    draw_set_colour(0xFFFFFF);
    draw_rectangle(0, 0, 63, 63, false);
    surface_reset_target();
    gpu_set_colorwriteenable(true, true, true, true);
    EXPECT_EQ(surface_getpixel_ext(s, 5, 5), rgba(255, 0, 255, 0)) << "the game's mask still holds";
    surface_free(s);
}
