// The colour table by language, the order colours are asked in, how the lanes are filled and
// refilled, splashes, and wave look-ups that stay inside the surface's points.
#include <gtest/gtest.h>

#include <set>

#include "tests/games/fishing/fishing_fixture.h"

TEST(FishingTables, TheTwelfthColourFollowsTheLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "turquoise"}, {"en", "turquoise"}, {"de", "lightblue"}};
    Fishing f;
    ASSERT_TRUE(f.enter(false));
    for (auto [lang, twelfth] : cases) {
        global.current_mod = lang; // a downloaded language, then the room entered again
        room_goto(room);
        f.g.frames(2);
        ASSERT_EQ(f.ctrl()->colors.size(), 12u);
        EXPECT_EQ(f.ctrl()->colors.back(), twelfth) << lang;
        EXPECT_EQ(fish_colour(twelfth)->col, std::string(twelfth) == "turquoise" ? 13091146 : 15515726);
    }
}

TEST(FishingTables, ColoursAreAskedOnceACycleAndNeverTwiceInARow) {
    Fishing f;
    ASSERT_TRUE(f.enter(false));
    auto* c = f.ctrl();
    // Run the first cycle out, then check two whole cycles.
    while (!c->col_list.empty())
        event_user(*c, 0);
    event_user(*c, 0); // the last of the first cycle is now asked
    std::string last = c->prev_col;
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::set<std::string> asked;
        for (int i = 0; i < 12; ++i) {
            event_user(*c, 0);
            EXPECT_NE(c->prev_col, last);
            last = c->prev_col;
            asked.insert(c->prev_col);
            EXPECT_EQ(c->list.size(), 10u);
        }
        EXPECT_EQ(asked.size(), 12u);
    }
}

TEST(FishingTables, LanesStartWithTheAskedAndNextColourAndRefillWithTheAsked) {
    Fishing f;
    ASSERT_TRUE(f.enter(false));
    auto* c = f.ctrl();
    auto col = [](int id) { return instance_get_as<obj_fish>(id)->col; };
    ASSERT_GE(c->fish_arr_bot.size(), 2u);
    ASSERT_GE(c->fish_arr_top.size(), 2u);
    EXPECT_EQ(col(c->fish_arr_bot[0]), c->prev_col);
    EXPECT_EQ(col(c->fish_arr_bot[1]), c->next_col);
    for (int id : c->fish_arr_top) {
        EXPECT_NE(col(id), c->prev_col);
        EXPECT_NE(col(id), c->next_col);
    }
    // Every asked fish gone: the next to enter are of the asked colour until two are present.
    for (auto* x : f.all<obj_fish>())
        if (x->col == c->prev_col) instance_destroy(x);
    std::set<int> known;
    for (auto* x : f.all<obj_fish>())
        known.insert(x->id);
    std::vector<std::string> entered;
    f.g.run_until(
        [&] {
            for (auto* x : f.all<obj_fish>())
                if (known.insert(x->id).second) entered.push_back(x->col);
            return entered.size() >= 3;
        },
        600);
    ASSERT_GE(entered.size(), 2u);
    EXPECT_EQ(entered[0], c->prev_col);
    EXPECT_EQ(entered[1], c->prev_col);
    if (entered.size() > 2) {
        EXPECT_NE(entered[2], c->prev_col);
    }
}

TEST(FishingTables, ASplashRingLastsTwoHundredAndFifteenStepsAndStaysInsideThePoints) {
    Fishing f;
    ASSERT_TRUE(f.enter(false));
    auto* c = f.ctrl();
    c->epic_arr.clear();
    c->epic_arr.push_back({512, 1, 0});
    int steps = 0;
    f.g.run_until([&] { return ++steps, c->epic_arr.empty(); }, 400);
    EXPECT_EQ(steps - 1, 215);
    // Look-ups far outside the points read the end points.
    const std::pair<double, int> cases[] = {{-10000, 0}, {-208, 0},   {-201, 0},
                                            {512, 90},   {1232, 180}, {9000, 180}};
    for (auto [x, i] : cases)
        EXPECT_EQ(wave_index(x), i) << x;
    EXPECT_EQ(c->wave_at(1e9), c->wave_arr[180]);
}
