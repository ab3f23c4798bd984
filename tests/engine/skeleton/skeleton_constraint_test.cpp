// Bone inherit modes, IK and transform constraints, against world transforms worked by hand.
#include "skeleton_fixture.h"

#include <cmath>

using namespace skel_fixture;

namespace {
constexpr double deg = M_PI / 180;

BoneState bone(SkeletonInstance& si, const char* name) {
    BoneState b;
    EXPECT_TRUE(si.bone_state(name, b)) << name;
    return b;
}

// The tip of a bone (its length along its own x axis) in skeleton space.
void tip(SkeletonInstance& si, const char* name, double& x, double& y) {
    BoneState b = bone(si, name);
    x = b.world_x + std::cos(b.world_angle * deg) * b.world_xscale * b.length;
    y = b.world_y + std::sin(b.world_angle * deg) * b.world_xscale * b.length;
}

double wrap(double a) { return a - 360 * std::floor((a + 180) / 360); }

// A leg: "upper" (50 long) at the origin, "lower" (40 long) at its end, and a target bone.
std::string leg(double tx, double ty, const std::string& ik) {
    return R"({"bones":[{"name":"root"},{"name":"upper","parent":"root","length":50},
        {"name":"lower","parent":"upper","x":50,"length":40},
        {"name":"target","parent":"root","x":)" +
           std::to_string(tx) + R"(,"y":)" + std::to_string(ty) + R"(}],
        "ik":[{"name":"leg","bones":["upper","lower"],"target":"target")" +
           ik + R"(}],"animations":{"a":{}}})";
}
} // namespace

TEST(SkeletonInherit, EachModeAgainstWorldTransformsWorkedByHand) {
    // Parent "p" turned 90 degrees and twice as long along its own x; child "c" 10 along it,
    // turned 30; "probe" 10 along the child's y axis shows that axis.
    // Parent axes: x = (0, 2), y = (-1, 0); the child sits at (0, 20).
    struct Case {
        const char* mode;
        const char* parent; // the parent's own values
        double angle, xscale, probe_x, probe_y;
    } cases[] = {
        // parent x child: x axis (-0.5, 1.732), y axis (-0.866, -1)
        {"normal", R"("rotation":90,"scaleX":2)", 106.102, 1.8028, -8.660, 10.0},
        // the child's own turn and size only
        {"onlyTranslation", R"("rotation":90,"scaleX":2)", 30, 1, -5, 28.660},
        // the parent's stretch along its world axes (here: y doubled), none of its turn
        {"noRotationOrReflection", R"("rotation":90,"scaleX":2)", 49.107, 1.3229, -5, 37.321},
        // the direction the parent gives the child's x axis, at unit size
        {"noScale", R"("rotation":90,"scaleX":2)", 106.102, 1, -9.608, 17.227},
        {"noScaleOrReflection", R"("rotation":90,"scaleX":2)", 106.102, 1, -9.608, 17.227},
        // A mirrored parent (y flipped): the child's x axis points at -30 degrees; its y axis
        // stays mirrored under noScale and is put right under noScaleOrReflection.
        {"normal", R"("scaleY":-1)", -30, 1, 5, -8.660},
        {"noScale", R"("scaleY":-1)", -30, 1, 5, -8.660},
        {"noScaleOrReflection", R"("scaleY":-1)", -30, 1, 15, 8.660},
        {"noRotationOrReflection", R"("scaleY":-1)", 30, 1, 5, 8.660},
    };
    for (auto& c : cases) {
        std::string json = std::string(R"({"bones":[{"name":"p",)") + c.parent +
                           R"(},{"name":"c","parent":"p","x":10,"rotation":30,"transform":")" + c.mode +
                           R"("},{"name":"probe","parent":"c","y":10}]})";
        auto d = parse_ok(json);
        ASSERT_TRUE(d) << c.mode;
        SkeletonInstance si(d);
        BoneState b = bone(si, "c"), p = bone(si, "probe");
        std::string what = std::string(c.mode) + " under " + c.parent;
        EXPECT_NEAR(wrap(b.world_angle - c.angle), 0, 1e-3) << what;
        EXPECT_NEAR(b.world_xscale, c.xscale, 1e-3) << what;
        EXPECT_NEAR(p.world_x, c.probe_x, 1e-3) << what;
        EXPECT_NEAR(p.world_y, c.probe_y, 1e-3) << what;
    }
    // The newer layout's key name, and an unknown mode refused.
    auto d = parse_ok(
        R"({"bones":[{"name":"p","rotation":90},{"name":"c","parent":"p","inherit":"onlyTranslation"}]})");
    SkeletonInstance si(d);
    EXPECT_NEAR(bone(si, "c").world_angle, 0, 1e-9);
    std::string err;
    EXPECT_FALSE(skeleton_data_parse(
        R"({"bones":[{"name":"p"},{"name":"c","parent":"p","transform":"sideways"}]})", "/tmp", &err));
    EXPECT_NE(err.find("sideways"), std::string::npos) << err;
}

