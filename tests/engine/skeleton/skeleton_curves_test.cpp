// Key curves of both export layouts, rotation the short way, and the same pose from a file of
// either layout.
#include "skeleton_fixture.h"

#include <cmath>

using namespace skel_fixture;

namespace {
// One bone "b" keyed by `timeline` (a bone timeline object) in animation "a"; `version` names
// the editor version in the skeleton block ("" for none).
std::string one_bone(const std::string& timeline, const std::string& version = "") {
    std::string sk = version.empty() ? "" : R"("skeleton":{"editor":")" + version + R"(","hash":"x1"},)";
    return "{" + sk + R"("bones":[{"name":"root"},{"name":"b","parent":"root"}],
        "animations":{"a":{"bones":{"b":)" +
           timeline + "}}}}";
}

BoneState at_frame(const std::shared_ptr<SkeletonData>& d, double frame, const char* bone = "b") {
    SkeletonInstance si(d);
    EXPECT_TRUE(si.set_animation("a"));
    si.set_frame(frame);
    BoneState b;
    EXPECT_TRUE(si.bone_state(bone, b));
    return b;
}

double wrap(double a) { return a - 360 * std::floor((a + 180) / 360); }
} // namespace

// A quarter of a 1 s segment from 0 to 100 (15 frames): what share of the change it shows.
TEST(SkeletonCurves, KeyCurvesOfBothLayouts) {
    struct Case {
        const char* name;
        const char* version;
        const char* timeline;
        double x, y; // expected x (rotation for rotate timelines) and y at the quarter
    } cases[] = {
        {"stepped", "3.8.99", R"({"rotate":[{"time":0,"angle":0,"curve":"stepped"},{"time":1,"angle":100}]})",
         0, 0},
        {"linear", "3.8.99", R"({"rotate":[{"time":0,"angle":0},{"time":1,"angle":100}]})", 25, 0},
        {"bezier list", "3.8.99",
         R"({"rotate":[{"time":0,"angle":0,"curve":[0.25,0,0.75,1]},{"time":1,"angle":100}]})", 18.2, 0},
        {"bezier with c2..c4", "3.8.99",
         R"({"rotate":[{"time":0,"angle":0,"curve":0.25,"c3":0.75},{"time":1,"angle":100}]})", 18.2, 0},
        {"bezier in seconds and degrees", "4.1.20",
         R"({"rotate":[{"value":0,"curve":[0.25,0,0.75,100]},{"time":1,"value":100}]})", 18.2, 0},
        {"stepped, newer layout", "4.1.20", R"({"rotate":[{"curve":"stepped"},{"time":1,"value":100}]})", 0,
         0},
        // Translate: x on the bezier, y on a straight line written as one.
        {"per-value curves on a translate key", "4.1.20",
         R"({"translate":[{"curve":[0.25,0,0.75,100, 0.3333333,33.333333,0.6666667,66.666667]},
                          {"time":1,"x":100,"y":100}]})",
         18.2, 25},
        {"one curve for both values, older layout", "3.8.99",
         R"({"translate":[{"time":0,"curve":[0.25,0,0.75,1]},{"time":1,"x":100,"y":-100}]})", 18.2, -18.2},
        {"the newer layout's split timelines", "4.1.20",
         R"({"translatex":[{"curve":[0.25,0,0.75,100]},{"time":1,"value":100}],
             "translatey":[{"value":0},{"time":1,"value":100}]})",
         18.2, 25},
        // No version: a rotation keyed as "value" is the newer layout.
        {"no version, a translate curve of eight numbers", "",
         R"({"translate":[{"curve":[0.25,0,0.75,100, 0.3333333,33.333333,0.6666667,66.666667]},
                          {"time":1,"x":100,"y":100}]})",
         18.2, 25},
        {"no version, newer names", "",
         R"({"rotate":[{"value":0,"curve":[0.25,0,0.75,100]},{"time":1,"value":100}]})", 18.2, 0},
    };
    for (auto& c : cases) {
        auto d = parse_ok(one_bone(c.timeline, c.version));
        ASSERT_TRUE(d) << c.name;
        BoneState b = at_frame(d, 15);
        bool rotate = std::string(c.timeline).find("rotate") != std::string::npos;
        EXPECT_NEAR(rotate ? b.angle : b.x, c.x, 0.5) << c.name; // 0.005 of the change
        EXPECT_NEAR(b.y, c.y, 0.5) << c.name;
    }
}

