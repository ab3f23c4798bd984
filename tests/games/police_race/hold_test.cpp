// The race held whole while an ad plays in the holding room, and its physics built again on the
// return: the car rolls on as it was, the bridge hangs, closed lids and platforms bear the car.
#include <gtest/gtest.h>

#include <cmath>

#include "games/police_race/obj_g14_bridge.h"
#include "games/police_race/obj_g14_platform.h"
#include "games/police_race/obj_g14_tonel.h"
#include "tests/games/police_race/race_fixture.h"

namespace {
struct Pose {
    int id;
    double x, y, a;
};
// Away in the holding room and back, as the ad transition does it with no target room.
void hold_and_return(Race& r) {
    const int race = room;
    room_set_persistent(race, true);
    room_goto(room_id("rm_universal_inter"));
    r.g.frames(1);
    ASSERT_EQ(r.g.current_room_name(), "rm_universal_inter");
    EXPECT_FALSE(physics_world_exists()) << "the world ended with the room";
    r.g.frames(20);
    room_goto(race);
    r.g.frames(1);
    room_set_persistent(race, false);
    ASSERT_EQ(r.g.current_room_name(), "rm_g14_race");
}
} // namespace

TEST(RaceHold, BackWithTheSameVelocityAndSolidTrack) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    auto* c = r.ctrl();
    // On the way to the first bridge, with its planks hanging ahead.
    ASSERT_TRUE(r.g.run_until([] { return instance_exists<obj_g14_bridge>(); }, 3000));
    auto* post = instance_find<obj_g14_bridge>();
    ASSERT_TRUE(r.drive_to(post->x - 400, 600));
    std::vector<Pose> planks;
    with<obj_g14_bridge>([&](obj_g14_bridge& b) { planks.push_back({b.id, b.x, b.y, b.image_angle}); });
    const int joints = physics_joint_count();
    const long long kept = c->id;

    hold_and_return(r);
    EXPECT_EQ(race_control()->id, kept) << "the same controller, nothing laid anew";
    double vx, vy;
    physics_get_speed(*r.car(), vx, vy);
    ASSERT_TRUE(r.car()->prev_speed_x.has_value());
    EXPECT_NEAR(vx, *r.car()->prev_speed_x, 1e-4);
    EXPECT_NEAR(vy, *r.car()->prev_speed_y, 1e-4);
    EXPECT_GT(vx, 5);
    EXPECT_EQ(physics_joint_count(), joints) << "wheels and bridge joined again";
    for (const Pose& p : planks) {
        auto* b = instance_get_as<obj_g14_bridge>(p.id);
        ASSERT_NE(b, nullptr);
        // One physics frame passes between this reading and the leave: the planks swing a little.
        EXPECT_NEAR(b->x, p.x, 2);
        EXPECT_NEAR(b->y, p.y, 2);
        EXPECT_NEAR(std::remainder(b->image_angle - p.a, 360.0), 0, 2);
        EXPECT_TRUE(physics_bound(*b));
    }
    // Every road segment bears again.
    int unbound = 0;
    with<obj_g14_road_c>([&](obj_g14_road_c& s) { unbound += physics_fixture_exists(s.fix) ? 0 : 1; });
    EXPECT_EQ(unbound, 0);
    // The car crosses the bridge as before.
    const double X = post->x + 10;
    bool fell = false;
    ASSERT_TRUE(r.g.run_until(
        [&] {
            if (r.car()->x > X && r.car()->x < X + 576 && r.car()->y > post->y + 120) fell = true;
            return r.car()->x > X + 700;
        },
        600));
    EXPECT_FALSE(fell);

    // Later, a closed hatch and a platform that has not dropped are solid again after a hold.
    ASSERT_TRUE(r.g.run_until(
        [] {
            bool closed = false;
            with<obj_g14_tonel_luke>([&](obj_g14_tonel_luke& l) { closed = closed || !l.active; });
            return closed && instance_exists<obj_g14_platform>();
        },
        6000));
    hold_and_return(r);
    with<obj_g14_tonel_luke>([](obj_g14_tonel_luke& l) {
        if (!l.active) {
            EXPECT_TRUE(physics_fixture_exists(l.fix_grnd_id));
        }
    });
    with<obj_g14_platform>([](obj_g14_platform& p) {
        if (!p.deactivate && (p.type == "ramp" || p.type == "platform")) {
            EXPECT_TRUE(physics_fixture_exists(p.fix_grnd_id));
        }
    });
}

// Junk at rest, kicked up or not, stands as an obstacle after a hold; a raised springboard keeps
// its ramp and debris collides again for a frame.
TEST(RaceHold, JunkAndARaisedSpringboardStandAgain) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    ASSERT_TRUE(r.drive_to(800, 300));
    auto* car = r.car();
    instance_destroy_all<obj_g14_tramp>();
    auto* lying = instance_create<obj_g14_byaka>(car->x + 1500, car->y, -17);
    lying->type = "rock";
    event_user(*lying, 0);
    auto* t = instance_create<obj_g14_tramp>(car->x + 800, car->y, -10);
    ASSERT_TRUE(instance_exists(t->id));
    event_user(*t, 15);
    ASSERT_TRUE(physics_bound(*t));
    auto* smashed = instance_create<obj_g14_byaka>(car->x + 300, car->y - 200, -17);
    smashed->type = "conus";
    event_user(*smashed, 0);
    event_user(*smashed, 1);
    const int sid = smashed->id;
    r.g.touch(0, smashed->x, smashed->y);
    ASSERT_FALSE(instance_exists(sid));
    r.g.frames(40); // the debris has stopped colliding
    ASSERT_TRUE(instance_exists<obj_g14_byaka_part>());
    EXPECT_FALSE(lying->active);

    hold_and_return(r);
    EXPECT_TRUE(lying->active);
    EXPECT_TRUE(lying->mt_enable);
    EXPECT_TRUE(physics_bound(*lying));
    EXPECT_TRUE(physics_bound(*t));
    EXPECT_NEAR(physics_get_rotation(*t), -t->image_angle, 1e-6);
    with<obj_g14_byaka_part>([](obj_g14_byaka_part& p) { EXPECT_TRUE(physics_fixture_exists(p.fix)); });
    r.g.frames(2);
    with<obj_g14_byaka_part>([](obj_g14_byaka_part& p) { EXPECT_FALSE(physics_fixture_exists(p.fix)); });
}
