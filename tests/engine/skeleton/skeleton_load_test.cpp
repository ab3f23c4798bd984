// Reading skeleton files: what the game asks of a loaded skeleton, and clear failures.
#include "skeleton_fixture.h"

#include "engine/skeleton/skeleton_atlas.h"

using namespace skel_fixture;

TEST(SkeletonLoad, ListsInFileOrderWithDurationsAndFrameCounts) {
    auto d = parse_ok(two_bone_json);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->bone_names(), (std::vector<std::string>{"root", "arm"}));
    EXPECT_EQ(d->slot_names(), (std::vector<std::string>{"body", "hand"}));
    EXPECT_EQ(d->skin_names(), (std::vector<std::string>{"default", "big"}));
    // Not alphabetical: the first animation of the file is the default one.
    EXPECT_EQ(d->animation_names(), (std::vector<std::string>{"walk", "idle", "tick", "odd"}));
    struct Case {
        const char* anim;
        double seconds;
        int frames;
    } cases[] = {{"walk", 1.0, 60}, {"idle", 0.5, 30}, {"tick", 0.1, 6}, {"odd", 0.51, 31}};
    // Counted at 60 frames a second with a part frame rounded up: 0.51 s is 30.6 frames, so 31,
    // while 0.1 s is 6 exactly and must not become 7.
    for (auto& c : cases) {
        EXPECT_DOUBLE_EQ(d->animation_duration(c.anim), c.seconds) << c.anim;
        EXPECT_EQ(d->animation_frames(c.anim), c.frames) << c.anim;
    }
    // An unknown animation gives -1, which cannot be mistaken for a length.
    EXPECT_EQ(d->animation_frames("nope"), -1);
    // Parents are held as indexes into bones, so 0 is "root".
    EXPECT_EQ(d->bones[1].parent, 0);
    // The file's "FF8000FF" is split into channels from 0 to 1; the green byte 0x80 is 128.
    EXPECT_FLOAT_EQ(d->slots[1].colour.g, 128 / 255.0f);
}

TEST(SkeletonLoad, FrameCountFollowsRoomSpeed) {
    auto d = parse_ok(two_bone_json);
    // The room speed is held outside the skeleton, so the counts of d change without loading it
    // again. It outlives the test too, which is why it is set back to 60 at the end: other tests
    // here count at 60.
    skeleton_set_room_speed(30);
    EXPECT_EQ(d->animation_frames("walk"), 30);
    EXPECT_EQ(d->animation_frames("odd"), 16); // 15.3 frames
    skeleton_set_room_speed(60);
}

TEST(SkeletonLoad, MissingFieldsTakeDefaults) {
    // The scale key has a time but no values, and the translate key has nothing at all. The
    // duration comes from the latest key, so the scale key at 2 makes it 2 seconds.
    auto d = parse_ok(R"({"bones":[{"name":"b"}],"slots":[{"name":"s","bone":"b"}],
        "animations":{"a":{"bones":{"b":{"scale":[{"time":2}],"translate":[{}]}}}}})");
    ASSERT_TRUE(d);
    const SkelBoneData& b = d->bones[0];
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.scale_x, 1);
    EXPECT_EQ(b.scale_y, 1);
    // -1 stands for a slot that shows no attachment.
    EXPECT_EQ(d->slots[0].attachment, -1);
    EXPECT_EQ(d->slots[0].colour.a, 1);
    EXPECT_DOUBLE_EQ(d->animation_duration("a"), 2.0);
    EXPECT_EQ(d->animations[0].bones[0].keys.values[0], 1); // scale keys default to 1
}

TEST(SkeletonLoad, BrokenFilesFailWithTheirReason) {
    // The reason is looked for inside the error, so the words around it may change. "parent listed
    // later" holds the rule that a bone comes after its parent, even when the parent does exist.
    // In "bad triangle" three vertices allow the indexes 0 to 2, and the triangle asks for 3.
    struct Case {
        const char* name;
        const char* json;
        const char* reason;
    } cases[] = {
        {"not json", "{\"bones\": [", "not JSON"},
        {"not an object", "[1, 2]", "not a skeleton"},
        {"some other JSON", R"({"files": ["a", "b"]})", "not a skeleton (no bones)"},
        {"bones of the wrong kind", R"({"bones": 5})", "\"bones\""},
        {"unknown parent", R"({"bones":[{"name":"a","parent":"zzz"}]})", "unknown parent \"zzz\""},
        {"parent listed later", R"({"bones":[{"name":"a","parent":"b"},{"name":"b"}]})", "unknown parent"},
        {"slot on no bone", R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"q"}]})",
         "unknown bone \"q\""},
        {"text for a number", R"({"bones":[{"name":"a","x":"ten"}]})", "\"x\" is not a number"},
        {"number too large", R"({"bones":[{"name":"a","rotation":1e300}]})", "\"rotation\" is out of range"},
        {"negative key time",
         R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"rotate":[{"time":-1}]}}}}})",
         "below 0"},
        {"bad triangle",
         R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":[{"name":"default",
          "attachments":{"s":{"m":{"type":"mesh","uvs":[0,0,1,0,1,1],"vertices":[0,0,1,0,1,1],"triangles":[0,1,3]}}}}]})",
         "bad triangle index"},
    };
    for (auto& c : cases) {
        // A fresh string for each case, so a reason left by the case before cannot satisfy this
        // one.
        std::string err;
        EXPECT_FALSE(skeleton_data_parse(c.json, "/tmp", &err)) << c.name;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.name << ": " << err;
    }
}

