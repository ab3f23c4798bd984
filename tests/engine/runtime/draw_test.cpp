/*
 * Draws two overlapping sprites in a small room and reads colours back from the presented window,
 * then from a kept screenshot. Room positions become window positions by adding the centring
 * offset, and a frame has to run before the first read so that there is a picture to look at.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/gfx.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/world.h"
#include "tests/support/shots.h"
#include "tests/support/test_game.h"

namespace {
int rm_draw = room_register({.name = "rm_test_draw", .width = 100, .height = 50});

int solid_sprite(uint8_t r, uint8_t g, uint8_t b, int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = 255;
    }
    return sprite_create_from_rgba(px.data(), w, h, 0, 0);
}

// Reads one window pixel as red, green, blue, alpha. The buffer holds rows of w pixels with 4
// bytes each, so x and y must lie inside the window.
std::array<uint8_t, 4> presented(int x, int y) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(gfx_read_presented(rgba, w, h));
    size_t i = (static_cast<size_t>(y) * w + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}
} // namespace

TEST(Draw, LargerDepthDrawsFirstAndTheRoomIsPresentedCentred) {
    // A 100x50 room in a 300x100 window: centred, 100 px left and right, 25 px above and below.
    TestGame g({.window_w = 300, .window_h = 100, .boot_game = false, .start_room = rm_draw});
    int red = solid_sprite(255, 0, 0, 20, 20), blue = solid_sprite(0, 0, 255, 20, 20);
    // Red covers x 10 to 30 and blue 20 to 40, so the two share x 20 to 30.
    auto* back = instance_create<Instance>(10, 10, 10);
    back->sprite_index = red;
    auto* front = instance_create<Instance>(20, 10, -10);
    front->sprite_index = blue;
    g.frames(1);
    // Room (15, 15) is only under the red one; (25, 15) is under both: blue is in front.
    auto a = presented(100 + 15, 25 + 15);
    auto b = presented(100 + 25, 25 + 15);
    EXPECT_EQ(a[0], 255);
    EXPECT_EQ(a[2], 0);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[2], 255);
    EXPECT_EQ(presented(10, 10)[0], 0) << "outside the drawing surface stays black";
    const KeptShot shot = keep_shot(g, "engine_draw_test.png");
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.at(100 + 25, 25 + 15), (ShotPixel{0, 0, 255, 255}))
        << "the kept picture is what was shown";
    sprite_delete(red);
    sprite_delete(blue);
}
