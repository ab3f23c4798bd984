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
#include "engine/skeleton/skeleton_load.h"
#include "tests/support/test_game.h"

namespace {
int rm_query = room_register({.name = "rm_test_query", .width = 400, .height = 400});

// The queries are templates on the instance type, so empty types are enough to show that a search
// for one leaves the others out.
struct Mover : Instance {};
struct Block : Instance {};
struct Other : Instance {};

// A 20 x 20 picture whose only opaque pixels form a ring of width 2 at its border.
int ring_sprite() {
    std::vector<uint8_t> px(20 * 20 * 4, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (x < 2 || y < 2 || x >= 18 || y >= 18) px[(y * 20 + x) * 4 + 3] = 255;
    // The origin is the picture's centre, so an unscaled instance at (100, 100) covers 90 to 110
    // on both axes, with the hollow from 92 to 108.
    return sprite_create_from_rgba(px.data(), 20, 20, 10, 10);
}
} // namespace

// One instance is asked the same questions while the mask of its sprite changes. The mask belongs
// to the sprite, so each sprite_collision_mask call shows in the instance without touching it.
TEST(CollisionQuery, BoxesByHandOpaqueAndPrecise) {
    TestGame g({.boot_game = false, .start_room = rm_query});
    const int spr = ring_sprite();
    auto* a = instance_create<Block>(100, 100);
    a->sprite_index = spr;
    EXPECT_TRUE(instance_holds_point(*a, 100, 100)) << "the opaque box holds the ring's hollow";
    sprite_collision_mask(spr, SpriteMask::precise);
    EXPECT_FALSE(instance_holds_point(*a, 100, 100)) << "precise: the hollow is empty";
    EXPECT_TRUE(instance_holds_point(*a, 91, 100));
    // The hollow reaches 8 px from the centre, so a radius of 5 stays within it and a radius of 9
    // touches the band.
    EXPECT_FALSE(instance_meets_circle(*a, 100, 100, 5));
    EXPECT_TRUE(instance_meets_circle(*a, 100, 100, 9));
    // The right argument is an exclusive edge: 15 gives a last column of 14 from
    // sprite_get_bbox_right, while the instance's box ends at 100 - 10 + 15 = 105.
    sprite_collision_mask(spr, SpriteMask::manual_box, 5, 5, 15, 15);
    EXPECT_EQ(sprite_get_bbox_left(spr), 5);
    EXPECT_EQ(sprite_get_bbox_right(spr), 14);
    BBox b = a->bbox();
    EXPECT_EQ(b.left, 95);
    EXPECT_EQ(b.right, 105);
    EXPECT_TRUE(instance_holds_point(*a, 100, 100)) << "the box by hand is solid";
    EXPECT_FALSE(instance_holds_point(*a, 91, 100));
    // The box reaches 5 px each way from the origin. Doubling x makes that 10 by 5, and the
    // quarter turn swaps the axes, so it runs from 90 to 110 in y and is 10 px wide.
    a->image_xscale = 2;
    a->image_angle = 90;
    b = a->bbox();
    EXPECT_NEAR(b.top, 90, 1e-9) << "scaled and turned as the box is";
    EXPECT_NEAR(b.bottom, 110, 1e-9);
    EXPECT_NEAR(b.right - b.left, 10, 1e-9);
}

// With 20 px boxes b1 spans 90 to 110 and b2 105 to 125, so they share 105 to 110. The third
// instance sits exactly on b1 and would turn up if the type were ignored.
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
    // At 85 the mover would span 75 to 95, reaching b1 but not b2; at 108 it spans 98 to 118 and
    // overlaps both.
    EXPECT_EQ(instance_place<Block>(*m, 85, 50), b1);
    EXPECT_EQ(instance_place_list<Block>(*m, 108, 50), (std::vector<Block*>{b1, b2}));
    EXPECT_EQ(m->x, 50) << "put back after the test";
    // x = 108 lies in both blocks. The one created first is returned, and leaving that one out
    // brings up the second.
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

// A segment against boxes and masks: clipped to the box, then tested on the opaque pixels; a
// skeleton's shape is its pose box, against a line and against a precise mask.
TEST(CollisionQuery, LinesAndSkeletonPoseBoxes) {
    TestGame g({.boot_game = false, .start_room = rm_query});
    const int ring = ring_sprite();
    auto* a = instance_create<Block>(100, 100); // box 90..110
    a->sprite_index = ring;
    struct Case {
        double x1, y1, x2, y2;
        bool box, precise;
        const char* what;
    };
    const Case cases[] = {
        {60, 100, 89, 100, false, false, "ends short of the box"},
        {60, 100, 90, 100, true, true, "ends on the left edge"},
        {95, 100, 105, 100, true, false, "inside the ring's hollow"},
        {95, 100, 140, 100, true, true, "out through the right band"},
        {60, 111, 140, 111, false, false, "passes under the box"},
        {80, 109.5, 120, 109.5, true, true, "along the bottom band"},
        {120, 80, 80, 120, true, true, "diagonal, backwards"},
        {100, 100, 100, 100, true, false, "a point in the hollow"},
    };
    for (const Case& c : cases) {
        // Both modes are tried on the same sprite, so the loop ends with the precise mask set, and
        // the hollow check further down relies on that.
        sprite_collision_mask(ring, SpriteMask::opaque_box);
        EXPECT_EQ(instance_meets_line(*a, c.x1, c.y1, c.x2, c.y2), c.box) << c.what;
        sprite_collision_mask(ring, SpriteMask::precise);
        EXPECT_EQ(instance_meets_line(*a, c.x1, c.y1, c.x2, c.y2), c.precise) << c.what;
    }
    EXPECT_EQ(collision_line<Block>(95, 100, 140, 100), a);
    EXPECT_EQ(collision_line<Block>(95, 100, 140, 100, a), nullptr);
    EXPECT_EQ(collision_line<Other>(95, 100, 140, 100), nullptr);

    // A 40 x 20 region on the root: the pose box is 40 x 20 round the instance, scaled with it.
    std::string err;
    auto data = skeleton_data_parse(R"({"skeleton": {"width": 40, "height": 20},
        "bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": {"body": {"body": {"width": 40, "height": 20}}}}],
        "animations": {"idle": {}}})",
                                    "/nonexistent", &err);
    ASSERT_TRUE(data) << err;
    // The 1 x 1 picture only carries the skeleton; the box comes from the pose, 180 to 220 by 90
    // to 110.
    const int skel = sprite_create_from_rgba(std::vector<uint8_t>(4, 255).data(), 1, 1, 0, 0);
    sprite_set_skeleton(skel, data);
    auto* s = instance_create<Other>(200, 100);
    s->sprite_index = skel;
    const BBox sb = s->bbox();
    EXPECT_NEAR(sb.left, 180, 1e-6);
    EXPECT_NEAR(sb.bottom, 110, 1e-6);
    EXPECT_TRUE(instance_meets_line(*s, 150, 109, 185, 109));
    EXPECT_FALSE(instance_meets_line(*s, 150, 112, 250, 112));
    s->image_xscale = s->image_yscale = 0.5; // box 190..210 x 95..105
    EXPECT_FALSE(instance_meets_line(*s, 150, 108, 250, 108));
    // Against the ring's mask: the ring's band meets the box; the hollow alone does not.
    s->image_xscale = s->image_yscale = 0.25; // 10 x 5
    s->x = 100;
    s->y = 100;
    // The 10 x 5 box spans 95 to 105 by 97.5 to 102.5, clear of the band. Moved to x = 93 it spans
    // 88 to 98 and covers the band at 90 to 92.
    EXPECT_FALSE(instances_meet(*s, *a)) << "inside the hollow";
    s->x = 93;
    EXPECT_TRUE(instances_meet(*s, *a)) << "over the left band";
    EXPECT_TRUE(instances_meet(*a, *s));
    sprite_collision_mask(ring, SpriteMask::opaque_box);
    s->x = 100;
    EXPECT_TRUE(instances_meet(*s, *a)) << "a box mask is solid";
}