// Path and physics constraints (and path attachments) are read past: the file loads, and one
// line names the file and what it does not play.
TEST(SkeletonLoad, WhatTheRuntimeDoesNotPlayIsReportedOnceAndIgnored) {
    // The debug lines are shared by the whole process; without clearing them, lines from an
    // earlier test would be counted below.
    debug_lines_clear();
    auto d = parse_ok(R"({"bones":[{"name":"a"},{"name":"b","parent":"a"}],
        "slots":[{"name":"s","bone":"a","attachment":"p"}],
        "path":[{"name":"along","bones":["b"],"target":"s"}],
        "physics":[{"name":"wobble","bone":"b"}],
        "skins":[{"name":"default","attachments":{"s":{
          "p":{"type":"path","vertexCount":2,"vertices":[0,0,10,10],"lengths":[14]},
          "r":{"width":4,"height":4}}}}],
        "animations":{"x":{"path":{"along":{"position":[{"time":1,"value":0.5}]}},
                           "physics":{"wobble":{"mix":[{"time":0.5}]}},
                           "bones":{"b":{"rotate":[{"time":0.25,"value":5}]}}}}})");
    ASSERT_TRUE(d);
    ASSERT_EQ(d->attachments.size(), 1u); // the path is left out
    EXPECT_EQ(d->attachments[0].name, "r");
    // The path key at 1 s and the physics key at 0.5 s do not count; the bone key at 0.25 s is the
    // last one that is played.
    EXPECT_DOUBLE_EQ(d->animation_duration("x"), 0.25);
    SkeletonInstance si(d);
    EXPECT_EQ(si.attachment("s"), "p"); // named by the slot, but nothing to show
    double l, t, r, b;
    // With the path left out nothing has an extent, so bounds returns false and the four values
    // are not read.
    EXPECT_FALSE(si.bounds({}, l, t, r, b));
    std::vector<std::string> reports;
    for (auto& line : debug_lines())
        if (line.find("does not play") != std::string::npos) reports.push_back(line);
    // A single line has to carry all four texts. "(text)" stands where a file's path would be,
    // because this skeleton is parsed from a string.
    ASSERT_EQ(reports.size(), 1u);
    for (const char* what : {"(text)", "path constraints", "physics constraints", "path attachments"})
        EXPECT_NE(reports[0].find(what), std::string::npos) << what << " in " << reports[0];
}

TEST(SkeletonLoad, MissingFileNamesThePath) {
    std::string err;
    // The load returns null, and the error must repeat the path as it was asked for.
    EXPECT_FALSE(skeleton_data_load("/tmp/no/such/skeleton.json", &err));
    EXPECT_NE(err.find("/tmp/no/such/skeleton.json"), std::string::npos) << err;
}

TEST(SkeletonLoad, UnknownNamesInAnimationsAreLeftOutNotFatal) {
    debug_lines_clear();
    // "ghost" has a key at 1 s and "nobody" one at 3 s, both later than the 0.25 s key of the real
    // bone, so counting either would show in the duration.
    auto d = parse_ok(R"({"bones":[{"name":"a"}],"animations":{"x":{
        "bones":{"ghost":{"rotate":[{"time":1}]},"a":{"rotate":[{"time":0.25,"value":5}]}},
        "slots":{"nobody":{"rgba":[{"time":3}]}}}}})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->animations[0].bones.size(), 1u);
    EXPECT_DOUBLE_EQ(d->animation_duration("x"), 0.25); // ignored timelines do not stretch it
    // A line adds at most 1 even if it holds both names, so a total of 2 needs two separate lines.
    int notes = 0;
    for (auto& l : debug_lines())
        notes += l.find("ghost") != std::string::npos || l.find("nobody") != std::string::npos;
    EXPECT_EQ(notes, 2);
}

