// Headless drawing benchmark: a room of 5,000 sprites from 20 pictures, drawn for N frames.
// Prints frames per second and draw calls per frame.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/gfx_api.h"

namespace {
constexpr int display_w = 1024, display_h = 575;
constexpr int picture_count = 20, sprites_drawn = 5000;

// Paints picture i as an opaque disc on a transparent ground, saves it as a PNG and returns its
// path.
std::string write_picture(const std::filesystem::path& dir, int i) {
    // Widths repeat every 5 pictures and heights every 4, so the 20 pictures all differ in size:
    // picture 7 is 24 + 2 * 8 = 40 wide and 24 + 3 * 8 = 48 high.
    int w = 24 + (i % 5) * 8, h = 24 + (i % 4) * 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stepped by pitch, since a surface may pad its rows beyond w * 4 bytes.
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // Measured from the pixel's centre, hence the 0.5, against a radius of half the
            // shorter side.
            bool inside = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) < std::min(w, h) / 2.0;
            p[0] = uint8_t(40 + i * 10);
            p[1] = uint8_t(255 - i * 11);
            p[2] = uint8_t((x * 8) & 255);
            p[3] = inside ? 255 : 0;
        }
    std::string path = (dir / ("pic" + std::to_string(i) + ".png")).string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}
} // namespace

int main(int argc, char** argv) {
    // At least one frame, because the count divides the draw calls below.
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    if (!gfx_init_headless(display_w, display_h)) {
        std::fprintf(stderr, "gfx_bench: no headless GL context\n");
        return 1;
    }
    auto dir = std::filesystem::temp_directory_path() / "gfx_bench";
    std::filesystem::create_directories(dir);
    std::vector<int> pictures;
    for (int i = 0; i < picture_count; ++i)
        pictures.push_back(sprite_add(write_picture(dir, i)));
    // The origin goes to the middle of each picture, so the sprites turn about their centres.
    for (int& p : pictures)
        sprite_set_offset(p, sprite_get_width(p) / 2.0, sprite_get_height(p) / 2.0);

    struct Thing {
        int spr;
        double x, y, vx, vy, angle, spin;
        int col;
    };
    std::vector<Thing> things;
    uint32_t seed = 12345;
    // A linear congruential generator on wrapping 32-bit arithmetic; the fixed seed gives the same
    // scene on every run. The top 24 bits divided by 2^24 give a fraction below 1, so the result
    // stays under hi.
    auto rnd = [&seed](double lo, double hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * (seed >> 8) / double(1 << 24);
    };
    // Interleaved pictures, as instances of many kinds at mixed depths would be.
    for (int i = 0; i < sprites_drawn; ++i)
        things.push_back({pictures[size_t(i % picture_count)], rnd(0, display_w), rnd(0, display_h),
                          rnd(-2, 2), rnd(-2, 2), rnd(0, 360), rnd(-3, 3), int(rnd(0, 0xFFFFFF))});

    long long calls_before = gfx_draw_calls();
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        gfx_begin_frame(display_w, display_h);
        gfx_set_view(0, 0, display_w, display_h);
        draw_clear(0x403020);
        for (auto& t : things) {
            // Adding the width first keeps the argument positive for leftward motion: x = 1 with
            // vx = -2 gives fmod(1023, 1024) = 1023, the right edge.
            t.x = std::fmod(t.x + t.vx + display_w, double(display_w));
            t.y = std::fmod(t.y + t.vy + display_h, double(display_h));
            t.angle += t.spin;
            draw_sprite_ext(t.spr, 0, t.x, t.y, 1, 1, t.angle, t.col, 1);
        }
        gfx_begin_gui(display_w, display_h);
        draw_text(10, 10, "frame " + std::to_string(f % 60));
        gfx_present(display_w, display_h);
    }
    gfx_flush();
    std::vector<uint8_t> px;
    int w, h;
    gfx_read_presented(px, w, h); // waits for the GPU to finish the last frame
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double calls = double(gfx_draw_calls() - calls_before) / frames;
    std::printf("gfx_bench: %d sprites from %d pictures, %d frames of %dx%d\n", sprites_drawn, picture_count,
                frames, display_w, display_h);
    std::printf("frames per second: %.1f\n", frames / secs);
    std::printf("draw calls per frame: %.1f\n", calls);
    // Taken after the clock has stopped, so it does not count in the figures, and before the
    // shutdown.
    if (argc > 2) gfx_screenshot(argv[2]);
    gfx_shutdown();
    // The exit code makes the run a check on batching: an average of 50 or more draw calls a frame
    // returns 2.
    return calls < 50 ? 0 : 2;
}
