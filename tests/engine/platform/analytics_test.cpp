/*
 * Checks how analytics events are shaped, matched and written. A list of values becomes nested
 * JSON, each event is kept as a record with kind, name and params, and sent and count search those
 * records. The scripted platform is used for the matching rules, the desktop one for the file it
 * writes.
 */
#include "engine/io/file_text.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/scripted_platform.h"
#include "platform_fixture.h"

// All values but the last become keys, each holding the next, and the last stays a leaf with its
// own type. So {1.5, false, 7} gives the keys "1.5" and "false" around the number 7.
TEST(AnalyticsNesting, ValuesNestInOrder) {
    using J = nlohmann::json;
    EXPECT_TRUE(AnalyticsService::nest({}).is_null());
    EXPECT_EQ(AnalyticsService::nest({"enter"}), "enter");
    EXPECT_EQ(AnalyticsService::nest({"action", "btn_parental"}), (J{{"action", "btn_parental"}}));
    EXPECT_EQ(AnalyticsService::nest({"age_gate", "adult", true}), (J{{"age_gate", {{"adult", true}}}}));
    // Number keys become whole-number texts; a number leaf stays a number.
    EXPECT_EQ(AnalyticsService::nest({"lvl", 3, "x", 2.5}), (J{{"lvl", {{"3", {{"x", 2.5}}}}}}));
    EXPECT_EQ(AnalyticsService::nest({1.5, false, 7}), (J{{"1.5", {{"false", 7}}}}));
    EXPECT_EQ(AnalyticsService::parse_pairs("rname,rm_x,fname,f.png"),
              (J{{"rname", "rm_x"}, {"fname", "f.png"}}));
    EXPECT_TRUE(AnalyticsService::parse_pairs("").is_null());
}

TEST_F(PlatformTest, SentMatchesByNameAndParameterSubset) {
    ScriptedPlatform sp;
    ScriptedAnalytics &a = sp.analytics();
    a.metrics_init();
    a.metrics_event("first_session", {"language_selection", "language_success", "fr"});
    a.metrics_event("main_menu", {"action", "btn_parental"});
    a.metrics_event("main_menu", {"action", "btn_parental"});
    a.metrics_event("Discovered", {"rm_menu"});
    a.metrics_event("session");
    a.event("tap_close");
    a.event("nonfatal", "rname,rm_x,fname,f.png");

    EXPECT_TRUE(a.sent("main_menu", {{"action", "btn_parental"}}));
    EXPECT_EQ(a.count("main_menu", {{"action", "btn_parental"}}), 2);
    EXPECT_FALSE(a.sent("main_menu", {{"action", "btn_sound"}}));
    EXPECT_TRUE(a.sent("first_session", {{"language_selection", {{"language_success", "fr"}}}}));
    // Expected parameters need only be part of the sent ones, at every depth, so an empty object
    // matches whatever object is there. A text in its place, as in the next check, does not.
    EXPECT_TRUE(a.sent("first_session", {{"language_selection", nlohmann::json::object()}}));
    EXPECT_FALSE(a.sent("first_session", {{"language_selection", "enter"}}));
    EXPECT_TRUE(a.sent("Discovered", "rm_menu"));
    EXPECT_FALSE(a.sent("Discovered", "rm_start"));
    EXPECT_TRUE(a.sent("session"));
    EXPECT_TRUE(a.sent("tap_close"));
    EXPECT_TRUE(a.sent("nonfatal", {{"fname", "f.png"}}));
    EXPECT_FALSE(a.sent("never"));
    // Records keep the order of the calls and metrics_init adds none, so index 5 is tap_close, the
    // first one sent through event.
    EXPECT_EQ(a.records()[5].kind, "event");
}

TEST_F(PlatformTest, DesktopAnalyticsWritesJsonLines) {
    PlatformSettings s;
    DesktopPlatform dp(s);
    dp.analytics().metrics_init();
    dp.analytics().metrics_event("parent_corner", {"first_enter", 1});
    dp.analytics().event("tap_get");
    std::string text;
    // The file is read while dp still lives, so the lines must be written by then and not when it
    // is destroyed.
    ASSERT_TRUE(file_text_read_all("analytics.jsonl", text));
    std::vector<nlohmann::json> lines;
    size_t pos = 0;
    // Only text up to a newline is parsed. An unfinished last line would leave pos short of the
    // size and fail the check below.
    for (size_t nl; (nl = text.find('\n', pos)) != std::string::npos; pos = nl + 1)
        lines.push_back(nlohmann::json::parse(text.substr(pos, nl - pos)));
    EXPECT_EQ(pos, text.size()); // every line ends
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        (nlohmann::json{{"kind", "metrics"}, {"name", "parent_corner"}, {"params", {{"first_enter", 1}}}}));
    EXPECT_EQ(lines[1], (nlohmann::json{{"kind", "event"}, {"name", "tap_get"}, {"params", nullptr}}));
    EXPECT_TRUE(dp.analytics().sent("parent_corner", {{"first_enter", 1}}));
}