TEST(SkeletonLoad, MissingPictureIsReportedOnceAndDrawsNothing) {
    TempDir tmp;
    // Two attachments share the missing picture "shared".
    std::string path = tmp.write("s.json", R"({"skeleton":{"images":"./img/"},"bones":[{"name":"a"}],
        "slots":[{"name":"s","bone":"a","attachment":"x"},{"name":"t","bone":"a","attachment":"y"}],
        "skins":[{"name":"default","attachments":{"s":{"x":{"path":"shared","width":8,"height":8}},
                                                  "t":{"y":{"path":"shared","width":8,"height":8}}}}]})");
    debug_lines_clear();
    std::string err;
    auto d = skeleton_data_load(path, &err);
    ASSERT_TRUE(d) << err;
    int reports = 0;
    // rfind with position 0 tests only the start of the line, so lines that mention the picture
    // but do not begin with "skeleton " are not counted.
    for (auto& l : debug_lines())
        reports += l.rfind("skeleton ", 0) == 0 && l.find("shared") != std::string::npos;
    EXPECT_EQ(reports, 1);
    // -1 marks an attachment without a picture. The load still succeeds, and both users of
    // "shared" are marked although one report is made.
    for (auto& a : d->attachments)
        EXPECT_EQ(a.image, -1);
}

TEST(SkeletonAtlas, ReadsBothRegionStylesAndPages) {
    // "hand" gives its place as xy and size, "body" as bounds, which is x, y, width and height in
    // one entry. The second page is indented with tabs, and its "rotate: 90" has to count as
    // turned just like "true".
    const char* text =
        "\npage1.png\nsize: 64,32\nformat: RGBA8888\nfilter: Nearest,Nearest\nrepeat: none\n"
        "hand\n  rotate: false\n  xy: 2, 4\n  size: 10, 6\n  orig: 10, 6\n  offset: 0, 0\n  index: -1\n"
        "\npage2.png\n\tsize: 16, 16\nbody\n\tbounds: 1,2,3,4\n\trotate: 90\n";
    SkelAtlas a;
    std::string err;
    ASSERT_TRUE(skel_atlas_parse(text, a, &err)) << err;
    ASSERT_EQ(a.pages, (std::vector<std::string>{"page1.png", "page2.png"}));
    const SkelAtlasRegion* hand = a.find("hand");
    const SkelAtlasRegion* body = a.find("body");
    // Both regions must be found before the checks below dereference them.
    ASSERT_TRUE(hand && body);
    EXPECT_EQ(hand->page, 0);
    EXPECT_EQ(hand->x, 2);
    EXPECT_EQ(hand->h, 6);
    EXPECT_FALSE(hand->rotated);
    EXPECT_EQ(body->page, 1);
    // Width and height are those of the picture before turning: "body" is 3 x 4, but its packed
    // rectangle is 4 wide and 3 high.
    EXPECT_EQ(body->w, 3);
    EXPECT_TRUE(body->rotated);

    float u, v;
    // The corner (1, 1) is the region's place plus its size, (2 + 10, 4 + 6), divided by the 64 x
    // 32 page.
    skel_atlas_uv(*hand, 64, 32, 1, 1, u, v); // bottom-right of the picture
    EXPECT_FLOAT_EQ(u, 12 / 64.0f);
    EXPECT_FLOAT_EQ(v, 10 / 32.0f);
    // Turned clockwise: the picture's top-left is the packed rectangle's top-right.
    skel_atlas_uv(*body, 16, 16, 0, 0, u, v);
    // The packed width is the picture's height, 4, so the right edge is at 1 + 4.
    EXPECT_FLOAT_EQ(u, (1 + 4) / 16.0f);
    EXPECT_FLOAT_EQ(v, 2 / 16.0f);
    skel_atlas_uv(*body, 16, 16, 1, 1, u, v); // bottom-right -> bottom-left
    EXPECT_FLOAT_EQ(u, 1 / 16.0f);
    // Going down the packed rectangle follows the picture's width, 3, so the bottom edge is at 2 +
    // 3.
    EXPECT_FLOAT_EQ(v, (2 + 3) / 16.0f);
}

TEST(SkeletonAtlas, RejectsWhatIsNotAnAtlas) {
    SkelAtlas a;
    std::string err;
    // Neither an empty text nor a size entry with no page name before it is accepted.
    EXPECT_FALSE(skel_atlas_parse("", a, &err));
    EXPECT_FALSE(skel_atlas_parse("size: 1,1\n", a, &err));
    EXPECT_FALSE(skel_atlas_parse("p.png\nr\n  bounds: 1,2,x,4\n", a, &err));
    EXPECT_NE(err.find("line 3"), std::string::npos) << err;
}
