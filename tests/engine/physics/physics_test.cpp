// The physics world of a room: bodies carry their instances, groups and sensors decide what
// touches, joints hold and drive, contacts reach both sides, and the world ends with the room.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "tests/support/test_game.h"

namespace {
int rm_phys = room_register({.name = "rm_test_physics", .width = 2000, .height = 1000});
int rm_other = room_register({.name = "rm_test_physics_other", .width = 200, .height = 200});

// The scale is 32 px a metre, and positive gravity pulls down the screen, where y grows. Three
// updates of 1/60 s move the world on by 0.05 s a frame, so 120 frames are 6 s of falling.
PhysicsSettings settings() {
    PhysicsSettings s;
    s.pixel_to_metres = 1.0 / 32;
    s.gravity_y = 10;
    s.updates_per_frame = 3;
    s.update_seconds = 1.0 / 60;
    return s;
}
// The fixture comes by value, so the caller's stays as it was. Density 0 gives a body that doesn't
// move, as the floor and the posts need. Group 1 fixtures touch each other here, while group 10
// passes through them.
PhysicsFixture solid(PhysicsFixture f, double density, int group = 1) {
    f.density = density;
    f.group = group;
    return f;
}
// Keeps the id from every contact call, repeats included, so comparing the whole list also shows a
// touch reported twice.
struct Toucher : Instance, PhysicsContactListener {
    std::vector<int> heard;
    void on_physics_contact(Instance& other) override { heard.push_back(other.id); }
};
// A floor 1000 px wide whose top is at y 500.
Instance* floor_at_500() {
    // The box corners are relative to the instance, so the upper edge lies on its y, 500. A body
    // of half height 20 therefore rests with its centre at 480.
    auto* f = instance_create<Instance>(0, 500);
    physics_fixture_bind(solid(PhysicsFixture::box(0, 0, 1000, 50), 0), *f);
    return f;
}
} // namespace

TEST(Physics, BodiesFallLandAndCarryTheirInstances) {
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_phys});
    physics_world_create(settings());
    floor_at_500();
    auto* box = instance_create<Instance>(100, 100);
    // Clockwise and counterclockwise outlines are both taken.
    physics_fixture_bind(solid(PhysicsFixture::polygon({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}), 1),
                         *box);
    // The same 40 px square as box with its points in the opposite order, so both must come to
    // rest at y 480.
    auto* ball = instance_create<Instance>(300, 100);
    physics_fixture_bind(solid(PhysicsFixture::polygon({{-20, 20}, {20, 20}, {20, -20}, {-20, -20}}), 1),
                         *ball);
    auto* ghost = instance_create<Instance>(500, 100);
    physics_fixture_bind(solid(PhysicsFixture::circle(10), 1, 10), *ghost);
    auto* through = instance_create<Instance>(700, 100);
    auto sensor = solid(PhysicsFixture::circle(10), 1);
    sensor.sensor = true;
    physics_fixture_bind(sensor, *through);
    // Each bound instance has one body: the floor, box, ball, ghost and through.
    EXPECT_EQ(physics_body_count(), 5);
    g.frames(120);
    EXPECT_NEAR(box->y, 480, 1.5) << "resting on the floor";
    EXPECT_NEAR(ball->y, 480, 1.5);
    EXPECT_GT(ghost->y, 600) << "group 10 touches nothing";
    EXPECT_GT(through->y, 600) << "a sensor lets bodies through";
    double vx, vy;
    physics_set_speed(*box, 5, 0);
    physics_get_speed(*box, vx, vy);
    EXPECT_NEAR(vx, 5, 1e-5) << "speeds in pixels a frame";
    physics_set_speed(*box, 0, 0);
    physics_mass_set(*box, 1.4);
    EXPECT_NEAR(physics_mass(*box), 1.4, 1e-6);
    // An impulse of m x v moves a free body at v.
    auto* free_box = instance_create<Instance>(100, 200);
    // Group 10 keeps the floor and the others from disturbing it. The mass is set after the bind,
    // since the body must exist first, and the impulse acts at the instance's own place: 8 / 2
    // gives a speed of 4.
    physics_fixture_bind(solid(PhysicsFixture::box(-5, -5, 5, 5), 1, 10), *free_box);
    physics_mass_set(*free_box, 2);
    physics_apply_impulse(*free_box, 100, 200, 8, 0);
    physics_get_speed(*free_box, vx, vy);
    EXPECT_NEAR(vx, 4, 1e-4);
    // Physics rotation counts clockwise and image_angle the other way, hence the changed sign. The
    // instance is turned at once, without waiting for a frame.
    physics_set_rotation(*free_box, 30);
    EXPECT_DOUBLE_EQ(free_box->image_angle, -30);
    EXPECT_NEAR(physics_get_rotation(*free_box), 30, 1e-4);
}

