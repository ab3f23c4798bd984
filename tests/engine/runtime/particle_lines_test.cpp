// Particle systems drawn onto a surface: bursts along an emitter's line, speeds that slow by
// their increment, directions that turn.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/runtime/particles.h"
#include "engine/runtime/room.h"
#include "tests/support/test_game.h"

namespace {
int rm_parts = room_register({.name = "rm_test_particle_lines", .width = 64, .height = 64});

// The opaque pixels of the system drawn on a clear 64 x 64 surface.
std::vector<std::pair<int, int>> drawn(int sys) {
    const int s = surface_create(64, 64);
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    part_system_draw(sys);
    surface_reset_target();
    std::vector<uint8_t> px;
    surface_read_rgba(s, 0, 0, 64, 64, px);
    surface_free(s);
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (px[(y * 64 + x) * 4 + 3] > 0) out.emplace_back(x, y);
    return out;
}

int dot_type() {
    static const uint8_t white[4] = {255, 255, 255, 255};
    const int t = part_type_create();
    part_type_sprite(t, sprite_create_from_rgba(white, 1, 1, 0, 0));
    part_type_life(t, 100, 100);
    return t;
}
} // namespace

TEST(Particles, ALineBurstLandsAlongTheLine) {
    TestGame g({.boot_game = false, .start_room = rm_parts});
    const int t = dot_type();
    const int sys = part_system_create();
    const int em = part_emitter_create(sys);
    part_emitter_line(sys, em, 50, 30, 10, 10);
    part_emitter_burst(sys, em, t, 300);
    EXPECT_EQ(part_particles_count(sys), 300);
    const auto px = drawn(sys);
    ASSERT_GT(px.size(), 30u) << "spread along it, not piled up";
    int near_a = 0, near_b = 0;
    for (auto [x, y] : px) {
        // Distance of the pixel's centre from the line through (10, 10) and (50, 30).
        const double d = std::fabs((x + 0.5 - 10) * 20 - (y + 0.5 - 10) * 40) / std::hypot(40, 20);
        EXPECT_LT(d, 1.5) << x << "," << y;
        EXPECT_GE(x, 9);
        EXPECT_LE(x, 50);
        near_a += x <= 13;
        near_b += x >= 46;
    }
    EXPECT_GT(near_a, 0);
    EXPECT_GT(near_b, 0);
    // A destroyed emitter bursts nothing.
    part_emitter_destroy(sys, em);
    part_emitter_burst(sys, em, t, 10);
    EXPECT_EQ(part_particles_count(sys), 300);
    part_system_destroy(sys);
}

TEST(Particles, SpeedsSlowToRestAndDirectionsTurn) {
    TestGame g({.boot_game = false, .start_room = rm_parts});
    // Speed 5 slowing by 1 a step: 4 + 3 + 2 + 1 px, then at rest.
    const int slow = dot_type();
    part_type_speed(slow, 5, 5, -1, 0);
    part_type_direction(slow, 0, 0);
    const int sys = part_system_create();
    part_particles_create(sys, 10, 20, slow, 1);
    for (int i = 0; i < 8; ++i)
        part_system_update(sys);
    EXPECT_EQ(drawn(sys), (std::vector<std::pair<int, int>>{{20, 20}}));
    // Speed 2 turning by 90 degrees a step: up, then left.
    const int turn = dot_type();
    part_type_speed(turn, 2, 2);
    part_type_direction(turn, 0, 0, 90, 0);
    const int sys2 = part_system_create();
    part_particles_create(sys2, 10, 20, turn, 1);
    part_system_update(sys2);
    EXPECT_EQ(drawn(sys2), (std::vector<std::pair<int, int>>{{10, 18}}));
    part_system_update(sys2);
    EXPECT_EQ(drawn(sys2), (std::vector<std::pair<int, int>>{{8, 18}}));
    part_system_destroy(sys);
    part_system_destroy(sys2);
}
