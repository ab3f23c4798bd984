/*
 * Checks the nearest-instance search and the point and segment queries that follow a sprite's
 * scale and turn. Distances are tested first, while no instance has a sprite, then one of them
 * gets a solid 20 x 10 rectangle whose corner is the origin.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/runtime/instance_query.h"
#include "engine/runtime/world.h"
#include "tests/support/test_game.h"

namespace {
int rm_query = room_register({.name = "rm_test_query", .width = 400, .height = 400});
struct Probe : Instance {};
struct Other : Instance {};
} // namespace

TEST(InstanceQuery, NearestOfATypeAndTurnedMasks) {
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_query});
    std::vector<uint8_t> px(20 * 10 * 4, 255);
    const int spr = sprite_create_from_rgba(px.data(), 20, 10, 0, 0); // origin top left
    auto* a = instance_create<Probe>(100, 100);
    auto* b = instance_create<Probe>(200, 100);
    instance_create<Other>(150, 100);
    EXPECT_EQ(instance_nearest<Probe>(140, 100), a);
    EXPECT_EQ(instance_nearest<Probe>(160, 100), b);
    EXPECT_EQ(instance_nearest<Other>(0, 0)->x, 150);
    a->sprite_index = spr;
    // A point to test under a given x scale and angle. At 90 degrees the rectangle covers x 100 to
    // 110 and y 80 to 100, so (105, 81) is a hit; a scale of -1 mirrors it to x 80 to 100.
    struct Case {
        double xs, angle, px, py;
        bool hit;
    };
    // The 20 x 10 rectangle from the origin, scaled and turned counterclockwise about it.
    const Case cases[] = {{1, 0, 119, 109, true}, {1, 0, 121, 105, false},  {2, 0, 139, 105, true},
                          {1, 90, 105, 81, true}, {1, 90, 105, 105, false}, {1, 90, 95, 81, false},
                          {-1, 0, 90, 105, true}, {-1, 0, 105, 105, false}};
    for (const Case& c : cases) {
        a->image_xscale = c.xs;
        a->image_angle = c.angle;
        EXPECT_EQ(instance_mask_contains(*a, c.px, c.py), c.hit) << c.xs << " " << c.angle << " " << c.px;
        EXPECT_EQ(collision_point_rotated<Probe>(c.px, c.py) == a, c.hit);
    }
    // The last case leaves the scale at -1, so the plain rectangle, 100 to 120 by 100 to 110, is
    // put back before the segments are tried.
    a->image_xscale = 1;
    a->image_angle = 0;
    EXPECT_TRUE(instance_mask_meets_segment(*a, 90, 105, 130, 105)) << "crossing it";
    EXPECT_TRUE(instance_mask_meets_segment(*a, 110, 90, 110, 120));
    EXPECT_FALSE(instance_mask_meets_segment(*a, 90, 90, 130, 95));
    EXPECT_EQ(collision_line_rotated<Probe>(90, 105, 130, 105), a);
    EXPECT_EQ(collision_line_rotated<Probe>(90, 105, 130, 105, a), nullptr) << "the one left out";
    EXPECT_FALSE(instance_mask_contains(*b, 200, 100)) << "no sprite, no mask";
}
