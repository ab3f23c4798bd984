// Shape queries: boxes set by hand, opaque-pixel boxes and precise masks, through scale and turn,
// and the typed queries for a point, a placed instance, a circle and the nearest one.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/motion/path.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/mp_potential_object.h"
#include "engine/runtime/world.h"
#include "tests/support/test_game.h"

namespace {
int rm_query = room_register({.name = "rm_test_query", .width = 400, .height = 400});

struct Mover : Instance {};
struct Block : Instance {};
struct Other : Instance {};

// A 20 x 20 picture whose only opaque pixels form a ring of width 2 at its border.
int ring_sprite() {
    std::vector<uint8_t> px(20 * 20 * 4, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (x < 2 || y < 2 || x >= 18 || y >= 18) px[(y * 20 + x) * 4 + 3] = 255;
    return sprite_create_from_rgba(px.data(), 20, 20, 10, 10);
}
} // namespace

TEST(CollisionQuery, BoxesByHandOpaqueAndPrecise) {
    TestGame g({.boot_game = false, .start_room = rm_query});
    const int spr = ring_sprite();
    auto* a = instance_create<Block>(100, 100);
    a->sprite_index = spr;
    EXPECT_TRUE(instance_holds_point(*a, 100, 100)) << "the opaque box holds the ring's hollow";
    sprite_collision_mask(spr, SpriteMask::precise);
    EXPECT_FALSE(instance_holds_point(*a, 100, 100)) << "precise: the hollow is empty";
    EXPECT_TRUE(instance_holds_point(*a, 91, 100));
    EXPECT_FALSE(instance_meets_circle(*a, 100, 100, 5));
    EXPECT_TRUE(instance_meets_circle(*a, 100, 100, 9));
    sprite_collision_mask(spr, SpriteMask::manual_box, 5, 5, 15, 15);
    EXPECT_EQ(sprite_get_bbox_left(spr), 5);
    EXPECT_EQ(sprite_get_bbox_right(spr), 14);
    BBox b = a->bbox();
    EXPECT_EQ(b.left, 95);
    EXPECT_EQ(b.right, 105);
    EXPECT_TRUE(instance_holds_point(*a, 100, 100)) << "the box by hand is solid";
    EXPECT_FALSE(instance_holds_point(*a, 91, 100));
    a->image_xscale = 2;
    a->image_angle = 90;
    b = a->bbox();
    EXPECT_NEAR(b.top, 90, 1e-9) << "scaled and turned as the box is";
    EXPECT_NEAR(b.bottom, 110, 1e-9);
    EXPECT_NEAR(b.right - b.left, 10, 1e-9);
}

TEST(CollisionQuery, PlacedCircleAndNearestByType) {
    TestGame g({.boot_game = false, .start_room = rm_query});
    const int spr = ring_sprite();
    auto* m = instance_create<Mover>(50, 50);
    m->sprite_index = spr;
    auto* b1 = instance_create<Block>(100, 50);
    auto* b2 = instance_create<Block>(115, 50);
    auto* o = instance_create<Other>(100, 50);
    for (Instance* i : std::vector<Instance*>{b1, b2, o})
        i->sprite_index = spr;
    EXPECT_EQ(instance_place<Block>(*m, 60, 50), nullptr);
    EXPECT_EQ(instance_place<Block>(*m, 85, 50), b1);
    EXPECT_EQ(instance_place_list<Block>(*m, 108, 50), (std::vector<Block*>{b1, b2}));
    EXPECT_EQ(m->x, 50) << "put back after the test";
    EXPECT_EQ(collision_point<Block>(108, 50), b1);
    EXPECT_EQ(collision_point<Block>(108, 50, b1), b2);
    EXPECT_EQ(collision_point<Other>(300, 300), nullptr);
    EXPECT_EQ(collision_circle<Block>(70, 50, 21), b1) << "the border counts";
    EXPECT_EQ(collision_circle<Block>(70, 50, 19), nullptr);
    EXPECT_EQ(instance_nearest<Block>(200, 50), b2);
    EXPECT_EQ(instance_nearest<Block>(0, 0), b1);
    instance_destroy(b1);
    EXPECT_EQ(instance_nearest<Block>(0, 0), b2) << "destroyed ones are never found";
    EXPECT_EQ(instance_nearest<Other>(0, 0), o);
}

TEST(PotentialPlanner, StepsAroundObstaclesOrFailsDeterministically) {
    TestGame g({.boot_game = false, .start_room = rm_query});
    const int spr = ring_sprite();
    sprite_collision_mask(spr, SpriteMask::manual_box, 0, 0, 20, 20);
    auto* m = instance_create<Mover>(40, 200);
    m->sprite_index = spr;
    auto plan = [&](double factor) {
        const int p = path_add();
        m->x = 40;
        m->y = 200;
        const bool ok = mp_potential_path<Block>(p, *m, 360, 200, 10, factor);
        std::vector<double> pts;
        for (int i = 0; i < path_get_number(p); ++i) {
            pts.push_back(path_get_point_x(p, i));
            pts.push_back(path_get_point_y(p, i));
        }
        path_delete(p);
        return std::make_pair(ok, pts);
    };
    mp_potential_settings(60, 5, 3, true);
    auto [free_ok, free_pts] = plan(4);
    ASSERT_TRUE(free_ok);
    EXPECT_EQ(free_pts.size(), 2u * 33) << "32 straight steps of 10 px, then the goal";
    // A wall across the way: the path goes round it, never through a block.
    for (int k = 0; k < 5; ++k) {
        auto* b = instance_create<Block>(200, 160 + 20 * k);
        b->sprite_index = spr;
    }
    auto [ok, pts] = plan(4);
    ASSERT_TRUE(ok);
    EXPECT_EQ(pts[pts.size() - 2], 360);
    for (size_t i = 0; i + 1 < pts.size(); i += 2) {
        m->x = pts[i];
        m->y = pts[i + 1];
        EXPECT_EQ(instance_place<Block>(*m, m->x, m->y), nullptr) << "point " << i / 2;
        if (i + 3 < pts.size() - 2) {
            EXPECT_NEAR(std::hypot(pts[i + 2] - pts[i], pts[i + 3] - pts[i + 1]), 10, 1e-9);
        }
    }
    EXPECT_EQ(plan(4).second, pts) << "the same answer every time";
    // Too short a length limit, or a goal walled in: no path, and the path is left alone.
    EXPECT_FALSE(plan(1.05).first);
    for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265358979 / 4;
        auto* b = instance_create<Block>(360 + 30 * std::cos(a), 200 + 30 * std::sin(a));
        b->sprite_index = spr;
    }
    auto [walled, none] = plan(10);
    EXPECT_FALSE(walled);
    EXPECT_TRUE(none.empty());
}