TEST(SkeletonCurves, RotationTakesTheShortWayBetweenKeys) {
    // A leg keyed from -77.94 to -285.3 degrees over a third of a second swings 152.64 degrees
    // forward, not 207.36 back through the body.
    auto leg =
        parse_ok(one_bone(R"({"rotate":[{"time":0,"value":-77.94},{"time":0.3333333,"value":-285.3}]})"));
    ASSERT_TRUE(leg);
    EXPECT_NEAR(wrap(at_frame(leg, 10).angle), -1.62, 0.01);
    EXPECT_NEAR(wrap(at_frame(leg, 20).angle), 74.7, 0.01);

    auto round = parse_ok(one_bone(R"({"rotate":[{"time":0,"angle":350},{"time":1,"angle":10}]})", "3.8.99"));
    ASSERT_TRUE(round);
    const double expect[] = {350, 355, 0, 5, 10}; // each quarter of the second
    for (int q = 0; q <= 4; ++q)
        EXPECT_NEAR(wrap(at_frame(round, q * 15).angle - expect[q]), 0, 0.01) << "quarter " << q;

    // A bezier on such a pair still eases along the short way.
    auto eased = parse_ok(
        one_bone(R"({"rotate":[{"value":350,"curve":[0.25,350,0.75,10]},{"time":1,"value":10}]})", "4.1.20"));
    ASSERT_TRUE(eased);
    EXPECT_NEAR(wrap(at_frame(eased, 30).angle), 0, 0.01);
    double quarter = wrap(at_frame(eased, 15).angle);
    EXPECT_GT(quarter, -10); // between 350 and 360, eased in
    EXPECT_LT(quarter, -4);
}

// One animation written in the older and in the newer layout: rotate, translate, scale and shear
// keys with curves (colour keys beside them), a stepped key and keys at 0 left without a time.
TEST(SkeletonCurves, BothLayoutsOfOneAnimationGiveOnePose) {
    const std::string rig =
        R"("bones":[{"name":"root"},{"name":"b","parent":"root","x":10,"rotation":5,"length":20},
               {"name":"c","parent":"b","x":20}],
      "slots":[{"name":"s","bone":"c","color":"FFFFFFFF"}],)";
    const std::string older = R"({"skeleton":{"editor":"3.8.99"},)" + rig + R"("animations":{"a":{"bones":{
          "b":{"rotate":[{"time":0,"angle":10,"curve":[0.2,0.1,0.6,0.9]},{"time":1,"angle":100}],
               "translate":[{"time":0,"x":0,"y":0,"curve":[0.5,0,0.5,1]},{"time":0.5,"x":40,"y":-20},
                            {"time":1,"x":0,"y":10}]},
          "c":{"scale":[{"time":0,"x":1,"y":1},{"time":0.5,"x":1.5,"y":1,"curve":"stepped"},{"time":1,"x":2,"y":0.5}],
               "shear":[{"time":0,"x":0,"y":0,"curve":[0.3,0.2,0.7,0.8]},{"time":1,"x":20,"y":-10}]}},
        "slots":{"s":{"color":[{"time":0,"color":"FFFFFFFF","curve":[0.5,0,1,1]},{"time":1,"color":"00000000"}]}}}}})";
    const std::string newer = R"({"skeleton":{"editor":"4.1.20"},)" + rig + R"("animations":{"a":{"bones":{
          "b":{"rotate":[{"value":10,"curve":[0.2,19,0.6,91]},{"time":1,"value":100}],
               "translate":[{"curve":[0.25,0,0.25,40, 0.25,0,0.25,-20]},{"time":0.5,"x":40,"y":-20},
                            {"time":1,"y":10}]},
          "c":{"scale":[{},{"time":0.5,"x":1.5,"curve":"stepped"},{"time":1,"x":2,"y":0.5}],
               "shear":[{"curve":[0.3,4,0.7,16, 0.3,-2,0.7,-8]},{"time":1,"x":20,"y":-10}]}},
        "slots":{"s":{"rgba":[{"color":"FFFFFFFF","curve":[0.5,1,1,0, 0.5,1,1,0, 0.5,1,1,0, 0.5,1,1,0]},
                              {"time":1,"color":"00000000"}]}}}}})";
    auto a = parse_ok(older), b = parse_ok(newer);
    ASSERT_TRUE(a && b);
    SkeletonInstance sa(a), sb(b);
    for (int i = 0; i < 10; ++i) {
        double frame = i * 6.5;
        sa.set_frame(frame);
        sb.set_frame(frame);
        for (const char* bone : {"b", "c"}) {
            BoneState x, y;
            ASSERT_TRUE(sa.bone_state(bone, x));
            ASSERT_TRUE(sb.bone_state(bone, y));
            EXPECT_NEAR(x.world_x, y.world_x, 1e-3) << bone << " at " << frame;
            EXPECT_NEAR(x.world_y, y.world_y, 1e-3) << bone << " at " << frame;
            EXPECT_NEAR(wrap(x.world_angle - y.world_angle), 0, 1e-3) << bone << " at " << frame;
            EXPECT_NEAR(x.world_xscale, y.world_xscale, 1e-4) << bone << " at " << frame;
            EXPECT_NEAR(x.world_yscale, y.world_yscale, 1e-4) << bone << " at " << frame;
        }
    }
    // And the pose moves at all (the two could agree by both standing still).
    sa.set_frame(0);
    BoneState first, later;
    sa.bone_state("c", first);
    sa.set_frame(30);
    sa.bone_state("c", later);
    EXPECT_GT(std::hypot(first.world_x - later.world_x, first.world_y - later.world_y), 10);
}
