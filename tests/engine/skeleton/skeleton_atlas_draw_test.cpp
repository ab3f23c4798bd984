// Atlas pages as the editor packs them (trimmed and turned regions, premultiplied pages),
// clipping, two-colour slots and picture sequences, drawn headless and read back.
#include "skeleton_draw_fixture.h"

#include <cmath>

using namespace skel_fixture;

namespace {
// A picture of 8 x 6 whose content is 5 x 3, 1 from its left and bottom edges (2 from its top);
// content pixel (i, j), j counted down, has its own colour.
uint32_t content(int i, int j) { return 0xFFC80000u | uint32_t(30 + 60 * j) << 8 | uint32_t(40 + 40 * i); }
uint32_t original(int x, int y) { return x >= 1 && x < 6 && y >= 2 && y < 5 ? content(x - 1, y - 2) : 0; }

const char* skeleton_of_pic =
    R"({"bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r","attachment":"pic"}],
        "skins":[{"name":"default","attachments":{"s":{"pic":{}}}}]})";
} // namespace

TEST_F(Draw, TrimmedAndTurnedRegionsDrawTheSamePixelsAsTheWholePicture) {
    write_png(tmp.path("whole/page.png"), 8, 6, original);
    tmp.write("whole/s.atlas", "page.png\nsize: 8,6\npic\n  bounds: 0,0,8,6\n");
    std::string whole_path = tmp.write("whole/s.json", skeleton_of_pic);
    struct Case {
        const char* name;
        int pw, ph;
        std::function<uint32_t(int, int)> page; // page pixel from the content
        const char* region;
    } cases[] = {
        {"trimmed", 5, 3, [](int x, int y) { return content(x, y); },
         "  bounds: 0,0,5,3\n  offsets: 1,1,8,6\n"},
        // A quarter turn clockwise: the content's row j is page column 2 - j.
        {"turned, older keys", 3, 5, [](int x, int y) { return content(y, 2 - x); },
         "  rotate: true\n  xy: 0, 0\n  size: 5, 3\n  orig: 8, 6\n  offset: 1, 1\n"},
        {"turned 90", 3, 5, [](int x, int y) { return content(y, 2 - x); },
         "  bounds: 0,0,5,3\n  offsets: 1,1,8,6\n  rotate: 90\n"},
        {"turned 180", 5, 3, [](int x, int y) { return content(4 - x, 2 - y); },
         "  bounds: 0,0,5,3\n  offsets: 1,1,8,6\n  rotate: 180\n"},
        {"turned 270", 3, 5, [](int x, int y) { return content(4 - y, x); },
         "  bounds: 0,0,5,3\n  offsets: 1,1,8,6\n  rotate: 270\n"},
    };
    std::string err;
    auto whole = skeleton_data_load(whole_path, &err);
    ASSERT_TRUE(whole) << err;
    SkeletonInstance w(whole);
    w.draw({50, 30, 1, 1, 0});
    std::vector<uint32_t> want;
    for (int y = 20; y < 40; ++y)
        for (int x = 40; x < 60; ++x)
            want.push_back(px(x, y));
    EXPECT_EQ(px(47, 29), content(0, 0)); // the whole picture spans (46, 27) to (54, 33)
    EXPECT_EQ(px(51, 31), content(4, 2));
    EXPECT_EQ(px(46, 27), 0u);
    for (auto& c : cases) {
        std::string dir = std::string("c") + std::to_string(&c - cases) + "/";
        write_png(tmp.path(dir + "page.png"), c.pw, c.ph, c.page);
        tmp.write(dir + "s.atlas", std::string("page.png\nsize: ") + std::to_string(c.pw) + "," +
                                       std::to_string(c.ph) + "\nfilter: Linear,Linear\npic\n" + c.region);
        auto d = skeleton_data_load(tmp.write(dir + "s.json", skeleton_of_pic), &err);
        ASSERT_TRUE(d) << c.name << ": " << err;
        EXPECT_EQ(d->attachments[0].width, 8) << c.name; // the original's size
        clear();
        SkeletonInstance si(d);
        si.draw({50, 30, 1, 1, 0});
        int diff = 0;
        for (int y = 20, i = 0; y < 40; ++y)
            for (int x = 40; x < 60; ++x, ++i)
                diff += px(x, y) != want[i];
        EXPECT_EQ(diff, 0) << c.name;
    }
}

