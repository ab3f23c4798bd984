// Liquid particles: made with a velocity, moved by it and the room's gravity, deleted in a box,
// capped without a crash, drawn all at once, and gone with their room.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/physics/liquid.h"
#include "engine/physics/physics.h"
#include "engine/runtime/room.h"
#include "tests/support/test_game.h"

namespace {
int rm_liquid = room_register({.name = "rm_test_liquid", .width = 2000, .height = 1000});
int rm_liquid_fall = room_register({.name = "rm_test_liquid_fall", .width = 200, .height = 200});

std::pair<double, double> at(int n) {
    double x = -1, y = -1;
    EXPECT_TRUE(physics_particle_position(n, x, y)) << n;
    return {x, y};
}
} // namespace

TEST(Liquid, VelocitiesMoveThemAndABoxDeletesWhatItHolds) {
    TestGame g({.boot_game = false, .start_room = rm_liquid});
    physics_particle_set_max_count(50000);
    physics_particle_set_damping(0);
    EXPECT_EQ(physics_particle_create(100, 100, 0, 0), 0);
    EXPECT_EQ(physics_particle_create(100, 100, 0, 3), 1);
    g.frames(2);
    EXPECT_EQ(at(0), std::make_pair(100.0, 100.0)) << "at rest without gravity";
    EXPECT_EQ(at(1), std::make_pair(100.0, 106.0));
    // The floor strip of the washing room: centre (0, 500), half sizes 1000 and 10, edges in.
    const std::pair<double, double> pts[] = {{0, 490},    {0, 510}, {1000, 500}, {-1000, 500},
                                             {1001, 500}, {0, 511}, {500, 489.5}};
    for (auto [x, y] : pts)
        physics_particle_create(x, y, 0, 0);
    EXPECT_EQ(physics_particle_count(), 9);
    physics_particle_delete_region_box(0, 500, 1000, 10);
    ASSERT_EQ(physics_particle_count(), 5);
    EXPECT_EQ(at(2), std::make_pair(1001.0, 500.0));
    EXPECT_EQ(at(3), std::make_pair(0.0, 511.0));
    EXPECT_EQ(at(4), std::make_pair(500.0, 489.5));
    // Drawn all at once with one sprite.
    static const uint8_t white[4] = {255, 255, 255, 255};
    const int dot = sprite_create_from_rgba(white, 1, 1, 0, 0);
    const int s = surface_create(200, 200);
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    physics_particle_draw_ext(dot, 0, 1, 1, 0, 0xFFFFFF, 1);
    surface_reset_target();
    EXPECT_EQ(surface_getpixel_ext(s, 100, 100) >> 24, 255u);
    EXPECT_EQ(surface_getpixel_ext(s, 100, 106) >> 24, 255u);
    EXPECT_EQ(surface_getpixel_ext(s, 100, 103) >> 24, 0u);
    surface_free(s);
    // Leaving the room ends them; the next room starts with none.
    room_goto(rm_liquid_fall);
    g.frames(1);
    EXPECT_EQ(physics_particle_count(), 0);
}

TEST(Liquid, TheCapDropsWhatComesPastItAndGravityPulls) {
    TestGame g({.boot_game = false, .start_room = rm_liquid_fall});
    physics_world_create({.pixel_to_metres = 0.1, .gravity_x = 0, .gravity_y = 10});
    physics_particle_set_max_count(50000);
    for (int i = 0; i < 50000; ++i)
        ASSERT_GE(physics_particle_create(50, 50, 0, 0), 0) << i;
    EXPECT_EQ(physics_particle_create(50, 50, 0, 0), -1);
    EXPECT_EQ(physics_particle_count(), 50000);
    physics_particle_delete_region_box(50, 50, 1, 1);
    EXPECT_EQ(physics_particle_count(), 0);
    EXPECT_EQ(physics_particle_create(50, 50, 0, 0), 0) << "room again below the cap";
    g.frames(10);
    // 10 m/s^2 at 10 px a metre: 100 px/s^2, 1/36 px a frame per frame.
    EXPECT_NEAR(at(0).second, 50 + 55.0 / 36, 1e-9);
    physics_particle_set_max_count(-5);
    EXPECT_EQ(physics_particle_get_max_count(), 0);
    EXPECT_EQ(physics_particle_create(1, 1, 0, 0), -1);
    physics_particle_set_max_count(50000);
}
