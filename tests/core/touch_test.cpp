// The touch pool through injected fingers: which receiver gets which event, in which order,
// binding, global receivers, disabled receivers, multi mode and the back key.
#include <gtest/gtest.h>

#include <utility>

#include "core/global.h"
#include "core/mtObj.h"
#include "core/obj_mtPool.h"
#include "engine/gfx/sprite.h"
#include "engine/input/input.h"
#include "tests/support/game_boot.h"

namespace {
std::vector<std::string> events;

struct Rec : mtObj {
    std::string tag;
    bool bypass = false; // sets the pool's bypass on its press
    void log(const char* what, int d) { events.push_back(tag + " " + what + " " + std::to_string(d)); }
    void on_mt_press(int d) override {
        log("press", d);
        if (bypass) instance_find<obj_mtPool>()->mt_bypass = true;
    }
    void on_mt_release(int d) override { log("release", d); }
    void on_mt_global_release(int d) override {
        log(mt_devId_p == d ? "global_release(bound)" : "global_release", d);
    }
    void on_mt_global_press(int d) override { log("global_press", d); }
    void on_key_press(int key) override { events.push_back(tag + " key " + std::to_string(key)); }
};

// Not a receiver: hears keys only as the platform delivers them.
struct KeyListener : Instance, BackKeyTracker {
    std::string tag;
    void on_key_press(int key) override { events.push_back(tag + " key " + std::to_string(key)); }
};

int touch_room() {
    static int r = [] {
        RoomDef def;
        def.name = "rm_core_touch_test";
        return room_register(def);
    }();
    return r;
}

// A 100 x 100 opaque square centred on the instance.
int square() {
    std::vector<uint8_t> px(100 * 100 * 4, 255);
    return sprite_create_from_rgba(px.data(), 100, 100, 50, 50);
}

struct Touch : ::testing::Test {
    TestGame g{{.boot_game = false, .draw = false, .start_room = touch_room()}};
    obj_mtPool* pool = nullptr;
    int spr = -1;
    void SetUp() override {
        events.clear();
        pool = instance_create<obj_mtPool>(1, 1);
        spr = square();
    }
    void TearDown() override { sprite_delete(spr); }
    Rec* rec(const char* tag, double x, double y, double depth) {
        auto* r = instance_create<Rec>(x, y, depth);
        r->tag = tag;
        r->sprite_index = spr;
        return r;
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }
};
} // namespace

TEST_F(Touch, OnePressPerFrameToTheLeastDepth) {
    auto* low = rec("low", 300, 300, 0);
    auto* top = rec("top", 320, 300, -5);
    auto* other = rec("other", 700, 300, 5);
    g.press(0, 310, 300);
    g.press(1, 700, 300); // a second finger in the same frame on another receiver
    g.frames(1);
    EXPECT_EQ(take(), std::vector<std::string>{"top press 0"});
    EXPECT_EQ(top->mt_devId_p, 0);
    EXPECT_EQ(low->mt_devId_p, -1);
    EXPECT_EQ(other->mt_devId_p, -1);
    g.frames(3);
    EXPECT_TRUE(take().empty()); // that finger is never delivered

    g.release(1, 700, 300);
    g.release(0, 310, 300);
    g.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"top release 0", "top global_release(bound) 0"}));
    EXPECT_EQ(top->mt_devId_p, -1);

    // The next frame's press goes on as usual.
    g.press(3, 700, 300);
    g.frames(1);
    EXPECT_EQ(take(), std::vector<std::string>{"other press 3"});
}

TEST_F(Touch, ReleaseOverAndAwayFollowPositions) {
    auto* r = rec("r", 300, 300, 0);
    g.press(0, 300, 300);
    g.frames(1);
    EXPECT_EQ(take(), std::vector<std::string>{"r press 0"});
    EXPECT_TRUE(r->mt_over);
    g.move(0, 320, 310);
    g.frames(1);
    EXPECT_DOUBLE_EQ(r->mt_mouse_x, 320);
    EXPECT_DOUBLE_EQ(r->mt_mouse_y, 310);
    EXPECT_DOUBLE_EQ(r->mt_mouse_xprev, 300);
    EXPECT_DOUBLE_EQ(r->mt_mouse_yprev, 300);
    g.move(0, 600, 100); // off the receiver, still held
    g.frames(1);
    EXPECT_FALSE(r->mt_over);
    EXPECT_DOUBLE_EQ(r->mt_mouse_x, 600);
    g.release(0, 600, 100);
    g.frames(1);
    // Lifted away from it: no release over it, only the global release.
    EXPECT_EQ(take(), std::vector<std::string>{"r global_release(bound) 0"});
    EXPECT_EQ(r->mt_devId_p, -1);
    EXPECT_EQ(r->mt_devId_r, 0);
}

