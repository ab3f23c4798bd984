// Pictures for a person to look at, under the build folder: a level's start with the controls,
// and the doc jumping over a shelf.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/runtime/maths.h"
#include "tests/games/platformer/platformer_fixture.h"
#include "tests/support/screen_shot.h"

namespace {
// 0xRRGGBB near the colour.
bool near_colour(int rgb, int r, int g, int b, int tol = 40) {
    return std::abs(((rgb >> 16) & 255) - r) <= tol && std::abs(((rgb >> 8) & 255) - g) <= tol &&
           std::abs((rgb & 255) - b) <= tol;
}
int at(const Shot& s, double x, double y) { return s.at(static_cast<int>(x), static_cast<int>(y)); }
} // namespace

TEST(PlatformerScreens, ALevelStartWithTheControls) {
    Platf p("", TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(p.enter());
    p.g.frames(40); // the fade-in of the room
    const Shot s = screen_shot(p.g, "platformer_level_start.png");
    ASSERT_EQ(s.w, 1024);
    // The floor's tiles under the doc, the background above, the jump button's blue at 70 %.
    EXPECT_TRUE(near_colour(at(s, 300, 566), 0x6a, 0x4a, 0x2a, 60) ||
                near_colour(at(s, 300, 566), 0x3a, 0x9a, 0x3a, 60))
        << std::hex << at(s, 300, 566);
    const int jump = at(s, 1024 - 160 + 80, 575 - 160 + 90);
    EXPECT_GT(jump & 255, ((jump >> 16) & 255) + 40) << std::hex << jump;
    const int doc = at(s, 112 - 28 - view0().x, p.doc()->y - 30 - view0().y);
    EXPECT_TRUE(near_colour(doc, 0xe0, 0x78, 0x28)) << std::hex << doc;
}

TEST(PlatformerScreens, TheDocJumpingOverAShelf) {
    Platf p("", TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(p.enter());
    p.g.frames(30);
    const auto blocks = healplatf_blocks();
    for (size_t i = 3; i < blocks.size(); ++i)
        instance_destroy(blocks[i]);
    auto* shelf = instance_create<obj_healplatf_ground>(480, 384, -2);
    shelf->init(5, 1, true);
    auto* d = doc_on_floor(p, 300);
    // Run right and jump: over the shelf at the top of the jump.
    p.g.press(1, view0().x + 190, view0().y + 500);
    p.g.frames(1);
    p.g.move(1, view0().x + 190 + 108, view0().y + 500);
    p.g.frames(1);
    input_push_key(vk_up, true);
    p.g.frames(1);
    input_push_key(vk_up, false);
    ASSERT_TRUE(p.g.run_until([&] { return d->y_speed >= 0 || d->on_ground; }, 60));
    EXPECT_LT(d->bb_bottom, shelf->top()) << "above the shelf";
    const Shot s = screen_shot(p.g, "platformer_doc_jumping.png");
    ASSERT_EQ(s.w, 1024);
    const int doc = at(s, d->x - 28 - view0().x, d->y - 30 - view0().y);
    EXPECT_TRUE(near_colour(doc, 0xe0, 0x78, 0x28)) << std::hex << doc;
    const int sh = at(s, shelf->mid_x() - view0().x, shelf->top() + 20 - view0().y);
    EXPECT_TRUE(near_colour(sh, 0xc8, 0xa0, 0x60)) << std::hex << sh;
    p.g.release(1, 0, 0);
}
