/*
 * Gives each drawing test a headless 320 x 200 renderer that draws into a 100 x 60 transparent
 * surface, with helpers that make PNG input and compare pixels. The surface stays the target from
 * SetUp to TearDown: a test draws, reads through px, which flushes first, and clears between
 * poses. Pictures, constants and read pixels share one byte order, so they compare directly.
 */
#pragma once
// Drawing poses headless into a surface and reading the pixels back.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <functional>

#include "engine/gfx/gfx_api.h"
#include "skeleton_fixture.h"

namespace skel_fixture {
constexpr uint32_t red = 0xFF0000FF, blue = 0xFFFF0000, green = 0xFF00FF00, white = 0xFFFFFFFF;

// px(x, y) gives 0xAABBGGRR.
inline std::string write_png(const std::string& path, int w, int h,
                             const std::function<uint32_t(int, int)>& px) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = px(x, y);
            // RGBA32 is R, G, B, A in memory on either endianness, so the low byte of c goes
            // first. Rows step by pitch, which may exceed w * 4.
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            for (int i = 0; i < 4; ++i)
                p[i] = (c >> (8 * i)) & 255;
        }
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    return path;
}

inline ::testing::AssertionResult near(uint32_t got, uint32_t want, int tol = 2) {
    for (int sh = 0; sh < 32; sh += 8) {
        int a = (got >> sh) & 255, b = (want >> sh) & 255;
        // Compared per channel: with tol 2, 0x7E passes for 0x80 and 0x7D fails.
        if (std::abs(a - b) > tol)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << " want 0x" << want;
    }
    return ::testing::AssertionSuccess();
}

struct Draw : ::testing::Test {
    TempDir tmp;
    int surf = -1;
    void SetUp() override {
        ASSERT_TRUE(gfx_init_headless(320, 200));
        gfx_begin_frame(320, 200);
        gpu_set_blendmode(bm_normal);
        surf = surface_create(100, 60);
        ASSERT_TRUE(surface_set_target(surf));
        draw_clear_alpha(0, 0);
    }
    void TearDown() override {
        // Unwinds until no target is left, so surf is no longer drawn to when it is freed.
        while (surface_reset_target()) {
        }
        surface_free(surf);
        gpu_set_blendmode(bm_normal);
    }
    uint32_t px(int x, int y) {
        gfx_flush();
        return surface_getpixel_ext(surf, x, y);
    }
    void clear() { draw_clear_alpha(0, 0); }
    // A 4 x 4 picture: red top half, blue bottom half.
    int red_over_blue() {
        return sprite_add(write_png(tmp.path("rb.png"), 4, 4, [](int, int y) { return y < 2 ? red : blue; }));
    }
};
} // namespace skel_fixture
