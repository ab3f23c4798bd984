/*
 * Feeds touches and keys into a running game and checks what instances see of them. Touches are
 * pushed between frames and taken up when a frame runs, so a frame follows each press or release
 * before the probe is looked at. Positions are given in room units and must come back unchanged
 * after passing through the view and the centred drawing surface.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/runtime/world.h"
#include "tests/support/test_game.h"

namespace {
// A view that shows a wider area than the port, shifted left, in a window wider than the port.
int rm_view = room_register({.name = "rm_test_view",
                             .views_enabled = true,
                             .view0 = {.x = -128, .y = 0, .w = 1280, .h = 575, .port_w = 1280, .port_h = 575}});

struct obj_touch_probe : Instance {
    double px = 0, py = 0;
    int downs = 0, ups = 0;
    void on_begin_step() override {
        if (device_mouse_check_button_pressed(1)) {
            ++downs;
            px = device_mouse_x(1);
            py = device_mouse_y(1);
        }
        if (device_mouse_check_button_released(1)) ++ups;
    }
};
} // namespace

TEST(Input, TouchReachesRoomPositionThroughViewAndPresentation) {
    TestGame g({.window_w = 2560, .window_h = 900, .boot_game = false, .draw = false, .start_room = rm_view});
    auto* p = instance_create<obj_touch_probe>(0, 0);
    g.frames(1);
    g.press(1, 300, 200);
    g.frames(1);
    EXPECT_EQ(p->downs, 1);
    EXPECT_NEAR(p->px, 300, 1e-6);
    EXPECT_NEAR(p->py, 200, 1e-6);
        // The drawing surface is centred in the window at its own size.
    EXPECT_NEAR(device_mouse_raw_x(1), 300 + 128 + (2560 - 1280) / 2, 1e-6);
    // The view starts at y = 0, so only the centring adds to y: (900 - 575) / 2 is 162.5, which
    // gives 362.5, and the 2.0 keeps the half.
    EXPECT_NEAR(device_mouse_raw_y(1), 200 + (900 - 575) / 2.0, 1e-6);
    g.release(1, 300, 200);
    g.frames(1);
    EXPECT_EQ(p->ups, 1);
}

TEST(Input, UpInTheSameFrameAsDownArrivesNextFrame) {
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_view});
    auto* p = instance_create<obj_touch_probe>(0, 0);
    // Both arrive before one frame, yet the release is held back, so code that polls once a frame
    // still sees the button down.
    g.press(1, 10, 10);
    g.release(1, 10, 10);
    g.frames(1);
    EXPECT_EQ(p->downs, 1);
    EXPECT_EQ(p->ups, 0);
    EXPECT_TRUE(device_mouse_check_button(1));
    g.frames(1);
    EXPECT_EQ(p->ups, 1);
    EXPECT_FALSE(device_mouse_check_button(1));
}

TEST(Input, KeysAndClearing) {
    struct obj_keys : Instance {
        std::vector<int> pressed;
        void on_key_press(int k) override { pressed.push_back(k); }
    };
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_view});
    auto* k = instance_create<obj_keys>(0, 0);
    g.key(vk_backspace);
    EXPECT_EQ(k->pressed, std::vector<int>{vk_backspace});
    input_push_key(vk_space, true);
    g.frames(1);
    EXPECT_TRUE(keyboard_check(vk_space));
    // Clearing drops both the held state and the press of this frame.
    keyboard_clear(vk_space);
    EXPECT_FALSE(keyboard_check(vk_space));
    EXPECT_FALSE(keyboard_check_pressed(vk_space));
}
