// Particle systems: the built-in burst shape tinted by its type, and its opacity running from the
// first value to the second over each life.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/gfx.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/particles.h"
#include "engine/runtime/world.h"
#include "tests/support/test_game.h"

namespace {
int rm_parts = room_register({.name = "rm_test_particles", .width = 100, .height = 100});

struct Holder : Instance {
    int sys = -1;
    void on_step() override { part_system_update(sys); }
    void on_draw() override { part_system_draw(sys); }
};

std::array<int, 3> presented(int x, int y) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(gfx_read_presented(rgba, w, h));
    const size_t i = (static_cast<size_t>(y) * w + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}
} // namespace

TEST(Particles, TheBurstShapeIsTintedAndFadesOverItsLife) {
    TestGame g({.window_w = 100, .window_h = 100, .boot_game = false, .start_room = rm_parts});
    auto* h = instance_create<Holder>(0, 0, 0);
    h->sys = part_system_create();
    const int t = part_type_create();
    part_type_shape(t, pt_shape_explosion);
    part_type_colour(t, make_colour_rgb(249, 221, 87));
    part_type_alpha2(t, 1, 0);
    part_type_size(t, 1, 1, 0);
    part_type_life(t, 20, 20);
    part_type_orientation(t, 0, 360, 0, 0, true);
    part_particles_create(h->sys, 50, 50, t, 1);
    g.frames(1);
    const auto early = presented(50, 50);
    EXPECT_NEAR(early[0], 249, 30);
    EXPECT_NEAR(early[1], 221, 30);
    EXPECT_LT(early[2], 140) << "tinted, not white";
    EXPECT_LT(presented(2, 2)[0], 40) << "the shape ends inside its picture";
    g.frames(15);
    const auto late = presented(50, 50);
    EXPECT_LT(late[0], early[0] / 2) << "fading toward the second opacity";
    g.frames(5);
    EXPECT_EQ(part_particles_count(h->sys), 0);
    part_type_destroy(t);
    part_system_destroy(h->sys);
}
