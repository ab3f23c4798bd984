// The coloring rules that need no screen: region names, the next picture, the bar.
#include <gtest/gtest.h>

#include <set>

#include "games/coloring/coloring_tables.h"

// The number may follow "slot" directly or after an underscore, and a suffix is ignored. Anything
// outside 0 to 127 gives -1, even digits too long for an int.
TEST(ColoringTables, RegionNumbersFromSlotNames) {
    const std::pair<const char*, int> cases[] = {{"slot12", 12},  {"slot12_3", 12}, {"slot_7", 7},
                                                 {"slot0", 0},    {"slot127", 127}, {"slot2_a", 2},
                                                 {"slot200", -1}, {"slot128", -1},  {"slot_a", -1},
                                                 {"slot", -1},    {"body", -1},     {"slot99999999999", -1}};
    for (auto [name, want] : cases)
        EXPECT_EQ(coloring_region_of(name), want) << name;
    EXPECT_TRUE(coloring_hint_slot("slot2_a", 2));
    // "slot_1" would still be region 1 for colouring; it is just not offered as a hint.
    EXPECT_FALSE(coloring_hint_slot("slot_1", 1));
}

TEST(ColoringTables, NextPictureTakesTheFirstNotStartedElseTheVeryNext) {
    const std::vector<int> lst = {1, 2, 3, 5, 8, 9, 10, 12, 16, 19, 21, 22, 23, 24, 26};
    const std::set<int> two = {1, 2};
    // The function passed in tells whether a picture was started: after 1, picture 2 was, so 3 is
    // taken.
    EXPECT_EQ(coloring_next_picture(lst, 1, [&](int n) { return two.count(n) > 0; }), 3);
    EXPECT_EQ(coloring_next_picture(lst, 26, [](int) { return true; }), 1);
    EXPECT_EQ(coloring_next_picture(lst, 5, [](int) { return true; }), 8);
    // The search comes round to the current picture itself when it is the one not started.
    EXPECT_EQ(coloring_next_picture(lst, 9, [](int n) { return n != 9; }), 9);
    EXPECT_EQ(coloring_next_picture(lst, 24, [](int n) { return n != 3; }), 3) << "wraps to the start";
}

TEST(ColoringTables, BarValueAndThePlayThreshold) {
    EXPECT_DOUBLE_EQ(coloring_bar_value(0, 10), 0);
    EXPECT_DOUBLE_EQ(coloring_bar_value(5, 10), 0.9 * 0.5 + 0.04);
    // The formula alone would give 0.94 here and 0.04 for no regions, so both ends are set apart.
    EXPECT_DOUBLE_EQ(coloring_bar_value(10, 10), 1);
    EXPECT_GE(coloring_bar_value(9, 10), 0.85);
    EXPECT_LT(coloring_bar_value(8, 10), 0.85);
    EXPECT_DOUBLE_EQ(coloring_bar_value(0, 0), 0) << "a picture without regions";
}
