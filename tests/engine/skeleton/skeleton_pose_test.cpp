// The pose as the game reads and changes it: bones in the room, bone writes, slots, skins,
// bounds and hit tests.
#include "skeleton_fixture.h"

#include <cmath>

using namespace skel_fixture;

namespace {
struct Pose : ::testing::Test {
    std::shared_ptr<SkeletonData> data = parse_ok(two_bone_json);
    SkeletonInstance si{data};
    BoneState bone(const std::string& name) {
        BoneState b;
        EXPECT_TRUE(si.bone_state(name, b)) << name;
        return b;
    }
};

// Where a point of the skeleton (y up) lands for an instance, the engine's way: mirror and
// scale, then turn by the angle counterclockwise on screen about the instance's position.
void expected_room(double sx, double sy, const SkelTransform& t, double& x, double& y) {
    double px = sx * t.xscale, py = -sy * t.yscale; // y down
    double dist = std::hypot(px, py);
    double dir = std::atan2(-py, px) * 180 / M_PI + t.angle;
    x = t.x + dist * std::cos(dir * M_PI / 180);
    y = t.y - dist * std::sin(dir * M_PI / 180);
}
} // namespace

TEST_F(Pose, BoneInTheRoomUnderMirroredTurnedInstance) {
    ASSERT_TRUE(si.set_animation("idle")); // root up by 10, arm held at 45 degrees
    SkelTransform t{200, 100, -1, 1, 30};
    BoneState arm;
    ASSERT_TRUE(si.bone_room("arm", t, arm));
    double ex, ey;
    expected_room(50, 10, t, ex, ey);
    EXPECT_NEAR(arm.world_x, ex, 1e-9);
    EXPECT_NEAR(arm.world_y, ey, 1e-9);
    EXPECT_NEAR(arm.world_x, 151.699, 1e-3); // the same, worked by hand
    EXPECT_NEAR(arm.world_y, 116.340, 1e-3);
    // 45 degrees up-right, mirrored to 135, turned by 30.
    EXPECT_NEAR(arm.world_angle, 165, 1e-9);
    EXPECT_NEAR(arm.world_xscale, 1, 1e-9);
    EXPECT_EQ(arm.parent, "root");
    EXPECT_NEAR(arm.angle, 45, 1e-9); // the local value is the file's
    // The skeleton's own space keeps y up.
    BoneState own = bone("arm");
    EXPECT_NEAR(own.world_x, 50, 1e-9);
    EXPECT_NEAR(own.world_y, 10, 1e-9);
    EXPECT_NEAR(own.world_angle, 45, 1e-9);
}

TEST_F(Pose, ChildFollowsItsParent) {
    si.set_bone_angle("root", 90);
    si.set_bone_scale("root", 2, 1);
    BoneState arm = bone("arm"); // read at once, no update call needed
    EXPECT_NEAR(arm.world_x, 0, 1e-9);
    EXPECT_NEAR(arm.world_y, 100, 1e-9);
    EXPECT_NEAR(arm.world_angle, 90, 1e-9);
    EXPECT_NEAR(arm.world_xscale, 2, 1e-9);
}

TEST_F(Pose, WriteShowsThisFrameThenTheAnimationRulesWhatItKeys) {
    // "walk" keys the arm's angle (1.5 degrees a frame) but not its scale or the root.
    si.set_bone_angle("arm", 10); // written in a step
    si.set_bone_scale("arm", 0, 0);
    si.set_bone_position("root", 5, 6);
    si.advance();                             // the frame's animation step
    EXPECT_NEAR(bone("arm").angle, 10, 1e-9); // what this frame draws
    si.advance();
    EXPECT_NEAR(bone("arm").angle, 3, 1e-9); // the animation has it back
    for (int i = 0; i < 100; ++i)
        si.advance();
    BoneState arm = bone("arm");
    EXPECT_EQ(arm.xscale, 0); // no animation keys it: the write holds
    EXPECT_NEAR(arm.world_x, 55, 1e-9);
    EXPECT_NEAR(bone("root").x, 5, 1e-9);
    // Written every step, a keyed value stays the game's.
    for (int i = 0; i < 5; ++i) {
        si.set_bone_angle("arm", 77);
        si.advance();
        EXPECT_NEAR(bone("arm").angle, 77, 1e-9);
    }
    si.clear_bone_overrides();
    EXPECT_EQ(bone("arm").xscale, 1);
    EXPECT_EQ(bone("root").x, 0);
    EXPECT_FALSE(si.set_bone_angle("nope", 1));
}

TEST_F(Pose, BoneStateWritesTheLocalValuesItRead) {
    BoneState b = bone("arm");
    b.xscale = 0.5;
    b.angle = 30;
    ASSERT_TRUE(si.set_bone_state("arm", b));
    BoneState after = bone("arm");
    EXPECT_EQ(after.xscale, 0.5);
    EXPECT_EQ(after.x, 50);
    EXPECT_NEAR(after.world_angle, 30, 1e-9);
}

