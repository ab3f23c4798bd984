// Receivers with mt_prec: a touch counts only over an opaque pixel of the mask's current frame,
// through the receiver's scale and rotation; without it the mask's box counts.
#include <gtest/gtest.h>

#include <vector>

#include "core/mtObj.h"
#include "core/obj_mtPool.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite.h"
#include "tests/support/game_boot.h"
#include "tests/support/scratch_dir.h"

namespace {
struct Counter : mtObj {
    int presses = 0;
    void on_mt_press(int) override { ++presses; }
};

int precise_room() {
    static int r = [] {
        RoomDef def;
        def.name = "rm_core_touch_precise_test";
        return room_register(def);
    }();
    return r;
}

// A strip of two 40 x 20 frames. Frame 0: opaque only in its left half; frame 1: only in its
// right half; both clear in their middle rows 8..11, so a box test hits there but a pixel test
// does not.
int two_frame_strip(const ScratchDir& dir) {
    Image img;
    img.w = 80;
    img.h = 20;
    img.rgba.assign(size_t(img.w) * img.h * 4, 0);
    for (int f = 0; f < 2; ++f)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool half = f == 0 ? x < 20 : x >= 20;
                if (!half || (y >= 8 && y < 12)) continue;
                uint8_t* p = img.px(f * 40 + x, y);
                p[0] = p[1] = p[2] = p[3] = 255;
            }
    const std::string path = (dir / "strip.png").string();
    EXPECT_TRUE(gfx_internal::image_save_png(path, img));
    const int spr = sprite_add(path, 2, 20, 10); // origin at a frame's centre
    EXPECT_TRUE(sprite_exists(spr));
    return spr;
}

struct Precise : ::testing::Test {
    TestGame g{{.boot_game = false, .draw = false, .start_room = precise_room()}};
    ScratchDir dir;
    int spr = -1;
    void SetUp() override {
        instance_create<obj_mtPool>(1, 1);
        spr = two_frame_strip(dir);
    }
    void TearDown() override { sprite_delete(spr); }
    Counter* at(double x, double y, bool prec) {
        auto* c = instance_create<Counter>(x, y, 0);
        c->sprite_index = spr;
        c->mt_prec = prec;
        c->image_speed = 0; // the frame stays where the test puts it
        return c;
    }
    // One tap; whether it pressed the receiver.
    bool taps(Counter* c, double x, double y) {
        const int before = c->presses;
        g.touch(0, x, y);
        g.frames(1);
        return c->presses > before;
    }
};
} // namespace

TEST_F(Precise, OpaquePixelsOfTheCurrentFrameOnly) {
    Counter* c = at(500, 300, true);
    // Frame 0: the left half (left of the origin) is opaque, the right half clear.
    EXPECT_TRUE(taps(c, 490, 295));
    EXPECT_FALSE(taps(c, 510, 295)) << "clear pixel inside the box";
    EXPECT_FALSE(taps(c, 490, 300)) << "the clear middle rows";
    // Frame 1 turns it round.
    c->image_index = 1;
    EXPECT_FALSE(taps(c, 490, 295));
    EXPECT_TRUE(taps(c, 510, 295));
    // Without mt_prec the whole box counts, the clear rows too.
    Counter* box = at(200, 300, false);
    EXPECT_TRUE(taps(box, 210, 300));
    EXPECT_TRUE(taps(box, 190, 295));
}

TEST_F(Precise, ThroughScaleAndRotation) {
    struct Case {
        double xs, ys, angle;
        double tx, ty; // the touch, relative to the instance
        bool hit;
    } cases[] = {
        {2, 2, 0, -30, -12, true}, // frame pixel (5, 4): opaque, 2 times farther out
        {2, 2, 0, 30, -12, false}, // its mirror on the clear half
        {2, 2, 0, -30, 2, false},  // a clear middle row, scaled
        {-1, 1, 0, 10, -5, true},  // mirrored: the opaque half lies right of the origin
        {-1, 1, 0, -10, -5, false},
        {1, 1, 90, -5, 10, true}, // turned a quarter anticlockwise: the left half points down
        {1, 1, 90, -5, -10, false},
        {1, 1, 90, 0, 10, false}, // the clear middle rows stand upright now
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << k.xs << "," << k.ys << " " << k.angle << " at " << k.tx << "," << k.ty);
        Counter* c = at(500, 300, true);
        c->image_xscale = k.xs;
        c->image_yscale = k.ys;
        c->image_angle = k.angle;
        EXPECT_EQ(taps(c, 500 + k.tx, 300 + k.ty), k.hit);
        instance_destroy(c);
        g.frames(1);
    }
}