TEST_F(Draw, PremultipliedPageDrawsWithTheMatchingBlend) {
    // Red at half alpha, stored premultiplied: 100 of red at alpha 128.
    write_png(tmp.path("page.png"), 2, 2, [](int, int) { return 0x80000064u; });
    for (bool pma : {true, false}) {
        std::string dir = pma ? "pma/" : "plain/";
        write_png(tmp.path(dir + "page.png"), 2, 2, [](int, int) { return 0x80000064u; });
        tmp.write(dir + "s.atlas", std::string("page.png\nsize: 2,2\n") + (pma ? "pma: true\n" : "") +
                                       "pic\n  bounds: 0,0,2,2\n");
        auto d = skeleton_data_load(tmp.write(dir + "s.json", R"({"bones":[{"name":"r"}],
            "slots":[{"name":"s","bone":"r","attachment":"pic"}],
            "skins":[{"name":"default","attachments":{"s":{"pic":{"scaleX":4,"scaleY":4}}}}]})"));
        ASSERT_TRUE(d);
        SkeletonInstance si(d);
        draw_clear_alpha(0, 1);
        si.draw({50, 30, 1, 1, 0});
        // Premultiplied: 100 + black x (1 - 0.5); read as plain, its colour is halved again.
        EXPECT_TRUE(near(px(50, 30), pma ? 0xFF000064u : 0xFF000032u, 3)) << pma;
        draw_clear_alpha(0, 1);
        si.draw({50, 30, 1, 1, 0}, 0xFFFFFF, 0.5); // half the instance's alpha: half of each
        EXPECT_TRUE(near(px(50, 30), pma ? 0xFF000032u : 0xFF000019u, 3)) << pma;
    }
    EXPECT_EQ(gpu_get_blendmode(), bm_normal);
}

TEST_F(Draw, ClippingPolygonCutsTheSlotsUpToItsEnd) {
    write_png(tmp.path("img/w.png"), 2, 2, [](int, int) { return white; });
    // An L: the 40 x 40 square round the bone without its upper right quarter. "body" (50 x 50)
    // is clipped to it; "after", drawn later, is not.
    std::string path = tmp.write("s.json", R"({"skeleton":{"images":"./img/"},"bones":[{"name":"r"}],
        "slots":[{"name":"clip","bone":"r","attachment":"c"},{"name":"body","bone":"r","attachment":"w"},
                 {"name":"after","bone":"r","attachment":"a"}],
        "skins":[{"name":"default","attachments":{
          "clip":{"c":{"type":"clipping","end":"body","vertexCount":6,
                       "vertices":[-20,-20, 20,-20, 20,0, 0,0, 0,20, -20,20]}},
          "body":{"w":{"path":"w","width":50,"height":50}},
          "after":{"a":{"path":"w","x":15,"y":15,"width":4,"height":4}}}}]})");
    auto d = skeleton_data_load(path);
    ASSERT_TRUE(d);
    SkeletonInstance si(d);
    si.draw({50, 30, 1, 1, 0});
    struct Probe {
        int x, y;
        bool drawn;
    } probes[] = {
        {40, 20, true},                  // upper left quarter
        {60, 40, true},                  // lower right
        {40, 40, true},                  // lower left
        {60, 20, false},                 // the cut-out quarter
        {73, 30, false},                 // the body beyond the polygon
        {50, 8, false},  {65, 15, true}, // "after", past the clipping's end, in the cut-out
    };
    for (auto& p : probes)
        EXPECT_TRUE(near(px(p.x, p.y), p.drawn ? white : 0)) << p.x << ", " << p.y;
    double l, t, r, b; // bounds are the pictures' own
    ASSERT_TRUE(si.bounds({50, 30, 1, 1, 0}, l, t, r, b));
    EXPECT_NEAR(r, 75, 1e-4);
}

