/*
 * Starts each test with a headless frame and a known drawing state, and gives it a surface to draw
 * on and helpers that compare packed colours. A test writes its pictures with write_png, calls
 * target to create and bind a surface, draws, and reads back through px. TearDown then unbinds and
 * frees that surface. Colours are packed with red in the lowest byte, the layout that write_png,
 * rgba, show and near share.
 */
#pragma once
// Shared set-up for the renderer tests: one headless context per process, tiny PNGs written
// by the tests themselves, and pixel checks.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "engine/gfx/gfx_api.h"

namespace gfxtest {
constexpr int window_w = 320, window_h = 200;

// One folder per test process (every case runs in a process of its own), removed at its end.
inline std::filesystem::path temp_dir() {
    struct Dir {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("gfx_test_" + std::to_string(getpid()));
        // Runs at normal process exit; the error_code overload keeps a failed removal from
        // throwing out of a destructor.
        ~Dir() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static Dir d;
    std::filesystem::create_directories(d.path);
    return d.path;
}

// px(x, y) gives 0xAABBGGRR.
inline std::string write_png(const std::string& name, int w, int h,
                             const std::function<uint32_t(int, int)>& px) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = px(x, y);
            // Rows are stepped by pitch, which may exceed w * 4. RGBA32 means R, G, B, A in byte
            // order, hence the single-byte writes.
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c & 255;
            p[1] = (c >> 8) & 255;
            p[2] = (c >> 16) & 255;
            p[3] = (c >> 24) & 255;
        }
    std::string path = (temp_dir() / name).string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// Arguments must be 0 to 255, or they spill into the next channel: rgba(255, 0, 128, 255) is
// 0xFF8000FF.
inline uint32_t rgba(int r, int g, int b, int a) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}

inline std::string show(uint32_t c) {
    return "(" + std::to_string(c & 255) + "," + std::to_string((c >> 8) & 255) + "," +
           std::to_string((c >> 16) & 255) + "," + std::to_string(c >> 24) + ")";
}

// Each channel within tol of the expected one.
inline ::testing::AssertionResult near(uint32_t got, uint32_t want, int tol = 1) {
    for (int sh = 0; sh < 32; sh += 8) {
        int a = (got >> sh) & 255, b = (want >> sh) & 255;
        if (std::abs(a - b) > tol)
            return ::testing::AssertionFailure() << "got " << show(got) << " want " << show(want);
    }
    return ::testing::AssertionSuccess();
}

class Gfx : public ::testing::Test {
  protected:
    // The surface of the latest target call, which px reads and TearDown frees; -1 before the
    // first.
    int surf = -1;
    void SetUp() override {
        ASSERT_TRUE(gfx_init_headless(window_w, window_h));
        gfx_set_shader_dir(GAME_SOURCE_DIR "/engine/gfx/shaders");
        gfx_begin_frame(window_w, window_h);
        reset_state();
    }
    void TearDown() override {
        // A test that stops at an ASSERT may leave targets bound, so they are all popped before
        // the surface is freed.
        while (surface_get_target() != -1)
            surface_reset_target();
        if (surface_exists(surf)) surface_free(surf);
        reset_state();
        gfx_flush();
    }
    static void reset_state() {
        gpu_set_blendmode(bm_normal);
        gpu_set_blendenable(true);
        gpu_set_colorwriteenable(true, true, true, true);
        gpu_set_alphatestenable(false);
        gpu_set_texrepeat(false);
        shader_reset();
        draw_set_colour(0xFFFFFF);
        draw_set_alpha(1);
        draw_set_halign(fa_left);
        draw_set_valign(fa_top);
    }
    // A cleared surface of w x h as the target.
    int target(int w, int h, int col = 0, double alpha = 0) {
        surf = surface_create(w, h);
        EXPECT_TRUE(surface_set_target(surf));
        draw_clear_alpha(col, alpha);
        return surf;
    }
    uint32_t px(int x, int y) { return surface_getpixel_ext(surf, x, y); }
};
} // namespace gfxtest