TEST(SkeletonIk, TwoBoneChainPutsItsTipOnATargetInReachWithEitherBend) {
    double side[2];
    for (int bend = 0; bend < 2; ++bend) {
        auto d = parse_ok(leg(60, 40, bend ? R"(,"bendPositive":true)" : R"(,"bendPositive":false)"));
        ASSERT_TRUE(d);
        SkeletonInstance si(d);
        double x, y;
        tip(si, "lower", x, y);
        EXPECT_NEAR(x, 60, 0.5) << bend;
        EXPECT_NEAR(y, 40, 0.5) << bend;
        BoneState knee = bone(si, "lower");
        EXPECT_NEAR(std::hypot(knee.world_x, knee.world_y), 50, 1e-6); // the bones keep their lengths
        // Which side of the line from the hip to the target the knee is on.
        side[bend] = 60 * knee.world_y - 40 * knee.world_x;
        // A positive bend turns the lower bone counterclockwise from the upper one.
        EXPECT_EQ(wrap(knee.angle) > 0, bend == 1) << knee.angle;
    }
    EXPECT_LT(side[0] * side[1], 0);
}

TEST(SkeletonIk, MixAndReach) {
    auto full = parse_ok(leg(60, 40, "")), half = parse_ok(leg(60, 40, R"(,"mix":0.5)"));
    auto none = parse_ok(leg(60, 40, R"(,"mix":0)"));
    SkeletonInstance f(full), h(half), n(none);
    for (const char* b : {"upper", "lower"}) {
        EXPECT_NEAR(bone(n, b).angle, 0, 1e-9) << b; // mix 0 leaves the pose alone
        EXPECT_NEAR(wrap(bone(h, b).angle), wrap(bone(f, b).angle) / 2, 1e-6) << b;
    }

    // Out of reach the chain lies straight, pointing at the target, and falls short of it.
    auto far = parse_ok(leg(200, 100, ""));
    SkeletonInstance s(far);
    EXPECT_NEAR(bone(s, "upper").angle, std::atan2(100, 200) / deg, 1e-4);
    EXPECT_NEAR(wrap(bone(s, "lower").angle), 0, 1e-4);
    double x, y;
    tip(s, "lower", x, y);
    EXPECT_NEAR(x, 90 * std::cos(std::atan2(100, 200)), 1e-3);
    EXPECT_NEAR(y, 90 * std::sin(std::atan2(100, 200)), 1e-3);

    // With stretch it reaches; uniform stretches its width too.
    auto stretch = parse_ok(leg(200, 100, R"(,"stretch":true,"uniform":true)"));
    SkeletonInstance st(stretch);
    tip(st, "lower", x, y);
    EXPECT_NEAR(x, 200, 0.5);
    EXPECT_NEAR(y, 100, 0.5);
    EXPECT_NEAR(bone(st, "upper").yscale, bone(st, "upper").xscale, 1e-9);
    EXPECT_GT(bone(st, "upper").xscale, 2);
}

TEST(SkeletonIk, OneBoneAimsAndItsKeysChangeItsMix) {
    auto d = parse_ok(R"({"bones":[{"name":"root","rotation":20},{"name":"arm","parent":"root","length":30},
        {"name":"target","x":-30,"y":30}],
        "ik":[{"name":"aim","bones":["arm"],"target":"target","compress":true}],
        "animations":{"still":{},"a":{"ik":{"aim":[{"mix":0},{"time":1,"mix":1}]}}}})");
    ASSERT_TRUE(d);
    SkeletonInstance si(d);
    BoneState arm = bone(si, "arm");
    EXPECT_NEAR(arm.world_angle, 135, 1e-6); // pointing at the target, whatever its parent's turn
    EXPECT_NEAR(arm.world_xscale, 1, 1e-9);  // it reaches exactly: nothing to compress
    ASSERT_TRUE(si.set_animation("a"));      // the mix keyed from 0 to 1
    EXPECT_NEAR(bone(si, "arm").world_angle, 20, 1e-6);
    si.set_frame(30);
    EXPECT_NEAR(bone(si, "arm").world_angle, 20 + (135 - 20) / 2.0, 1e-6);
}

