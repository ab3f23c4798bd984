#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
// 2 x 1: left pixel red, right pixel green; origin at the left pixel's centre of its top edge.
int two_pixels() {
    static std::string path = write_png(
        "two.png", 2, 1, [](int x, int) { return x == 0 ? rgba(255, 0, 0, 255) : rgba(0, 255, 0, 255); });
    return sprite_add(path, 1, 0, 0);
}

// 4 x 4 with a different colour in each quadrant.
int quadrants() {
    static std::string path = write_png("quad.png", 4, 4, [](int x, int y) {
        if (y < 2) return x < 2 ? rgba(255, 0, 0, 255) : rgba(0, 255, 0, 255);
        return x < 2 ? rgba(0, 0, 255, 255) : rgba(255, 255, 255, 255);
    });
    return sprite_add(path, 1, 2, 2);
}
} // namespace

using SpriteDraw = Gfx;

TEST_F(SpriteDraw, TintMultipliesEveryChannelAndAlphaScales) {
    int s = quadrants();
    target(4, 4);
    // Tint 0xBBGGRR = (128, 255, 64) at alpha 1 over transparent.
    draw_sprite_ext(s, 0, 2, 2, 1, 1, 0, 0x40FF80, 1);
    EXPECT_TRUE(near(px(3, 3), rgba(128, 255, 64, 255)));
    EXPECT_TRUE(near(px(2, 0), rgba(0, 255, 0, 255)));
    EXPECT_TRUE(near(px(0, 0), rgba(128, 0, 0, 255)));
    // Half alpha of white over opaque black.
    draw_clear(0);
    draw_sprite_ext(s, 0, 2, 2, 1, 1, 0, 0xFFFFFF, 0.5);
    EXPECT_TRUE(near(px(3, 3), rgba(128, 128, 128, 255)));
    // The plain form is white at the draw alpha.
    draw_clear(0);
    draw_set_alpha(0.25);
    draw_sprite(s, 0, 2, 2);
    EXPECT_TRUE(near(px(3, 3), rgba(64, 64, 64, 255)));
    sprite_delete(s);
}

TEST_F(SpriteDraw, RotationIsCounterclockwiseOnScreen) {
    int s = two_pixels();
    target(5, 5);
    struct Case {
        double angle;
        int rx, ry, gx, gy; // where the red and the green pixel land, drawn at (2, 2)
    } cases[] = {
        {0, 2, 2, 3, 2},   {90, 2, 1, 2, 0}, // the right-hand pixel turns upwards
        {180, 1, 1, 0, 1}, {270, 1, 2, 1, 3}, {-90, 1, 2, 1, 3},
    };
    for (const Case& c : cases) {
        draw_clear_alpha(0, 0);
        draw_sprite_ext(s, 0, 2, 2, 1, 1, c.angle, 0xFFFFFF, 1);
        EXPECT_TRUE(near(px(c.rx, c.ry), rgba(255, 0, 0, 255))) << "angle " << c.angle;
        EXPECT_TRUE(near(px(c.gx, c.gy), rgba(0, 255, 0, 255))) << "angle " << c.angle;
    }
    // A mirrored scale flips about the origin.
    draw_clear_alpha(0, 0);
    draw_sprite_ext(s, 0, 3, 0, -1, 1, 0, 0xFFFFFF, 1);
    EXPECT_TRUE(near(px(2, 0), rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(px(1, 0), rgba(0, 255, 0, 255)));
    sprite_delete(s);
}

TEST_F(SpriteDraw, PartStretchedPosAndTiled) {
    int s = quadrants();
    target(8, 8);
    // The bottom-right quadrant (white) at (5, 5), origin ignored.
    draw_sprite_part(s, 0, 2, 2, 2, 2, 5, 5);
    EXPECT_TRUE(near(px(5, 5), rgba(255, 255, 255, 255)));
    EXPECT_TRUE(near(px(6, 6), rgba(255, 255, 255, 255)));
    EXPECT_TRUE(near(px(4, 4), 0));
    // A part reaching past the frame keeps its pixels where they belong.
    draw_clear_alpha(0, 0);
    draw_sprite_part(s, 0, -1, 0, 3, 1, 0, 0);
    EXPECT_TRUE(near(px(0, 0), 0));
    EXPECT_TRUE(near(px(1, 0), rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(px(2, 0), rgba(255, 0, 0, 255)));

    draw_clear_alpha(0, 0);
    draw_sprite_stretched(s, 0, 0, 0, 8, 8); // each quadrant 4 x 4
    EXPECT_TRUE(near(px(3, 3), rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(px(4, 3), rgba(0, 255, 0, 255)));
    EXPECT_TRUE(near(px(3, 4), rgba(0, 0, 255, 255)));
    EXPECT_TRUE(near(px(7, 7), rgba(255, 255, 255, 255)));

    // Four corners given clockwise from the top-left, here mirrored left to right.
    draw_clear_alpha(0, 0);
    draw_sprite_pos(s, 0, 4, 0, 0, 0, 0, 4, 4, 4, 1);
    EXPECT_TRUE(near(px(3, 0), rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(px(0, 0), rgba(0, 255, 0, 255)));

    // Tiling covers the whole target from one copy's place.
    draw_clear_alpha(0, 0);
    draw_sprite_tiled(s, 0, 3, 3); // a copy's top-left at (1, 1)
    EXPECT_TRUE(near(px(1, 1), rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(px(5, 5), rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(px(0, 0), rgba(255, 255, 255, 255)));
    EXPECT_TRUE(near(px(5, 7), rgba(0, 0, 255, 255)));
    sprite_delete(s);
}

TEST_F(SpriteDraw, ViewMapsRoomUnitsOntoTheDrawingSurface) {
    int s = quadrants();
    gfx_begin_frame(8, 8);
    gfx_set_view(100, 50, 16, 16); // half scale: 2 room units per pixel
    draw_clear_alpha(0, 0);
    draw_sprite_ext(s, 0, 108, 58, 2, 2, 0, 0xFFFFFF, 1); // 8 x 8 room units at (104, 54)
    gfx_flush();
    EXPECT_TRUE(near(surface_getpixel_ext(application_surface, 2, 2), rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(surface_getpixel_ext(application_surface, 5, 5), rgba(255, 255, 255, 255)));
    EXPECT_TRUE(near(surface_getpixel_ext(application_surface, 1, 1), 0));
    // A surface target draws in its own pixels whatever the room view is.
    target(4, 4);
    draw_sprite(s, 0, 2, 2);
    EXPECT_TRUE(near(px(0, 0), rgba(255, 0, 0, 255)));
    gfx_begin_frame(window_w, window_h);
    sprite_delete(s);
}