TEST(PotentialPlanner, StepsAroundObstaclesOrFailsDeterministically) {
    TestGame g({.boot_game = false, .start_room = rm_query});
    const int spr = ring_sprite();
    sprite_collision_mask(spr, SpriteMask::manual_box, 0, 0, 20, 20);
    auto* m = instance_create<Mover>(40, 200);
    m->sprite_index = spr;
    // Plans from the same start on a fresh path and returns the points as x, y pairs in one flat
    // list. The position is set on each call because the checks below move the mover along the
    // result.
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
        // Blocks 20 px tall every 20 px from y = 160 make a solid wall from 150 to 250, so the
        // mover's centre has to pass it at about 140 or 260.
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
        // The step onto the last point is left out, as it ends on the goal and may be shorter than
        // 10 px.
        if (i + 3 < pts.size() - 2) {
            EXPECT_NEAR(std::hypot(pts[i + 2] - pts[i], pts[i + 3] - pts[i + 1]), 10, 1e-9);
        }
    }
    EXPECT_EQ(plan(4).second, pts) << "the same answer every time";
    // Too short a length limit, or a goal walled in: no path, and the path is left alone.
    EXPECT_FALSE(plan(1.05).first);
    // Blocks every 45 degrees at 30 px leave gaps of about 1 px, too narrow for a 20 px mover,
    // though the goal itself is free. A factor of 10 leaves plenty of length, so the failure comes
    // from the blocks alone.
    for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265358979 / 4;
        auto* b = instance_create<Block>(360 + 30 * std::cos(a), 200 + 30 * std::sin(a));
        b->sprite_index = spr;
    }
    auto [walled, none] = plan(10);
    EXPECT_FALSE(walled);
    EXPECT_TRUE(none.empty());
}
