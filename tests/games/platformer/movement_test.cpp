// The movers' box against blocks: walls push back with a 0.1 px gap, floors land, solid blocks bump
// heads, pass-through shelves let a mover up through them and down through them while crouching.
#include <gtest/gtest.h>

#include "core/layout_room.h"
#include "games/platformer/obj_healplatf_jumper.h"
#include "tests/games/platformer/platformer_fixture.h"

namespace {
struct Mover : obj_healplatf_jumper {
    void on_draw() override {}
};

// A room of its own with no game in it: the blocks and movers the test makes.
int bare_room() { return room_register(layout_room("rm_platf_move_test")); }

struct Bare {
    int rm = bare_room();
    TestGame g{{.boot_game = false, .draw = false, .start_room = rm}};

    obj_healplatf_ground* block(double x, double y, int w, int h, bool through) {
        auto* b = instance_create<obj_healplatf_ground>(x, y);
        b->init(w, h, through);
        return b;
    }
    Mover* mover(double x, double y, double half, double up, double dn) {
        auto* m = instance_create<Mover>(x, y);
        m->bb_set(half, up, dn);
        return m;
    }
    // One frame of falling as the movers run it.
    static bool fall(Mover& m, double vy) {
        m.y_speed = vy;
        m.y += vy;
        m.bb_update();
        return m.ver_move(0, 0);
    }
};
} // namespace

TEST(PlatformerMovement, WallsPushBackWithAGapOfATenthOfAPixel) {
    Bare b;
    b.g.frames(1);
    auto* wall = b.block(100, 0, 1, 4, false); // x 100..131
    b.block(200, 0, 1, 4, true);               // a shelf is never a wall
    struct Case {
        double x, dx;
        int result;
        double gap; // from the box's side to the wall
    } cases[] = {{85, 10, -1, 0.1}, {150, -15, 1, 0.1}, {50, 10, 0, -1}, {185, 20, 0, -1}};
    for (const Case& c : cases) {
        auto* m = b.mover(c.x, 50, 10, 10, 10);
        EXPECT_EQ(m->hor_move(c.dx), c.result) << c.x;
        if (c.result == -1) {
            EXPECT_NEAR(wall->left() - m->bb_right, c.gap, 1e-9);
        }
        if (c.result == 1) {
            EXPECT_NEAR(m->bb_left - wall->right(), c.gap, 1e-9);
        }
        if (c.result == 0) {
            EXPECT_DOUBLE_EQ(m->x, c.x + c.dx);
        }
        EXPECT_DOUBLE_EQ(m->bb_top, 40) << "the vertical box is left alone";
        // Resting against the wall, the next test does not touch it.
        if (c.result != 0) {
            EXPECT_EQ(m->hor_move(0), 0);
        }
        instance_destroy(m);
    }
}

TEST(PlatformerMovement, LandingHeadBumpsAndPassThroughShelves) {
    Bare b;
    b.g.frames(1);
    auto* floor = b.block(0, 200, 10, 1, false);  // y 200..231
    auto* solid = b.block(400, 100, 4, 1, false); // y 100..131
    auto* shelf = b.block(0, 100, 4, 1, true);    // y 100..131, x 0..127

    // Falls onto the floor: 0.1 above its top, standing, the air jump back.
    auto* m = b.mover(200, 180, 10, 20, 15);
    m->on_ground = m->jump_more = false;
    EXPECT_TRUE(Bare::fall(*m, 6));
    EXPECT_NEAR(floor->top() - m->bb_bottom, 0.1, 1e-9);
    EXPECT_TRUE(m->on_ground);
    EXPECT_TRUE(m->jump_more);
    EXPECT_EQ(m->y_speed, 0);

    // Rising into a solid shelf: stopped 0.1 under it, not on the ground.
    auto* h = b.mover(450, 160, 10, 30, 10);
    EXPECT_TRUE(Bare::fall(*h, -5));
    EXPECT_NEAR(h->bb_top - solid->bottom(), 0.1, 1e-9);
    EXPECT_EQ(h->y_speed, 0);
    EXPECT_FALSE(h->on_ground);

    // Rising through a pass-through shelf from below: not stopped.
    auto* u = b.mover(60, 160, 10, 30, 10);
    EXPECT_FALSE(Bare::fall(*u, -5));
    EXPECT_EQ(u->y_speed, -5);
    EXPECT_DOUBLE_EQ(u->y, 155);
    // Falling back while its bottom was below the shelf's top: still passes.
    u->y = 110;
    u->bb_update();
    EXPECT_FALSE(Bare::fall(*u, 3));
    // From above (bottom at or above the top before this frame's fall): it lands.
    auto* d = b.mover(60, 88, 10, 30, 10); // bottom 98
    EXPECT_TRUE(Bare::fall(*d, 4));
    EXPECT_NEAR(shelf->top() - d->bb_bottom, 0.1, 1e-9);
    EXPECT_TRUE(d->on_ground);
    // Crouching, the same fall goes through.
    auto* c = b.mover(60, 88, 10, 30, 10);
    c->down = true;
    EXPECT_FALSE(Bare::fall(*c, 4));
    EXPECT_FALSE(c->on_ground);
}