TEST(Physics, FixturesGoAndComeBackAndOverlapsAreSeen) {
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_phys});
    physics_world_create(settings());
    auto* fl = instance_create<Toucher>(0, 500);
    physics_fixture_bind(solid(PhysicsFixture::box(0, 0, 1000, 50), 0), *fl);
    // The lower edge is at 510, 10 px inside the floor, so the overlap is there before any frame
    // has run. Contacts, in contrast, are read after stepping.
    auto* box = instance_create<Toucher>(100, 490);
    const int fix = physics_fixture_bind(solid(PhysicsFixture::box(-20, -20, 20, 20), 1), *box);
    // Its lower edge starts at 320, 180 px above the floor. It touches nothing at first and lands
    // within the 60 frames run below.
    auto* other = instance_create<Toucher>(500, 300);
    physics_fixture_bind(solid(PhysicsFixture::box(-20, -20, 20, 20), 1), *other);
    EXPECT_EQ(physics_overlapping(*box), std::vector<int>{fl->id});
    EXPECT_TRUE(physics_overlap(*box, *fl));
    EXPECT_FALSE(physics_overlap(*other, *fl));
    g.frames(2);
    EXPECT_EQ(box->heard, std::vector<int>{fl->id}) << "one begin-contact per touch";
    EXPECT_EQ(fl->heard, std::vector<int>{box->id}) << "heard on both sides";
    g.frames(60);
    ASSERT_FALSE(other->heard.empty());
    EXPECT_EQ(other->heard[0], fl->id);
    // Only the fixture goes; the instance stays bound to its body and can take a new one. The new
    // fixture gets a higher id, so an old id can't name it by accident.
    physics_remove_fixture(*box, fix);
    EXPECT_FALSE(physics_fixture_exists(fix));
    EXPECT_TRUE(physics_overlapping(*box).empty()) << "nothing left to touch with";
    const int again = physics_fixture_bind(solid(PhysicsFixture::box(-20, -20, 20, 20), 1), *box);
    EXPECT_GT(again, fix) << "fixture ids only grow";
    EXPECT_TRUE(physics_overlap(*box, *fl));
    // A bad shape is refused, a destroyed instance's body goes with it.
    EXPECT_EQ(physics_fixture_bind(solid(PhysicsFixture::polygon({{0, 0}, {1, 1}}), 1), *other), -1);
    // Counted after the refused polygon, which leaves other with the body it already had. The
    // count is read again after a frame, by which time the destroyed instance's body is gone.
    const int bodies = physics_body_count();
    instance_destroy(other);
    g.frames(1);
    EXPECT_EQ(physics_body_count(), bodies - 1);
}

