// Particle systems: emitters, the built-in shapes tinted by their type, and opacity running over
// each life.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/gfx.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/particles.h"
#include "engine/runtime/random.h"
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

// An emitter streams its particles at every update; each lives its life, so a stream of n a
// frame with a life of L frames holds n x L, and stopping the stream empties the system.
TEST(Particles, EmittersStreamAndBurstWithinTheirLives) {
    const int sys = part_system_create(), t = part_type_create();
    part_type_life(t, 10, 10);
    part_type_speed(t, 1, 2, 0, 0.5);
    part_type_direction(t, 0, 360, 0, 10);
    part_type_size(t, 0.1, 0.2, 0, 0.05);
    part_type_colour3(t, 0x00FFFF, 0x0000FF, 0xFFFFFF);
    part_type_shape(t, pt_shape_sphere);
    const int em = part_emitter_create(sys);
    ASSERT_TRUE(part_emitter_exists(sys, em));
    part_emitter_region(sys, em, 10, 20, 30, 40);
    part_emitter_stream(sys, em, t, 5);
    for (int f = 0; f < 30; ++f)
        part_system_update(sys);
    EXPECT_EQ(part_particles_count(sys), 50);
    part_emitter_stream(sys, em, t, 0);
    for (int f = 0; f < 10; ++f)
        part_system_update(sys);
    EXPECT_EQ(part_particles_count(sys), 0);
    part_emitter_burst(sys, em, t, 7);
    EXPECT_EQ(part_particles_count(sys), 7);
    // Unknown handles do nothing.
    part_emitter_stream(sys, em + 1000, t, 5);
    part_emitter_burst(sys + 1000, em, t, 5);
    EXPECT_FALSE(part_emitter_exists(sys, em + 1000));
    part_emitter_destroy(sys, em);
    EXPECT_FALSE(part_emitter_exists(sys, em));
    part_system_destroy(sys);
    EXPECT_FALSE(part_emitter_exists(sys, em));
    part_type_destroy(t);
}

// A type without wiggles draws from the generator exactly as before wiggles came, so games that
// replay a seed keep their particles and everything drawn after them.
TEST(Particles, TypesWithoutWiggleKeepTheGeneratorsSequence) {
    const int sys = part_system_create(), t = part_type_create();
    part_type_speed(t, 1, 2);
    part_type_direction(t, 0, 90);
    part_type_life(t, 5, 9);
    random_set_seed(99);
    part_particles_create(sys, 0, 0, t, 3);
    const int after = irandom(100000);
    random_set_seed(99);
    for (int i = 0; i < 3; ++i) {
        random_range(1, 2);
        random_range(0, 90);
        random_range(1, 1);
        irandom_range(5, 9);
    }
    EXPECT_EQ(irandom(100000), after);
    part_system_destroy(sys);
    part_type_destroy(t);
}