TEST_F(Touch, GlobalReceivers) {
    auto* glob = rec("glob", 900, 500, 10);
    glob->mt_global = true;
    glob->sprite_index = -1; // no mask: never hit, still hears everything
    auto* top = rec("top", 300, 300, 0);
    g.press(0, 300, 300);
    g.press(2, 50, 50);
    g.frames(1);
    EXPECT_EQ(take(),
              (std::vector<std::string>{"glob global_press 0", "glob global_press 2", "top press 0"}));
    EXPECT_EQ(glob->mt_globalDevId, 2);
    EXPECT_DOUBLE_EQ(glob->mt_mouse_x, 50);
    g.release(0, 300, 300);
    g.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"glob global_release 0", "top release 0",
                                                "top global_release(bound) 0"}));
    EXPECT_EQ(glob->mt_globalDevId, 2); // never reset
    EXPECT_EQ(top->mt_devId_p, -1);
}

TEST_F(Touch, DisabledReceiverKeepsItsBinding) {
    auto* r = rec("r", 300, 300, 0);
    rec("under", 300, 300, 5);
    g.press(0, 300, 300);
    g.frames(1);
    take();
    r->mt_enable = false;
    g.move(0, 310, 300);
    g.release(0, 310, 300);
    g.frames(1);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(r->mt_devId_p, 0);
    EXPECT_DOUBLE_EQ(r->mt_mouse_x, 300); // no position updates while disabled

    g.press(0, 300, 300); // a disabled receiver lets the press through to what lies beneath
    g.frames(1);
    EXPECT_EQ(take(), std::vector<std::string>{"under press 0"});
    r->mt_enable = true;
    g.release(0, 300, 300);
    g.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"r release 0", "r global_release(bound) 0", "under release 0",
                                                "under global_release(bound) 0"}));
    EXPECT_EQ(r->mt_devId_p, -1);
}

TEST_F(Touch, TapDownAndUpInOneFrameStillReleases) {
    auto* r = rec("r", 300, 300, 0);
    g.press(0, 300, 300);
    g.release(0, 300, 300);
    g.frames(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"r press 0", "r release 0", "r global_release(bound) 0"}));
    EXPECT_EQ(r->mt_devId_p, -1);
}

TEST_F(Touch, BackKey) {
    auto* a = rec("a", 100, 100, 5);
    auto* b = rec("b", 100, 100, -3);
    auto* deep = rec("deep", 100, 100, 99999);
    auto* off = rec("off", 100, 100, -10);
    auto* twin = rec("twin", 100, 100, -3);
    a->track_back_key = b->track_back_key = deep->track_back_key = twin->track_back_key = true;
    off->track_back_key = false;
    auto* listener = instance_create<KeyListener>(0, 0, 0);
    listener->tag = "listener";
    g.key(vk_backspace);
    // The least depth below 99999, the first visited at equal depth; nobody else hears it.
    EXPECT_EQ(take(), std::vector<std::string>{"b key 8"});

    a->track_back_key = b->track_back_key = twin->track_back_key = false;
    g.key(vk_backspace);
    EXPECT_TRUE(take().empty()); // consumed with no one asking
    g.key(vk_space);
    EXPECT_EQ(take().size(), 6u); // other keys reach everyone as usual
}

TEST_F(Touch, MultiMode) {
    pool->mt_singleMode = false;
    auto* a = rec("a", 300, 300, 0);
    auto* b = rec("b", 320, 300, -5);
    auto* listener = instance_create<KeyListener>(0, 0, 0);
    listener->tag = "listener";
    listener->track_back_key = true;
    g.press(0, 310, 300);
    g.press(1, 315, 300);
    g.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"a press 0", "a press 1", "b press 0", "b press 1"}));
    EXPECT_EQ(a->mt_devId_p, 1);
    g.key(vk_backspace);
    EXPECT_EQ(take(), (std::vector<std::string>{"a key 8", "b key 8", "listener key 8"})); // left alone

    g.release(0, 310, 300);
    g.release(1, 315, 300);
    g.frames(1);
    take();
    a->bypass = true; // stops the rest of a press's delivery
    g.press(0, 310, 300);
    g.frames(1);
    EXPECT_EQ(take(), std::vector<std::string>{"a press 0"});
    EXPECT_EQ(b->mt_devId_p, -1);
    EXPECT_FALSE(pool->mt_bypass);
}

TEST_F(Touch, PointerClearedForTheFrame) {
    rec("r", 300, 300, 0);
    struct Peek : Instance {
        bool saw = false;
        void on_step() override { saw = saw || device_mouse_check_button_pressed(0); }
    };
    auto* peek = instance_create<Peek>(0, 0);
    g.press(0, 300, 300);
    g.frames(1);
    EXPECT_FALSE(peek->saw);
}

// On iOS touches come in display points: the pool scales them by the reported factor.
TEST_F(Touch, IosDisplayScale) {
    instance_destroy(pool);
    global.os_type = OS::iOS;
    g.platform().device().set_display_scale(2);
    pool = instance_create<obj_mtPool>(1, 1);
    global.os_type = OS::Android;
    EXPECT_EQ(pool->scale_diff, 2);
    EXPECT_TRUE(g.debug_has("Debug: Display scale = 2;"));
    auto* r = rec("r", 600, 400, 0);
    g.press(0, 300, 200); // point (300, 200) is pixel (600, 400)
    g.frames(1);
    EXPECT_EQ(take(), std::vector<std::string>{"r press 0"});
    EXPECT_DOUBLE_EQ(r->mt_mouse_x, 600);
    EXPECT_DOUBLE_EQ(r->mt_mouse_y, 400);
}