TEST_F(Pose, SlotColourAttachmentAndSkin) {
    int col;
    double alpha;
    ASSERT_TRUE(si.slot_colour("hand", col, alpha));
    EXPECT_EQ(col, 0xFFFFFF);
    EXPECT_EQ(alpha, 1);
    ASSERT_TRUE(si.set_slot_colour("hand", 0x0000FF, 0.5));
    ASSERT_TRUE(si.slot_colour("hand", col, alpha));
    EXPECT_EQ(col, 0x0000FF);
    EXPECT_EQ(alpha, 0.5);
    EXPECT_FALSE(si.set_slot_colour("nope", 0, 1));

    EXPECT_EQ(si.attachment("hand"), "hand");
    EXPECT_TRUE(si.set_attachment("hand", "fist"));
    EXPECT_EQ(si.attachment("hand"), "fist");
    EXPECT_FALSE(si.set_attachment("hand", "wing")); // no such attachment: unchanged
    EXPECT_EQ(si.attachment("hand"), "fist");
    EXPECT_TRUE(si.set_attachment("hand", "")); // emptied
    EXPECT_EQ(si.attachment("hand"), "");
    EXPECT_TRUE(si.reset_attachment("hand"));
    EXPECT_EQ(si.attachment("hand"), "hand");

    EXPECT_TRUE(si.set_skin("big"));
    EXPECT_FALSE(si.set_skin("tiny"));
    EXPECT_EQ(si.skin(), "big");
}

TEST_F(Pose, BoundsInTheRoomFollowSlotsSkinsAndMirroring) {
    struct Case {
        const char* name;
        SkelTransform t;
        const char* skin;
        bool hand_hidden;
        double l, tp, r, b;
    } cases[] = {
        // body 20 x 10 at the root, hand 10 x 10 at the arm 50 to the right
        {"plain", {100, 100, 1, 1, 0}, "", false, 90, 95, 155, 105},
        {"hand hidden", {100, 100, 1, 1, 0}, "", true, 90, 95, 110, 105},
        {"big skin", {100, 100, 1, 1, 0}, "big", false, 90, 85, 165, 115},
        {"mirrored", {100, 100, -1, 1, 0}, "", false, 45, 95, 110, 105},
        {"half size, upright", {100, 100, 0.5, 0.5, 90}, "", false, 97.5, 72.5, 102.5, 105},
    };
    for (auto& c : cases) {
        SkeletonInstance s(data);
        if (*c.skin) {
            ASSERT_TRUE(s.set_skin(c.skin));
        }
        if (c.hand_hidden) s.set_slot_colour("hand", 0xFFFFFF, 0);
        double l, t, r, b;
        ASSERT_TRUE(s.bounds(c.t, l, t, r, b)) << c.name;
        EXPECT_NEAR(l, c.l, 1e-4) << c.name;
        EXPECT_NEAR(t, c.tp, 1e-4) << c.name;
        EXPECT_NEAR(r, c.r, 1e-4) << c.name;
        EXPECT_NEAR(b, c.b, 1e-4) << c.name;
    }
}

TEST_F(Pose, HitTestUsesPicturesOrBoundingBoxes) {
    SkelTransform t{100, 100, 1, 1, 0};
    EXPECT_TRUE(si.hit_test(t, 100, 100));  // body
    EXPECT_FALSE(si.hit_test(t, 120, 100)); // between body and hand
    EXPECT_TRUE(si.hit_test(t, 152, 96));   // hand
    si.set_slot_colour("hand", 0xFFFFFF, 0);
    EXPECT_FALSE(si.hit_test(t, 152, 96));

    // With a bounding box in the pose only the box counts: a triangle over the body's right half.
    auto d = parse_ok(R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r","attachment":"p"},
        {"name":"box","bone":"r","attachment":"hit"}],
        "skins":[{"name":"default","attachments":{"s":{"p":{"width":20,"height":10}},
        "box":{"hit":{"type":"boundingbox","vertices":[0,-5, 10,-5, 10,5]}}}}]})");
    SkeletonInstance b(d);
    EXPECT_FALSE(b.hit_test(t, 95, 100)); // picture only
    EXPECT_TRUE(b.hit_test(t, 108, 102)); // inside the box (y down: 2 below the bone)
    EXPECT_FALSE(b.hit_test(t, 102, 96)); // picture, outside the box's triangle
    double l, tp, r, bt;
    ASSERT_TRUE(b.bounds(t, l, tp, r, bt)); // boxes are not drawn and do not widen the bounds
    EXPECT_NEAR(l, 90, 1e-4);
    EXPECT_NEAR(r, 110, 1e-4);
}

TEST_F(Pose, ManyInstancesShareOneDataEachWithItsOwnState) {
    SkeletonInstance other(data);
    si.set_animation("idle");
    si.set_bone_scale("arm", 3, 3);
    si.set_slot_colour("hand", 0, 0);
    EXPECT_EQ(other.animation(), "walk");
    BoneState b;
    ASSERT_TRUE(other.bone_state("arm", b));
    EXPECT_EQ(b.xscale, 1);
    int col;
    double alpha;
    other.slot_colour("hand", col, alpha);
    EXPECT_EQ(alpha, 1);
}
