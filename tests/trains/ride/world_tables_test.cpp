// The ride's world tables: every rail line, the rails and backdrop names, the live decor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/debug.h"
#include "trains/assembly_ride/ride_tables.h"

namespace {
// One expected rail line: points is its length, and first and last are its end points as {dx, dy}.
// Interior points are not stored here; the rising-dx loop and the spot checks cover them.
struct LineCase {
    int theme, kind;
    size_t points;
    std::array<double, 2> first, last;
};
} // namespace

TEST(RideTables, EveryRailLineOfEveryThemeAndKind) {
    // Fifteen rows, themes 0 to 2 times kinds 0 to 4, written out by hand. A theme or kind added
    // to the ride's tables goes untested until it gets a row here.
    const std::vector<LineCase> cases{
        {0, 0, 2, {-720, 124.67}, {720.67, 124.67}},     {0, 1, 12, {-720.69, 125.17}, {720, 124.81}},
        {0, 2, 9, {-720.5, 125.5}, {720, 124.5}},        {0, 3, 2, {-1440, 124.37}, {1439.52, 124.29}},
        {0, 4, 10, {-673.53, 125.88}, {692.94, 124.71}}, {1, 0, 2, {-720, 124.29}, {719.37, 125}},
        {1, 1, 12, {-720.69, 125.17}, {720, 124.81}},    {1, 2, 9, {-720.5, 125.5}, {720, 124.5}},
        {1, 3, 2, {-1440, 124.37}, {1439.52, 124.29}},   {1, 4, 12, {-720, 124.71}, {719.44, 125}},
        {2, 0, 2, {-719.17, 124.17}, {718, 124}},        {2, 1, 13, {-721.11, 125.56}, {720.62, 123.75}},
        {2, 2, 6, {-721.11, 123.33}, {718.89, 124.44}},  {2, 3, 2, {-1441.11, 125.56}, {1440, 123.33}},
        {2, 4, 12, {-723.33, 125}, {720, 124.17}},
    };
    for (const auto& c : cases) {
        // The checks below fail on the same source lines for every row, so the trace is what tells
        // which pair went wrong.
        SCOPED_TRACE("theme " + std::to_string(c.theme) + " kind " + std::to_string(c.kind));
        RailLine l = coords_points_railway(c.theme, c.kind);
        // Has to stop the test on a mismatch: front() and back() on an empty line would be
        // undefined behaviour.
        ASSERT_EQ(l.size(), c.points);
        // Exact comparison of doubles works as long as the tables hand back the written decimals
        // untouched. A line computed or scaled at run time would need a tolerance.
        EXPECT_EQ(l.front(), c.first);
        EXPECT_EQ(l.back(), c.last);
        for (size_t i = 1; i < l.size(); ++i)
            EXPECT_LT(l[i - 1][0], l[i][0]) << "dx rises strictly at " << i;
    }
    // Spot checks inside the lines: the hump's top, the dip's bottom, the bridge's deck.
    EXPECT_EQ(coords_points_railway(0, 1)[4], (std::array<double, 2>{-28.15, 44.81}));
    // The ends lie near dy 124 and y grows downward, so 151.11 is a dip while the 44.81 above is a
    // hump.
    EXPECT_EQ(coords_points_railway(2, 2)[3], (std::array<double, 2>{193.33, 151.11}));
    EXPECT_EQ(coords_points_railway(1, 4)[6], (std::array<double, 2>{188.33, 65.56}));
    EXPECT_EQ(coords_points_railway(2, 4)[9], (std::array<double, 2>{379.17, 114.17}));
}

TEST(RideTables, AnUnknownPairGivesTheDefaultLineAndSaysSo) {
    // One pair for each way to miss the tables: a theme past the last, a kind past the last, and a
    // negative theme with a valid kind.
    for (auto [theme, kind] : std::vector<std::pair<int, int>>{{3, 0}, {0, 5}, {-1, 1}}) {
        // The debug log keeps its earlier lines, so the test measures growth by exactly one line
        // per call instead of an absolute count.
        const size_t before = debug_lines().size();
        RailLine l = coords_points_railway(theme, kind);
        EXPECT_EQ(l, (RailLine{{-730, 156}, {710, 156}}));
        ASSERT_EQ(debug_lines().size(), before + 1);
        EXPECT_EQ(debug_lines().back(), "coords_points_railway() default return!");
    }
}