TEST_F(Draw, TwoColourSlotsTintTheDarkPartsWithTheDarkColour) {
    // Left half white, right half black; the slot's light colour is red, its dark colour blue,
    // keyed to green light and yellow dark over a second.
    write_png(tmp.path("img/wb.png"), 4, 4, [](int x, int) { return x < 2 ? white : 0xFF000000u; });
    std::string path = tmp.write("s.json", R"({"skeleton":{"images":"./img/","editor":"4.1.20"},
        "bones":[{"name":"r"}],
        "slots":[{"name":"two","bone":"r","attachment":"wb","color":"FF0000FF","dark":"0000FF"},
                 {"name":"one","bone":"r","attachment":"wb2","color":"FF0000FF"}],
        "skins":[{"name":"default","attachments":{"two":{"wb":{"x":-20,"scaleX":4,"scaleY":4}},
                                                  "one":{"wb2":{"path":"wb","x":20,"scaleX":4,"scaleY":4}}}}],
        "animations":{"still":{},"shift":{"slots":{"two":{"rgba2":[{"light":"FF0000FF","dark":"0000FF"},
            {"time":1,"light":"00FF00FF","dark":"FFFF00"}]}}}}})");
    auto d = skeleton_data_load(path);
    ASSERT_TRUE(d);
    SkeletonInstance si(d);
    si.draw({50, 30, 1, 1, 0});
    EXPECT_TRUE(near(px(26, 30), red));
    EXPECT_TRUE(near(px(33, 30), blue));
    EXPECT_TRUE(near(px(66, 30), red));
    EXPECT_TRUE(near(px(73, 30), 0xFF000000u)); // no dark colour: black stays black
    clear();
    ASSERT_TRUE(si.set_animation("shift"));
    si.set_frame(60);
    si.draw({50, 30, 1, 1, 0});
    EXPECT_TRUE(near(px(26, 30), green));
    EXPECT_TRUE(near(px(33, 30), 0xFF00FFFFu));
    EXPECT_EQ(gpu_get_blendmode(), bm_normal);
    EXPECT_EQ(shader_current(), -1);
}

TEST_F(Draw, PictureSequenceShowsItsSetupFrameAndItsKeyedFrames) {
    write_png(tmp.path("img/f1.png"), 2, 2, [](int, int) { return red; });
    write_png(tmp.path("img/f2.png"), 2, 2, [](int, int) { return green; });
    write_png(tmp.path("img/f3.png"), 2, 2, [](int, int) { return blue; });
    // Frames f1..f3, setup frame 1; keyed to loop a frame every 0.1 s from frame 0, then to go
    // back and forth from 1 s on, and to hold frame 0 at 2 s.
    std::string path = tmp.write("s.json", R"({"skeleton":{"images":"./img/","editor":"4.2.0"},
        "bones":[{"name":"r"}],"slots":[{"name":"s","bone":"r","attachment":"f"}],
        "skins":[{"name":"default","attachments":{"s":{"f":{"width":8,"height":8,
            "sequence":{"count":3,"start":1,"setup":1}}}}}],
        "animations":{"still":{},"play":{"attachments":{"default":{"s":{"f":{"sequence":[
            {"mode":"loop","delay":0.1},{"time":1,"mode":"pingpong","delay":0.1},{"time":2}]}}}}}}})");
    auto d = skeleton_data_load(path);
    ASSERT_TRUE(d);
    SkeletonInstance si(d);
    si.draw({50, 30, 1, 1, 0});
    EXPECT_TRUE(near(px(50, 30), green));
    ASSERT_TRUE(si.set_animation("play"));
    struct Step {
        double frame;
        uint32_t colour;
    } steps[] = {{0, red},    {6, green}, {15, blue},  {18, red}, {60, red},
                 {66, green}, {72, blue}, {78, green}, {84, red}};
    for (auto& s : steps) {
        clear();
        si.set_frame(s.frame);
        si.draw({50, 30, 1, 1, 0});
        EXPECT_TRUE(near(px(50, 30), s.colour)) << s.frame;
    }
}
