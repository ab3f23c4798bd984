/*
 * Tests SavedMap both in memory and through files in the save folder. Values are set by kind,
 * saved as one line of JSON and loaded back, with raw file text used to check the format and to
 * feed in broken input. Loading returns an optional: a file that is no JSON object gives no map,
 * while an object with odd members gives a map without them.
 */
#include "engine/io/date_time.h"
#include "engine/io/file_text.h"
#include "engine/io/saved_map.h"
#include "io_fixture.h"

TEST_F(IoTest, SavedMapRoundTripsEveryKindAndKeepsAbsenceApart) {
    SavedMap m;
    double last = date_create_datetime(2001, 6, 12, 10, 49, 15);
    m.set_number("rate", 0);
    m.set_number("run", 3.5);
    m.set_text("lang", "");
    m.set_text("name", "caf\xc3\xa9 \"q\"");
    m.set_flag("first_enter_pc", false);
    m.set_flag("on", true);
    m.set_datetime("last_showFlex", last);
    ASSERT_TRUE(m.save("upd.map"));
    std::string text = get(in_save("upd.map"));
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find("\"first_enter_pc\":false"), std::string::npos);
    // The wrapper object is what lets a date-time load as its own kind instead of as a plain
    // number.
    EXPECT_NE(text.find("{\"$datetime\":"), std::string::npos);

    auto back = SavedMap::load("upd.map");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), 7u);
    EXPECT_EQ(back->kind("rate"), SavedMap::Kind::Number);
    EXPECT_EQ(back->kind("lang"), SavedMap::Kind::Text);
    EXPECT_EQ(back->kind("first_enter_pc"), SavedMap::Kind::Flag);
    EXPECT_EQ(back->kind("last_showFlex"), SavedMap::Kind::DateTime);
    EXPECT_EQ(back->get_number("run"), 3.5);
    EXPECT_EQ(back->get_text("name"), "caf\xc3\xa9 \"q\"");
    EXPECT_TRUE(back->get_flag("on"));
    EXPECT_DOUBLE_EQ(back->get_datetime("last_showFlex"), last);

    // Zero, false and "" are present; a key never set is not.
    EXPECT_TRUE(back->exists("rate"));
    EXPECT_TRUE(back->exists("lang"));
    EXPECT_TRUE(back->exists("first_enter_pc"));
    EXPECT_FALSE(back->exists("tutor_gas"));
    // kind and get come back empty for an absent key, so it cannot be confused with a stored 0,
    // false or empty text.
    EXPECT_FALSE(back->kind("tutor_gas"));
    EXPECT_FALSE(back->get("tutor_gas"));
    EXPECT_EQ(back->get_number("tutor_gas", -1), -1);
    EXPECT_EQ(back->get_text("tutor_gas", "def"), "def");
}

TEST_F(IoTest, SavedMapTypedReadsOfOtherKinds) {
    SavedMap m;
    m.set_text("t", "1");
    m.set_flag("f", true);
    m.set_number("n", 1);
    m.set_number("half", 0.4);
    m.set_datetime("d", 40000.5);
    // A known key of the wrong kind takes its default...
    EXPECT_EQ(m.get_number("t", 7), 7);
    EXPECT_EQ(m.get_text("n", "def"), "def");
    EXPECT_TRUE(m.get_flag("t", true));
    // A flag passes as a number but not as a date-time.
    EXPECT_EQ(m.get_datetime("f", 9), 9);
    // ...except that flags count as 1 and 0, and numbers carry truth and date-time values.
    EXPECT_EQ(m.get_number("f"), 1);
    EXPECT_TRUE(m.get_flag("n"));
    // 0.4 is not zero, yet it reads as false; the default of true shows that the answer came from
    // the value.
    EXPECT_FALSE(m.get_flag("half", true));
    EXPECT_EQ(m.get_number("d"), 40000.5);
    EXPECT_EQ(m.get_datetime("n"), 1);
}

TEST_F(IoTest, SavedMapEditing) {
    SavedMap m;
    m.set_number("b", 1);
    m.set_number("a", 2);
    // Setting a known key again with another kind replaces both value and kind instead of adding a
    // second entry.
    m.set_text("b", "now text");
    EXPECT_EQ(m.kind("b"), SavedMap::Kind::Text);
    // Sorted by name, not in the order of setting, which was b and then a.
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(m.remove("a"));
    EXPECT_FALSE(m.remove("a"));
    EXPECT_EQ(m.size(), 1u);
    m.clear();
    EXPECT_EQ(m.size(), 0u);
    ASSERT_TRUE(m.save("empty.map"));
    EXPECT_EQ(get(in_save("empty.map")), "{}");
    auto back = SavedMap::load("empty.map");
    ASSERT_TRUE(back); // an empty map is still a map
    EXPECT_EQ(back->size(), 0u);
}

TEST_F(IoTest, BrokenFilesLoadAsNoMap) {
    const char *bad[] = {
        "{\"rate\":0,\"lang\":\"X", // cut short
        "[1,2,3]",                  // not an object
        "\"text\"",
        "",
        "garbage",
    };
    for (const char *text : bad) {
        put(in_save("setting.json"), text);
        EXPECT_FALSE(SavedMap::load("setting.json")) << text;
    }
    EXPECT_FALSE(SavedMap::load("missing.json"));
    // A folder under the requested name has to fail like a missing file.
    std::filesystem::create_directories(in_save("folder.json"));
    EXPECT_FALSE(SavedMap::load("folder.json"));
}

TEST_F(IoTest, MembersOfOddKindsLoadAsTheRulesSay) {
    // The member "when" has the date-time wrapper but text inside it, so it is dropped along with
    // the list, the null and the plain object. The other members still load.
    put(in_save("game.data"), "{\"cur_dino\":\"2\",\"ok\":1,\"list\":[1],\"none\":null,\"obj\":{\"a\":1},"
                              "\"when\":{\"$datetime\":\"soon\"},\"flag\":true}");
    auto m = SavedMap::load("game.data");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->kind("cur_dino"), SavedMap::Kind::Text);
    EXPECT_EQ(m->get_number("cur_dino", 0), 0); // wrong kind: the default
    EXPECT_EQ(m->get_number("ok"), 1);
    EXPECT_EQ(m->get_number("flag"), 1);
    for (const char *dropped : {"list", "none", "obj", "when"})
        EXPECT_FALSE(m->exists(dropped)) << dropped;
    EXPECT_TRUE(debug_has("map: dropped key \"list\""));
}

TEST_F(IoTest, SaveInterruptedBeforeRenameKeepsTheOldMap) {
    SavedMap m;
    m.set_number("run", 4);
    ASSERT_TRUE(m.save("setting.json"));
    // From here memory holds 5 and the file holds 4; the failed save must not change the file.
    m.set_number("run", 5);
    io_fail_before_rename_for_test(true);
    EXPECT_FALSE(m.save("setting.json"));
    // The switch stays on until it is turned off, so it is reset before other saves can run into
    // it.
    io_fail_before_rename_for_test(false);
    auto back = SavedMap::load("setting.json");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get_number("run"), 4);
}