TEST(RideTables, EachCallGivesItsOwnCopy) {
    RailLine a = coords_points_railway(0, 1);
    // Overwrites dy of the first point in one result. A fresh call must still give 125.17, the
    // value listed for theme 0 kind 1; a 0 would mean both results share storage.
    a[0][1] = 0;
    EXPECT_EQ(coords_points_railway(0, 1)[0][1], 125.17);
}

TEST(RideTables, RailsAndBackdropNames) {
    EXPECT_EQ(scr_get_bg_rels_infin(2, 4), "bg_rails_2_4");
    EXPECT_EQ(scr_get_bg_rels_infin(1, 0), "bg_rails_1_0");
    // Kind 3 drops the theme from the rails name, while the backdrop pack still carries it: theme
    // 2 gives "bg_rails_0_3" together with "bg_2_0".
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(scr_get_bg_rels_infin(t, 3), "bg_rails_0_3") << "one tunnel picture for every theme";
        EXPECT_EQ(scr_get_bg_pack_infin(t), std::vector<std::string>{"bg_" + std::to_string(t) + "_0"});
    }
    EXPECT_EQ(ride_picture_file("bg_rails_0_1"), "games/mg_passagers/bg_rails_0_1.png");
}

TEST(RideTables, LiveDecorOfThePictures) {
    auto london = scr_live_bg_get_anm("bg_0_0");
    ASSERT_EQ(london.size(), 3u);
    EXPECT_EQ(london[2].sprite, "spr_live_field_");
    EXPECT_EQ(london[2].file, "games/mg_passagers/bg_anims/london/field_.json");
    EXPECT_EQ(london[2].dx, -12);
    EXPECT_EQ(london[2].dy, 14);
    EXPECT_EQ(scr_live_bg_get_anm("bg_1_0").size(), 4u);
    EXPECT_EQ(scr_live_bg_get_anm("bg_2_0")[3].sprite, "uragan_western");

    auto hump = scr_live_bg_get_anm("bg_rails_0_1");
    ASSERT_EQ(hump.size(), 5u);
    // The five entries share sprite and depth and differ in their offsets, so the order of the
    // list matters to the index checks below.
    for (const auto& d : hump) {
        EXPECT_EQ(d.sprite, "spr_live_dandelions");
        EXPECT_EQ(d.depth, -10);
    }
    EXPECT_EQ(hump[1].dx, 102);
    EXPECT_EQ(hump[1].dy, 290);
    EXPECT_EQ(scr_live_bg_get_anm("bg_rails_0_2").size(), 3u);
    auto bridge = scr_live_bg_get_anm("bg_rails_0_4");
    ASSERT_EQ(bridge.size(), 4u);
    EXPECT_EQ(bridge[2].file, "games/mg_passagers/bg_anims/london/spr_rails_4_2.png");
    EXPECT_EQ(bridge[3].sprite, "spr_live_bridge_river");
    EXPECT_EQ(scr_live_bg_get_anm("bg_rails_2_0")[0].dy, 495);
    EXPECT_EQ(scr_live_bg_get_anm("bg_rails_2_1")[0].depth, -10);
    EXPECT_EQ(scr_live_bg_get_anm("bg_rails_2_4")[0].dx, 113);
    // Pictures without decor and a name that belongs to no picture get the same answer, an empty
    // list, so a caller cannot tell the two apart.
    for (const char* none : {"bg_rails_0_0", "bg_rails_0_3", "bg_rails_1_0", "bg_rails_1_1", "bg_rails_1_2",
                             "bg_rails_1_4", "anything"})
        EXPECT_TRUE(scr_live_bg_get_anm(none).empty()) << none;

    // The pictures of theme 0 checked above hold 3 + 5 + 3 + 4 = 15 entries, yet this list has 8,
    // so it is no plain concatenation. Its entries carry no placement either: dx is 0 and depth is
    // -1, even where the picture's own entry has -10.
    EXPECT_EQ(scr_live_bg_get_anm_all(0).size(), 8u);
    EXPECT_EQ(scr_live_bg_get_anm_all(1).size(), 5u);
    EXPECT_EQ(scr_live_bg_get_anm_all(2).size(), 5u);
    for (int t = 0; t < 3; ++t)
        for (const auto& d : scr_live_bg_get_anm_all(t)) {
            EXPECT_EQ(d.dx, 0);
            EXPECT_EQ(d.depth, -1);
        }
}
