// The car drives itself far on its motor, through every kind of section, with the camera on it
// and nothing piling up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/gfx/vertex_buffer.h"
#include "games/police_race/obj_g14_bridge.h"
#include "games/police_race/obj_g14_platform.h"
#include "games/police_race/obj_g14_tonel.h"
#include "tests/games/police_race/race_fixture.h"

namespace {
// Live vertex buffers: handles only grow, so every one up to a fresh handle is looked at.
int live_buffers() {
    int probe = vertex_create_buffer();
    int n = 0;
    for (int b = 0; b < probe; ++b)
        n += vertex_buffer_exists(b) ? 1 : 0;
    vertex_delete_buffer(probe);
    return n;
}
} // namespace

TEST(RaceDrive, FarOnTheMotorThroughEverySection) {
    // RACE_DRIVE_FRAMES=100000 runs the long form by hand.
    const char* env = std::getenv("RACE_DRIVE_FRAMES");
    const int frames = env ? std::atoi(env) : 3000;
    Race r;
    ASSERT_TRUE(r.enter(12345));
    auto* c = r.ctrl();
    int tunnels = 0, bridges = 0, platforms = 0;
    bool was_tunnel = false, was_bridge = false, was_platform = false;
    int min_ground = 1000, max_ground = 0, max_inst = 0, max_bodies = 0, max_joints = 0;
    for (int f = 0; f < frames; ++f) {
        r.g.frames(1);
        if (f > 10) {
            int n = instance_number<obj_g14_ground>();
            min_ground = std::min(min_ground, n);
            max_ground = std::max(max_ground, n);
        }
        max_inst = std::max(max_inst, int(world().list.size()));
        max_bodies = std::max(max_bodies, physics_body_count());
        max_joints = std::max(max_joints, physics_joint_count());
        bool t = !c->tonel_end, b = instance_exists<obj_g14_bridge>(), p = !c->platform_end;
        tunnels += t && !was_tunnel;
        bridges += b && !was_bridge;
        platforms += p && !was_platform;
        was_tunnel = t, was_bridge = b, was_platform = p;
    }
    EXPECT_GT(r.car()->x, 25000) << "about 10 px a frame under the pursuit cap";
    RecordProperty("car_x", int(r.car()->x));
    RecordProperty("ground_min", min_ground);
    RecordProperty("ground_max", max_ground);
    RecordProperty("instances_max", max_inst);
    RecordProperty("bodies_max", max_bodies);
    RecordProperty("joints_max", max_joints);
    EXPECT_GE(tunnels, 1);
    EXPECT_GE(bridges, 1);
    EXPECT_GE(platforms, 1);
    // A cull can take the count below 30 for the frame before the batch it asks for (two below
    // in a tunnel, where a piece and its floor twin go together); a tunnel's batches with their
    // twins and ramps lift it above 80 for a while.
    EXPECT_GE(min_ground, 28);
    EXPECT_LE(max_ground, 90);
    EXPECT_LT(max_inst, 400);
    EXPECT_LT(max_bodies, 200);
    EXPECT_LT(max_joints, 20);
    EXPECT_LT(live_buffers(), 300);

    // Halted as the station halts it, the camera settles with the car 196 px from the left and
    // 100 px below the middle.
    auto* car = r.car();
    // A robber still waiting far ahead keeps the next level from starting at once.
    instance_create<obj_g14_robber>(car->x + 5000, car->y, -16);
    physics_joint_enable_motor(car->backWheel_j, false);
    physics_joint_enable_motor(car->abackWheel_j, false);
    car->stop = true;
    r.g.frames(5);
    EXPECT_LT(std::abs(r.car_vx()), 1) << "the halt takes the car's horizontal speed";
    r.g.frames(60);
    EXPECT_NEAR(car->x - view0().x, 196, 2);
    EXPECT_NEAR(car->y - view0().y, view0().h / 2 + 100, 2);
}
