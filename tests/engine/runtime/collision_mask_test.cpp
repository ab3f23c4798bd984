#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_mask.h"
#include "engine/gfx/surface.h"
#include "engine/runtime/collision_mask.h"
#include "engine/runtime/world.h"
#include "tests/support/test_game.h"

namespace {
int rm_mask = room_register({.name = "rm_test_mask", .width = 200, .height = 200});

// A 10 x 4 picture opaque only in its left half; origin given.
int half_sprite(double xo, double yo) {
    std::vector<uint8_t> px(10 * 4 * 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            px[(y * 10 + x) * 4 + 3] = 255;
    return sprite_create_from_rgba(px.data(), 10, 4, xo, yo);
}
} // namespace

TEST(CollisionMask, PointFollowsOriginScaleAndAngle) {
    TestGame g({.boot_game = false, .start_room = rm_mask});
    const int spr = half_sprite(0, 0);
    EXPECT_TRUE(sprite_mask_pixel(spr, 0, 4, 3));
    EXPECT_FALSE(sprite_mask_pixel(spr, 0, 5, 0)) << "transparent half";
    EXPECT_FALSE(sprite_mask_pixel(spr, 0, -1, 0));
    auto* i = instance_create<Instance>(100, 100);
    i->sprite_index = spr;
    struct Case {
        double xs, ys, angle, px, py;
        bool hit;
    };
    const Case cases[] = {
        {1, 1, 0, 100.5, 100.5, true},   {1, 1, 0, 105.5, 100.5, false}, {1, 1, 0, 99.5, 100.5, false},
        {2, 2, 0, 109.5, 107.5, true},   {2, 2, 0, 110.5, 100.5, false}, {-1, 1, 0, 96.5, 100.5, true},
        {-1, 1, 0, 101.5, 100.5, false}, {1, 1, 90, 100.5, 96.5, true},  {1, 1, 90, 100.5, 101.5, false},
        {1, 1, 90, 103.5, 97.5, true},   {1, 1, 90, 104.5, 97.5, false},
    };
    for (const Case& c : cases) {
        i->image_xscale = c.xs;
        i->image_yscale = c.ys;
        i->image_angle = c.angle;
        EXPECT_EQ(collision_mask_point(*i, c.px, c.py), c.hit)
            << c.xs << " " << c.ys << " " << c.angle << " at " << c.px << "," << c.py;
    }
    // The origin moves the picture: with it at the centre the opaque half lies left of x.
    sprite_set_offset(spr, 5, 2);
    i->image_xscale = i->image_yscale = 1;
    i->image_angle = 0;
    EXPECT_TRUE(collision_mask_point(*i, 96.5, 98.5));
    EXPECT_FALSE(collision_mask_point(*i, 101.5, 98.5));
    // mask_index overrides the drawn picture; a missing or skeletal mask is never met.
    i->mask_index = spr_sprite_kind_spine_mesh;
    EXPECT_FALSE(collision_mask_point(*i, 96.5, 98.5));
    i->mask_index = -1;
    i->sprite_index = -1;
    EXPECT_FALSE(collision_mask_point(*i, 96.5, 98.5));
}

TEST(CollisionMask, LinesAndInstancesAndSurfacePictures) {
    TestGame g({.boot_game = false, .start_room = rm_mask});
    // A disc drawn on a surface: the picture taken from it has the disc as its mask.
    const int s = surface_create(64, 64);
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    draw_set_colour(0xFFFFFF);
    draw_circle(32, 32, 10, false);
    surface_reset_target();
    const int disc = sprite_create_from_surface(s, 0, 0, 64, 64, 32, 32);
    surface_free(s);
    auto* a = instance_create<Instance>(50, 50);
    a->sprite_index = disc;
    EXPECT_TRUE(collision_mask_point(*a, 50, 50));
    EXPECT_FALSE(collision_mask_point(*a, 50 + 20, 50)) << "inside the picture, outside the disc";
    EXPECT_FALSE(collision_mask_point(*a, 50 + 8, 50 + 8)) << "the disc's corner box is empty";
    // A line passing the disc 12 px away misses it; one through it, or ending inside, meets it.
    EXPECT_FALSE(collision_mask_line(*a, 0, 62, 100, 62));
    EXPECT_TRUE(collision_mask_line(*a, 0, 55, 100, 55));
    EXPECT_TRUE(collision_mask_line(*a, 50, 0, 50, 45));
    EXPECT_FALSE(collision_mask_line(*a, 50, 0, 50, 35));
    // Two discs meet when their centres are closer than the two radii.
    auto* b = instance_create<Instance>(50 + 18, 50);
    b->sprite_index = disc;
    EXPECT_TRUE(collision_mask_instance(*a, *b));
    b->x = 50 + 23;
    EXPECT_FALSE(collision_mask_instance(*a, *b));
    b->image_xscale = b->image_yscale = 1.5;
    EXPECT_TRUE(collision_mask_instance(*a, *b)) << "scaled up, its rim reaches the other";
    // A deleted picture has no mask any more.
    sprite_delete(disc);
    EXPECT_FALSE(collision_mask_point(*a, 50, 50));
}

TEST(CollisionMask, AnAlphaThresholdAndATurnedScaledCone) {
    TestGame g({.boot_game = false, .start_room = rm_mask});
    // A faint disc and a solid square on a surface: the faint pixels count until the threshold.
    const int s = surface_create(64, 32);
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    draw_set_colour(0xFFFFFF);
    draw_set_alpha(0.05); // alpha 13 of 255
    draw_circle(16, 16, 8, false);
    draw_set_alpha(1);
    draw_rectangle(40, 8, 56, 24, false);
    surface_reset_target();
    const int spr = sprite_create_from_surface(s, 0, 0, 64, 32, 0, 0);
    surface_free(s);
    EXPECT_TRUE(sprite_mask_pixel(spr, 0, 16, 16));
    sprite_mask_alpha(spr, 20);
    EXPECT_FALSE(sprite_mask_pixel(spr, 0, 16, 16)) << "faint, below the threshold";
    EXPECT_TRUE(sprite_mask_pixel(spr, 0, 48, 16));
    sprite_mask_alpha(spr, 0);
    EXPECT_TRUE(sprite_mask_pixel(spr, 0, 16, 16)) << "read again";

    // A 200 x 120 cone centred at (500, 300), at 345 degrees and scale 1.5: its corner
    // (98, 58) from the centre lies at (619.5, 422), below the unturned box.
    std::vector<uint8_t> px(200 * 120 * 4, 255);
    const int cone = sprite_create_from_rgba(px.data(), 200, 120, 100, 60);
    auto* c = instance_create<Instance>(500, 300);
    c->sprite_index = cone;
    c->image_xscale = c->image_yscale = 1.5;
    struct Case {
        double angle, px, py;
        bool hit;
    };
    const Case cases[] = {
        {345, 619.5, 422, true}, {345, 629.5, 432, false}, {15, 619.5, 422, false}, {0, 619.5, 422, false},
        {345, 644, 338, true},   {345, 656, 341, false},   {345, 500, 300, true},
    };
    for (const Case& k : cases) {
        c->image_angle = k.angle;
        EXPECT_EQ(collision_mask_point(*c, k.px, k.py), k.hit) << k.angle << " at " << k.px << "," << k.py;
    }
}