TEST(Physics, JointsHoldAndMotorsDrive) {
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_phys});
    physics_world_create(settings());
    floor_at_500();
    auto* body = instance_create<Instance>(200, 440);
    physics_fixture_bind(solid(PhysicsFixture::box(-60, -30, 60, -10), 0.5), *body);
    std::vector<int> joints;
    // The wheels sit at x 160 and 240. Only the right one, where mx > 0, gets a running motor, so
    // the left just rolls along.
    for (double mx : {-40.0, 40.0}) {
        auto* w = instance_create<Instance>(200 + mx, 440);
        auto f = solid(PhysicsFixture::circle(17), 0.2);
        // The drive needs grip: without friction the motor would turn the wheel on the spot and
        // not push the body along.
        f.friction = 2;
        physics_fixture_bind(f, *w);
        joints.push_back(
            physics_joint_wheel_create(*body, *w, w->x, w->y, 0, 1, mx > 0, 22, 20, 11, 0.3, false));
    }
    EXPECT_EQ(physics_joint_count(), 2);
    EXPECT_TRUE(physics_joint_motor_enabled(joints[1]));
    EXPECT_FALSE(physics_joint_motor_enabled(joints[0]));
    g.frames(120);
    double vx, vy;
    physics_get_speed(*body, vx, vy);
    EXPECT_GT(vx, 10) << "a positive motor speed turns clockwise on screen and rolls right";
    physics_joint_enable_motor(joints[1], false);
    // A motor speed can be set and read back while the motor is off.
    physics_joint_set_motor_speed(joints[1], -20);
    EXPECT_DOUBLE_EQ(physics_joint_motor_speed(joints[1]), -20);
    physics_joint_delete(joints[0]);
    EXPECT_FALSE(physics_joint_exists(joints[0]));

    // A chain on distance joints hangs between two static posts.
    auto* left = instance_create<Instance>(1200, 200);
    physics_fixture_bind(solid(PhysicsFixture::box(0, 0, 5, 5), 0), *left);
    // The bar is 50 px long and hangs by its two lower corners, at x 1250 and 1300. Falling freely
    // for 120 frames would take it far below 260, so staying above that shows the joints hold.
    auto* link = instance_create<Instance>(1250, 200);
    physics_fixture_bind(solid(PhysicsFixture::box(0, -5, 50, 0), 3), *link);
    auto* right = instance_create<Instance>(1320, 200);
    physics_fixture_bind(solid(PhysicsFixture::box(0, 0, 5, 5), 0), *right);
    physics_joint_distance_create(*left, *link, 1200, 200, 1250, 200, 40, 0, true);
    physics_joint_distance_create(*link, *right, 1300, 200, 1320, 200, 40, 0, true);
    g.frames(120);
    EXPECT_LT(link->y, 260) << "held up by the joints";
    EXPECT_GT(link->y, 200) << "and sagging";
}

TEST(Physics, TheWorldEndsWithTheRoomAndRunsTheSameTwice) {
    // Each call builds a whole game from the start and returns the state after 90 frames. The two
    // results are compared exactly, without a tolerance, so any difference in the order or
    // rounding of the steps fails.
    auto run = [] {
        TestGame g({.boot_game = false, .draw = false, .start_room = rm_phys});
        physics_world_create(settings());
        floor_at_500();
        auto* a = instance_create<Instance>(100, 100);
        physics_fixture_bind(solid(PhysicsFixture::box(-20, -20, 20, 20), 1), *a);
        physics_set_speed(*a, 7, -3);
        g.frames(90);
        double x = a->x, y = a->y, ang = a->image_angle;
        // Persistence keeps the instance while the game is in the other room. The world is not
        // kept: the instance returns without a body and must be bound again.
        room_set_persistent(rm_phys, true);
        room_goto(rm_other);
        g.frames(1);
        EXPECT_FALSE(physics_world_exists());
        EXPECT_EQ(physics_body_count(), 0);
        room_goto(rm_phys);
        g.frames(1);
        EXPECT_FALSE(physics_bound(*instance_find<Instance>())) << "held instances bind again themselves";
        EXPECT_NE(physics_room_settings(), nullptr);
        // The room's settings make a world again on the first bind.
        auto* b = instance_create<Instance>(50, 50);
        EXPECT_GE(physics_fixture_bind(solid(PhysicsFixture::circle(5), 1), *b), 0);
        EXPECT_TRUE(physics_world_exists());
        // The room is shared with the second run and the other tests, so the flag is put back.
        room_set_persistent(rm_phys, false);
        return std::vector<double>{x, y, ang};
    };
    EXPECT_EQ(run(), run());
}
