/*
 * Checks blending by drawing onto tiny surfaces and reading the pixels back. Expected values are
 * worked out in the tests from the blend arithmetic, then compared exactly or within a small
 * tolerance. Blend mode, write mask and alpha test are shared drawing state, so the tests reset it
 * before they read a result.
 */
#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
// One pixel of (200, 100, 50) at alpha 128.
int half_pixel() {
    // The file is written on the first call only, while each call adds a sprite that the caller
    // must delete.
    static std::string path = write_png("half.png", 1, 1, [](int, int) { return rgba(200, 100, 50, 128); });
    return sprite_add(path);
}

// Channel 3 is alpha, the top byte.
int channel(uint32_t c, int i) { return (c >> (8 * i)) & 255; }
} // namespace

using Blend = Gfx;

// Source (200, 100, 50, a = 128/255) over destination (40, 80, 160, 255).
TEST_F(Blend, EachModeGivesItsPixel) {
    const double a = 128 / 255.0;
    auto mix = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    // Each expected pixel spells out its mode's factors. Normal red is 200 * 0.502 + 40 * 0.498,
    // about 120. Subtract ignores source alpha for colour, leaving red at 40 * (1 - 200/255),
    // about 9, but scales the destination alpha to 127. Max weights alpha like a colour, giving
    // 191, where normal keeps 255. The separate alpha case uses zero for both alpha factors, so
    // its colour matches normal while alpha ends at 0.
    struct Case {
        const char* name;
        std::function<void()> set;
        uint32_t want;
    } cases[] = {
        {"normal", [] { gpu_set_blendmode(bm_normal); },
         rgba(mix(200 * a + 40 * (1 - a)), mix(100 * a + 80 * (1 - a)), mix(50 * a + 160 * (1 - a)), 255)},
        {"add", [] { gpu_set_blendmode(bm_add); },
         rgba(mix(200 * a + 40), mix(100 * a + 80), mix(50 * a + 160), 255)},
        {"subtract", [] { gpu_set_blendmode(bm_subtract); },
         rgba(mix(40 * (1 - 200 / 255.0)), mix(80 * (1 - 100 / 255.0)), mix(160 * (1 - 50 / 255.0)),
              mix(255 * (1 - a)))},
        {"max", [] { gpu_set_blendmode(bm_max); },
         rgba(mix(200 * a + 40 * (1 - 200 / 255.0)), mix(100 * a + 80 * (1 - 100 / 255.0)),
              mix(50 * a + 160 * (1 - 50 / 255.0)), mix(128 * a + 255 * (1 - a)))},
        {"multiply", [] { gpu_set_blendmode(bm_multiply); },
         rgba(mix(200 * 40 / 255.0 + 40 * (1 - a)), mix(100 * 80 / 255.0 + 80 * (1 - a)),
              mix(50 * 160 / 255.0 + 160 * (1 - a)), 255)},
        {"ext one/zero", [] { gpu_set_blendmode_ext(bm_one, bm_zero); }, rgba(200, 100, 50, 128)},
        {"ext dest colour/zero", [] { gpu_set_blendmode_ext(bm_dest_colour, bm_zero); },
         rgba(mix(200 * 40 / 255.0), mix(100 * 80 / 255.0), mix(50 * 160 / 255.0), mix(128 * 1.0))},
        {"sepalpha", [] { gpu_set_blendmode_ext_sepalpha(bm_src_alpha, bm_inv_src_alpha, bm_zero, bm_zero); },
         rgba(mix(200 * a + 40 * (1 - a)), mix(100 * a + 80 * (1 - a)), mix(50 * a + 160 * (1 - a)), 0)},
        {"blending off", [] { gpu_set_blendenable(false); }, rgba(200, 100, 50, 128)},
    };
    int s = half_pixel();
    target(1, 1);
    for (const Case& c : cases) {
        // Every case starts from default state and the same destination, so no mode carries over
        // from the one before.
        reset_state();
        draw_clear_alpha(0xA05028, 1); // (40, 80, 160)
        c.set();
        draw_sprite(s, 0, 0, 0);
        reset_state();
        EXPECT_TRUE(near(px(0, 0), c.want, 2)) << c.name;
    }
    sprite_delete(s);
}

TEST_F(Blend, NormalBlendOntoAnEmptySurface) {
    int s = half_pixel();
    int opaque = sprite_add(write_png("opaque.png", 1, 1, [](int, int) { return rgba(10, 20, 30, 255); }));
    target(2, 1);
    draw_sprite(opaque, 0, 0, 0);
    draw_sprite(s, 0, 1, 0);
    // An opaque picture keeps its own pixel; a semi-transparent one is weighted by its alpha.
    EXPECT_EQ(px(0, 0), rgba(10, 20, 30, 255));
    // Colour is weighted by alpha, 200 becoming 100, but alpha itself is stored as 128; weighting
    // it too would give 64.
    const double a = 128 / 255.0;
    EXPECT_TRUE(near(
        px(1, 0), rgba(int(std::lround(200 * a)), int(std::lround(100 * a)), int(std::lround(50 * a)), 128)));
    sprite_delete(s);
    sprite_delete(opaque);
}

TEST_F(Blend, ColourOnlyAndAlphaOnlyWrites) {
    target(2, 1, 0x000000, 0.5);
    gpu_set_colorwriteenable(true, true, true, false);
    draw_set_colour(0x0000FF);
    // Colours are written blue, green, red, so 0x0000FF is red. The far edge is exclusive: the
    // pixel at x = 1 must stay black.
    draw_rectangle(0, 0, 1, 1, false);
    gpu_set_colorwriteenable(false, false, false, true);
    draw_set_alpha(1);
    gpu_set_blendenable(false);
    // White would show up in the black pixel if the mask let any colour through.
    draw_set_colour(0xFFFFFF);
    draw_rectangle(1, 0, 2, 1, false);
    reset_state();
    // Colour written, alpha kept at 0.5; then alpha written, colour kept black.
    EXPECT_TRUE(near(px(0, 0), rgba(255, 0, 0, 128)));
    EXPECT_TRUE(near(px(1, 0), rgba(0, 0, 0, 255)));
    // Clearing writes every channel whatever the mask.
    gpu_set_colorwriteenable(false, false, false, false);
    draw_clear_alpha(0x00FF00, 1);
    reset_state();
    EXPECT_TRUE(near(px(0, 0), rgba(0, 255, 0, 255)));
}

TEST_F(Blend, AlphaTestDropsFragmentsBelowTheReference) {
    int s = half_pixel(); // alpha 128
    target(1, 1);
    struct Case {
        int ref;
        // References 127 and 129 bracket the picture's alpha of 128.
        bool drawn;
    } cases[] = {{0, true}, {100, true}, {127, true}, {129, false}, {255, false}};
    for (const Case& c : cases) {
        // Starting from alpha 0 with blending off, a nonzero alpha afterwards can only come from
        // the sprite.
        draw_clear_alpha(0, 0);
        gpu_set_alphatestenable(true);
        gpu_set_alphatestref(c.ref);
        gpu_set_blendenable(false);
        draw_sprite(s, 0, 0, 0);
        reset_state();
        EXPECT_EQ(channel(px(0, 0), 3) != 0, c.drawn) << "ref " << c.ref;
    }
    sprite_delete(s);
}