TEST(SkeletonTransform, ConstraintCopiesItsTargetAsItsMixesSay) {
    // "follower" on the root; "target" turned 37 under a parent turned 20, at (30, 40) in the world.
    auto make = [](const std::string& extra) {
        return parse_ok(
            R"({"bones":[{"name":"root"},{"name":"holder","parent":"root","rotation":20},
            {"name":"target","parent":"holder","rotation":37,"x":50,"scaleX":2},
            {"name":"follower","parent":"root","x":5,"rotation":-10},
            {"name":"child","parent":"follower","x":10}],
            "transform":[{"name":"copy","bones":["follower"],"target":"target")" +
            extra +
            R"(}],"animations":{"still":{},"a":{"transform":{"copy":[{"rotateMix":0,"translateMix":0,"scaleMix":0,"shearMix":0}]}}}})");
    };
    {
        auto d = make(R"(,"translateMix":0,"scaleMix":0)"); // rotation only, at mix 1
        SkeletonInstance si(d);
        BoneState f = bone(si, "follower");
        EXPECT_NEAR(f.world_angle, 57, 1e-6);
        EXPECT_NEAR(f.world_x, 5, 1e-9);
        BoneState c = bone(si, "child"); // what hangs from it follows
        EXPECT_NEAR(c.world_x, 5 + 10 * std::cos(57 * deg), 1e-6);
        EXPECT_NEAR(c.world_y, 10 * std::sin(57 * deg), 1e-6);
        ASSERT_TRUE(si.set_animation("a")); // keyed off
        EXPECT_NEAR(bone(si, "follower").world_angle, -10, 1e-6);
    }
    {
        auto d = make(R"(,"rotateMix":0.5,"mixX":1,"mixY":0,"scaleMix":1,"rotation":10)");
        SkeletonInstance si(d);
        BoneState f = bone(si, "follower");
        EXPECT_NEAR(f.world_angle, -10 + (57 + 10 - -10) * 0.5, 1e-6);
        EXPECT_NEAR(f.world_x, 50 * std::cos(20 * deg), 1e-6); // x copied, y kept
        EXPECT_NEAR(f.world_y, 0, 1e-9);
        EXPECT_NEAR(f.world_xscale, 2, 1e-6);
    }
    {
        // Local and relative: the target's own rotation (37) added to the follower's.
        auto d = make(R"(,"local":true,"relative":true,"translateMix":0,"scaleMix":0)");
        SkeletonInstance si(d);
        EXPECT_NEAR(bone(si, "follower").world_angle, 27, 1e-6);
    }
}

// A skin's own bone and constraint: the arm aims at the target, and the gem on the target shows,
// only while that skin is on.
TEST(SkeletonConstraints, SkinBonesAndConstraintsRunOnlyWithTheirSkin) {
    auto d = parse_ok(R"({"bones":[{"name":"root"},{"name":"arm","parent":"root","length":10},
        {"name":"target","y":30,"skin":true}],
        "slots":[{"name":"hand","bone":"root","attachment":"h"},{"name":"gem","bone":"target","attachment":"g"}],
        "ik":[{"name":"aim","bones":["arm"],"target":"target","skin":true}],
        "skins":[{"name":"default","attachments":{"hand":{"h":{"width":4,"height":4}},
                                                  "gem":{"g":{"width":4,"height":4}}}},
                 {"name":"armed","bones":["target"],"ik":["aim"]}]})");
    ASSERT_TRUE(d);
    SkeletonInstance si(d);
    double l, t, r, b;
    EXPECT_NEAR(bone(si, "arm").world_angle, 0, 1e-9);
    ASSERT_TRUE(si.bounds({0, 0, 1, 1, 0}, l, t, r, b));
    EXPECT_NEAR(t, -2, 1e-6); // the hand only
    ASSERT_TRUE(si.set_skin("armed"));
    EXPECT_NEAR(bone(si, "arm").world_angle, 90, 1e-6);
    ASSERT_TRUE(si.bounds({0, 0, 1, 1, 0}, l, t, r, b));
    EXPECT_NEAR(t, -32, 1e-6); // the gem 30 above
}

TEST(SkeletonConstraints, BrokenConstraintsAreRefused) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"bones":[{"name":"a"}],"ik":[{"name":"k","bones":["zz"],"target":"a"}]})", "missing bone"},
        {R"({"bones":[{"name":"a"}],"ik":[{"name":"k","bones":["a"],"target":"zz"}]})", "missing target"},
        {R"({"bones":[{"name":"a"},{"name":"b"}],"ik":[{"name":"k","bones":["a","b"],"target":"a"}]})",
         "not a child"},
        {R"({"bones":[{"name":"a"}],"transform":[{"name":"t","bones":[],"target":"a"}]})", "no bones"},
        {R"({"bones":[{"name":"a"}],"skins":[{"name":"s","ik":["nope"]}]})", "missing ik"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_FALSE(skeleton_data_parse(c.json, "/tmp", &err)) << c.json;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    }
}
