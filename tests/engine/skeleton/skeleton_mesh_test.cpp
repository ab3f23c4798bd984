// Weighted, deformed and linked meshes, placed as the pose says; meshes that cannot be posed
// are refused with their reason.
#include "skeleton_fixture.h"

using namespace skel_fixture;

namespace {
// Bones "b1" at the origin and "b2" at (100, 0) turned 90 degrees. Mesh "m" in slot "s": its
// first vertex is bound half to each bone at (10, 0) in each bone's space, so it lies halfway
// between (10, 0) and (100, 10); the other two sit on b1 far down-left, so the first vertex
// alone gives the bounds' right and top. Animation "bend" moves the first vertex by (4, 0) in
// each bone's space over one second; the linked mesh "m2" of skin "alt" takes the parent's
// shape and its deform keys.
const char* weighted_json = R"({"skeleton":{"editor":"3.8.99"},
  "bones":[{"name":"b1"},{"name":"b2","parent":"b1","x":100,"rotation":90}],
  "slots":[{"name":"s","bone":"b1","attachment":"m"}],
  "skins":[{"name":"default","attachments":{"s":{"m":{"type":"mesh","uvs":[0,0, 0,1, 1,1],
      "vertices":[2, 0,10,0,0.5, 1,10,0,0.5,  1, 0,-100,-100,1,  1, 0,-100,-90,1],
      "triangles":[0,1,2]}}}},
    {"name":"alt","attachments":{"s":{"m":{"type":"linkedmesh","parent":"m","skin":"default","deform":true}}}}],
  "animations":{"still":{},"bend":{"deform":{"default":{"s":{"m":[
      {"time":0},{"time":1,"vertices":[4,0,4,0]}]}}}}}})";

void right_top(SkeletonInstance& si, double& right, double& top) {
    double l, b;
    ASSERT_TRUE(si.bounds({0, 0, 1, 1, 0}, l, top, right, b));
}
} // namespace

TEST(SkeletonMesh, WeightedVertexLiesBetweenItsBonesAndDeformMovesIt) {
    auto d = parse_ok(weighted_json);
    ASSERT_TRUE(d);
    SkeletonInstance si(d);
    double r, t;
    right_top(si, r, t);
    EXPECT_NEAR(r, 55, 1e-4); // halfway between (10, 0) and (100, 10); room y is down
    EXPECT_NEAR(t, -5, 1e-4);

    // The keyed offset, (4, 0) in each bone's space: (14, 0) and (100, 14), halfway (57, 7).
    ASSERT_TRUE(si.set_animation("bend"));
    si.set_frame(60);
    right_top(si, r, t);
    EXPECT_NEAR(r, 57, 1e-4);
    EXPECT_NEAR(t, -7, 1e-4);
    si.set_frame(30); // half way through the key pair
    right_top(si, r, t);
    EXPECT_NEAR(r, 56, 1e-4);
    EXPECT_NEAR(t, -6, 1e-4);

    // Turning a bone moves its share only: b2 a further 90 degrees takes its (10, 0) to (90, 0).
    si.set_frame(0);
    si.set_bone_angle("b2", 180);
    right_top(si, r, t);
    EXPECT_NEAR(r, 50, 1e-4);
    EXPECT_NEAR(t, 0, 1e-4);
}

TEST(SkeletonMesh, PlainMeshDeformAndLinkedMeshFollowTheirParent) {
    auto d = parse_ok(R"({"bones":[{"name":"b","x":5}],"slots":[{"name":"s","bone":"b","attachment":"m"}],
      "skins":[{"name":"default","attachments":{"s":{"m":{"type":"mesh","uvs":[0,0,1,0,1,1],
          "vertices":[0,0, 10,0, 10,10],"triangles":[0,1,2]}}}},
        {"name":"alt","attachments":{"s":{"m":{"type":"linkedmesh","parent":"m","skin":"default"}}}},
        {"name":"own","attachments":{"s":{"m":{"type":"linkedmesh","parent":"m","skin":"default","timelines":false}}}}],
      "animations":{"grow":{"attachments":{"default":{"s":{"m":{"deform":[
          {"offset":4,"vertices":[5,5]}]}}}}}}})");
    ASSERT_TRUE(d);
    struct Case {
        const char* skin;
        double right, top;
    } cases[] = {{"", 20, -15}, {"alt", 20, -15}, {"own", 15, -10}};
    for (auto& c : cases) {
        SkeletonInstance si(d);
        if (*c.skin) {
            ASSERT_TRUE(si.set_skin(c.skin));
        }
        double r, t;
        right_top(si, r, t);
        EXPECT_NEAR(r, c.right, 1e-4) << c.skin;
        EXPECT_NEAR(t, c.top, 1e-4) << c.skin;
    }
}

TEST(SkeletonMesh, MeshesThatCannotBePosedAreRefused) {
    auto mesh = [](const std::string& fields) {
        return R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"s":{"m":{"type":"mesh",)" +
               fields + "}}}}]}";
    };
    struct Case {
        const char* name;
        std::string json;
        const char* reason;
    } cases[] = {
        {"weight on a missing bone", mesh(R"("uvs":[0,0],"vertices":[1, 3,0,0,1],"triangles":[])"),
         "missing bone"},
        {"bone count past the list", mesh(R"("uvs":[0,0],"vertices":[4, 0,0,0,1],"triangles":[])"),
         "bad bone count"},
        {"more weights than uvs", mesh(R"("uvs":[0,0],"vertices":[1, 0,0,0,1, 1, 0,0,0,1],"triangles":[])"),
         "more weighted vertices"},
        {"triangle past the vertices",
         mesh(R"("uvs":[0,0,1,0,1,1],"vertices":[0,0,1,0,1,1],"triangles":[0,1,3])"), "bad triangle index"},
        {"linked mesh without its parent",
         R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"s":{"l":{"type":"linkedmesh","parent":"gone"}}}}]})",
         "missing parent \"gone\""},
        {"clipping to a missing slot",
         R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"s":{"c":{"type":"clipping","end":"gone","vertexCount":3,"vertices":[0,0,1,0,1,1]}}}}]})",
         "missing slot \"gone\""},
        {"deform past the vertices",
         R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
            "attachments":{"s":{"m":{"type":"mesh","uvs":[0,0],"vertices":[0,0],"triangles":[]}}}}],
            "animations":{"x":{"deform":{"default":{"s":{"m":[{"offset":1,"vertices":[1,1]}]}}}}}})",
         "past its vertices"},
        {"curve point past all range",
         R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"rotate":[
            {"time":0,"angle":0,"curve":[0.25,1e300,0.75,1]},{"time":1,"angle":5}]}}}}})",
         "not a finite number"},
        {"curve of the wrong size",
         R"({"skeleton":{"editor":"4.0.1"},"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"translate":[
            {"curve":[0.25,0,0.75,1]},{"time":1,"x":5}]}}}}})",
         "4 numbers for 2 values"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_FALSE(skeleton_data_parse(c.json, "/tmp", &err)) << c.name;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.name << ": " << err;
        EXPECT_EQ(err.rfind("(text): ", 0), 0u) << c.name << ": " << err; // the file comes first
    }
}
