#include <gtest/gtest.h>

#include "engine/runtime/particles.h"
#include "engine/runtime/random.h"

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
