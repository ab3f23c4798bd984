/*
 * Boots the game in a test harness for each case, lets it reach the menu, then plays the outside
 * world: remote config answers, store update messages, a fixed clock and the network state. Saved
 * files are written by a callable handed to the harness, so the launch itself reads them. After
 * stepping frames, the tests read the effects in the service instance, the globals, the analytics
 * log and the files on disk. Timing is counted in frames, 60 to the second, so checks sit a few
 * frames either side of a deadline.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/dlog.h"
#include "engine/io/date_time.h"
#include "engine/io/saved_map.h"
#include "services/obj_app_services.h"
#include "services/obj_upd.h"
#include "services/ui_hooks.h"
#include "services/update_map.h"
#include "tests/services/services_fixture.h"

namespace {
// Records what the services ask of the text layer and the dialogs.
struct UiCalls : UiHooksGuard {
    std::vector<std::string> opened;
    int closed = 0, loc = 0, change = 0, freed = 0, rendered = 0;
    // The lambdas capture this, so the object has to outlive the hooks' use. The tests declare it
    // before the game: it is then in place when the boot builds the texts, and is destroyed after
    // the game. Assigning a fresh ServiceUiHooks first drops hooks set earlier.
    UiCalls() {
        auto& h = service_ui();
        h = ServiceUiHooks{};
        h.loc_text = [this](auto& k, auto& v) {
            ++loc;
            k = {"ok"};
            v = {"OK"};
        };
        // The rebuilt text differs from the one loc_text gives, so a test can tell from loc_val
        // which of the two hooks filled it last.
        h.change_loc = [this](auto& k, auto& v) {
            ++change;
            k = {"ok"};
            v = {"D'accord"};
        };
        h.free_spr_text = [this] { ++freed; };
        h.render_spr_text = [this] { ++rendered; };
        h.dialog_open = [this](const std::string& n) { opened.push_back(n); };
        h.dialogs_close = [this] { ++closed; };
    }
};

// The number is the count of runs already finished: with_run(2) makes the launch under test the
// third.
auto with_run(int run, int rate = 0) {
    return [run, rate](const std::filesystem::path& dir) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the callable returns.
        std::ofstream(dir / "setting.json") << setting_file(run, rate);
    };
}
} // namespace

TEST(AppServices, CreationBuildsTheDialogTextsInItsOwnScope) {
    UiCalls ui;
    TestGame g({.os = "android"});
    ASSERT_TRUE(boot_to_menu(g));
    auto* s = instance_find<obj_app_services>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ui.loc, 1);
    EXPECT_EQ(ui.rendered, 1);
    EXPECT_EQ(s->loc_val, std::vector<std::string>{"OK"});
    EXPECT_EQ(global.rm_main_menu, room_id("rm_menu"));
    EXPECT_EQ(global.priority, 0);
    EXPECT_TRUE(s->persistent);
}

// The two rooms are only passed through: after menu, rm_free_res, rm_test_a the previous room is
// still the menu. The step back to the menu then gives rm_test_a, which shows the value is not
// simply stuck, and sets up the next pass.
TEST(AppServices, PreviousRoomSkipsTheFreeingAndAdRooms) {
    TestGame g({.os = "windows"});
    ASSERT_TRUE(boot_to_menu(g));
    EXPECT_EQ(global.room_pre, room_id("rm_start"));
    for (const char* pass : {"rm_free_res", "rm_universal_inter"}) {
        go(g, pass);
        EXPECT_EQ(global.room_pre, room_id("rm_menu"));
        go(g, "rm_test_a");
        EXPECT_EQ(global.room_pre, room_id("rm_menu")) << "through " << pass;
        go(g, "rm_menu");
        EXPECT_EQ(global.room_pre, room_id("rm_test_a"));
    }
}

// A fetched 0 leaves promo_Z2 at 1, while a fetched 2 becomes 2. The analytics carry the fetched
// value, not the resulting one, so the first case reports 0 although the promotion stays at 1.
TEST(AppServices, RemoteValueZeroKeepsThePromotionOnAndOtherValuesReplaceIt) {
    struct Case {
        const char* os;
        double fetched, promo;
        bool ios_report;
    } cases[] = {
        {"android", 0, 1, false}, {"android", 2, 2, false}, {"ios", 0, 1, true}, {"ios", 1, 1, true}};
    for (auto c : cases) {
        TestGame g({.os = c.os});
        ASSERT_TRUE(boot_to_menu(g));
        EXPECT_FALSE(global.remote_init);
        g.platform().remote().set_value("promo_Z2", c.fetched);
        g.platform().remote().answer(true);
        g.frames(3);
        EXPECT_TRUE(global.remote_init) << c.os;
        EXPECT_EQ(global.promo_Z2, c.promo) << c.os << " " << c.fetched;
        auto& a = g.platform().analytics();
        nlohmann::json v = {{"promo_Z2", value_to_text(c.fetched)}};
        EXPECT_EQ(a.count("Received_remote_first_launch", v), 1) << c.os;
        // A successful fetch sends this second event on iOS only; the first-launch event above is
        // sent on both systems.
        EXPECT_EQ(a.count("Received_remote", v), c.ios_report ? 1 : 0) << c.os;
    }
}

// The failure starts a countdown, and the default is reported when it runs out. Thousands of
// frames pass, so drawing is off.
TEST(AppServices, FailedFetchReportsTheDefaultOnceAfterAHundredSeconds) {
    TestGame g({.os = "android", .draw = false});
    ASSERT_TRUE(boot_to_menu(g));
    auto* s = instance_find<obj_app_services>();
    g.platform().remote().answer(false);
    g.frames(2);
    // Read two frames after the failure, so the checks follow the real countdown: nothing at left
    // - 2 frames, one report by left + 2. Had the second failure restarted the wait, the count
    // would still be 0 there.
    int left = s->fail_tm;
    auto& a = g.platform().analytics();
    nlohmann::json def = {{"promo_Z2", "default_1"}};
    g.frames(left - 2);
    EXPECT_FALSE(a.sent("Received_remote", def));
    g.platform().remote().answer(false); // a second failure starts no second wait
    g.frames(4);
    EXPECT_EQ(a.count("Received_remote", def), 1);
    EXPECT_EQ(a.count("Received_remote_first_launch", def), 1);
    // A failure after the report, followed by more than another full wait of 6000 frames, must not
    // report again.
    g.platform().remote().answer(false);
    g.frames(100 * 60 + 10);
    EXPECT_EQ(a.count("Received_remote", def), 1);
    EXPECT_FALSE(global.remote_init);
    EXPECT_EQ(global.promo_Z2, 1);
}

// The success comes one second into the wait, and the 6000 frames after it run past the wait's
// end. Android is used because a success sends no Received_remote there, so one that turned up
// could only be the late default.
TEST(AppServices, DefaultIsNotReportedWhenAFetchSucceededMeanwhile) {
    TestGame g({.os = "android", .draw = false}, with_run(4));
    ASSERT_TRUE(boot_to_menu(g));
    g.platform().remote().answer(false);
    g.frames(60);
    g.platform().remote().set_value("promo_Z2", 3);
    g.platform().remote().answer(true);
    g.frames(100 * 60);
    auto& a = g.platform().analytics();
    EXPECT_EQ(a.count("Received_remote"), 0);
    EXPECT_EQ(a.count("Received_remote_first_launch"), 0); // not the first launch
    EXPECT_EQ(global.promo_Z2, 3);
}

// With 2 or 5 finished runs this is run 3 or 6, and the prompt is due; runs 1, 2, 4 and 5 give
// none. A stored rate of 1 silences the Android dialog, but iOS asks the system for a review
// either way.
TEST(AppServices, RateUsOnTheFirstParentsCornerVisitOfEveryThirdRun) {
    struct Case {
        const char* os;
        int prev_runs, rate;
        int dialogs, reviews;
    } cases[] = {
        {"android", 2, 0, 1, 0}, {"android", 5, 0, 1, 0}, {"android", 0, 0, 0, 0},
        {"android", 1, 0, 0, 0}, {"android", 3, 0, 0, 0}, {"android", 4, 0, 0, 0},
        {"android", 2, 1, 0, 0}, {"ios", 2, 0, 0, 1},     {"ios", 2, 1, 0, 1},
    };
    for (auto c : cases) {
        UiCalls ui;
        TestGame g({.os = c.os, .draw = false}, with_run(c.prev_runs, c.rate));
        ASSERT_TRUE(boot_to_menu(g));
        go(g, "rm_parental");
        go(g, "rm_menu");
        // The second visit in the same run must add nothing, which is why the expected counts stay
        // at 1.
        go(g, "rm_parental");
        int dialogs = static_cast<int>(std::count(ui.opened.begin(), ui.opened.end(), "rate_us"));
        EXPECT_EQ(dialogs, c.dialogs) << c.os << " run " << c.prev_runs + 1 << " rate " << c.rate;
        EXPECT_EQ(g.platform().device().log().reviews, c.reviews) << c.os << " run " << c.prev_runs + 1;
    }
}

// Entering the language screen changes nothing; the rebuild happens on leaving it. Each rebuild
// frees the old text and renders the new, so two rebuilds plus the render at creation give freed 2
// and rendered 3. The last step to the menu shows that the rebuilding has stopped.
TEST(AppServices, DialogTextsRebuiltAfterTheLanguageScreen) {
    UiCalls ui;
    TestGame g({.os = "windows"});
    ASSERT_TRUE(boot_to_menu(g));
    go(g, "rm_langSel");
    EXPECT_EQ(ui.change, 0);
    // Leaving through the freeing room rebuilds there and again in the room after it.
    go(g, "rm_free_res");
    EXPECT_EQ(ui.change, 1);
    go(g, "rm_parental");
    EXPECT_EQ(ui.change, 2);
    EXPECT_EQ(ui.freed, 2);
    EXPECT_EQ(ui.rendered, 3);
    EXPECT_EQ(instance_find<obj_app_services>()->loc_val, std::vector<std::string>{"D'accord"});
    go(g, "rm_menu");
    EXPECT_EQ(ui.change, 2);
}

// Two objects receive the update message, so a count of 1 shows that only one of them adds to it.
// The clock is fixed so the saved date can be compared exactly. Last_ver puts both counters and
// the date back to their defaults and saves them.
TEST(AppServices, FlexibleCloseIsCountedOnce) {
    TestGame g({.os = "android"});
    ASSERT_TRUE(boot_to_menu(g));
    ASSERT_TRUE(instance_exists<obj_upd>()); // both listeners hear the answer
    double now = date_create_datetime(2024, 3, 1, 12, 0, 0);
    clock_set_for_test(now);
    g.platform().update().send("Flexible_close");
    g.frames(2);
    // Loaded from disk rather than read from global.updMap, because the point is that the close
    // was saved.
    auto m = SavedMap::load("upd.map");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_number("flexible_start"), 1);
    EXPECT_EQ(date_compare_datetime(m->get_datetime("last_showFlex"), now), 0);
    g.platform().update().send("Immediate_close");
    g.frames(2);
    EXPECT_EQ(global.updMap.get_number("immediate_start"), 1);
    EXPECT_EQ(SavedMap::load("upd.map")->get_number("immediate_start"), 0); // not saved by itself
    g.platform().update().send("Last_ver");
    g.frames(2);
    m = SavedMap::load("upd.map");
    EXPECT_EQ(m->get_number("flexible_start"), 0);
    EXPECT_EQ(m->get_number("immediate_start"), 0);
    EXPECT_EQ(date_compare_datetime(m->get_datetime("last_showFlex"), upd_default_show_flex()), 0);
    clock_clear_for_test();
}

// The prompt needs fewer than two earlier closes and enough days since the last one: one close
// three days ago shows it, two closes do not, and neither does a date only one day old. It is not
// there 9 frames after the boot and is settled by 11.
TEST(AppServices, FlexiblePromptOfferedOnTheMenuWhenDue) {
    struct Case {
        double flexible_start, days_ago;
        int shown;
    } cases[] = {{0, -1, 1}, {1, 3, 1}, {2, 3, 0}, {0, 1, 0}};
    double now = date_create_datetime(2024, 3, 1, 12, 0, 0);
    for (auto c : cases) {
        clock_set_for_test(now);
        TestGame g({.os = "android"}, [&](const std::filesystem::path& dir) {
            SavedMap m;
            upd_map_defaults(m);
            m.set_number("flexible_start", c.flexible_start);
            // A negative days_ago leaves the default date in place, which counts as due.
            if (c.days_ago >= 0) m.set_datetime("last_showFlex", date_inc_day(now, -c.days_ago));
            std::ofstream(dir / "upd.map") << m.to_json_text();
        });
        declare_sibling_installed(g); // counted from the menu's entry: no promotion first
        ASSERT_TRUE(boot_to_menu(g));
        g.frames(9);
        EXPECT_EQ(g.platform().update().flexible_shown(), 0);
        g.frames(2);
        EXPECT_EQ(g.platform().update().flexible_shown(), c.shown) << c.flexible_start << " " << c.days_ago;
        clock_clear_for_test();
    }
}

// Huge, negative, too large and future values are replaced at launch and the cleaned map is saved.
// The last case holds a valid 1, which must survive: the cleaning replaces bad values only, and
// showing the prompt does not itself raise the counter.
TEST(AppServices, UpdateMapNumbersOutOfRangeTakeTheirDefaults) {
    const double now = date_create_datetime(2024, 3, 1, 12, 0, 0);
    // A date still to come is out of range too; kept as it is, it would hold the prompt back.
    const std::string ten_days_ahead = std::to_string(date_inc_day(now, 10));
    const struct {
        std::string text;
        double flexible_start; // as saved after the launch; last_showFlex is always the default
    } cases[] = {
        {R"({"flexible_start":0,"immediate_start":0,"last_showFlex":1e308})", 0},
        {R"({"flexible_start":0,"immediate_start":0,"last_showFlex":{"$datetime":1e308}})", 0},
        {R"({"flexible_start":0,"immediate_start":0,"last_showFlex":-1e308})", 0},
        {R"({"flexible_start":0,"last_showFlex":{"$datetime":)" + ten_days_ahead + "}}", 0},
        {R"({"flexible_start":-1e308,"immediate_start":0})", 0},
        {R"({"flexible_start":1e308,"immediate_start":0})", 0},
        {R"({"flexible_start":-1,"immediate_start":7})", 0},
        {R"({"flexible_start":1,"immediate_start":0})", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        clock_set_for_test(now);
        TestGame g({.os = "android"}, [&](const std::filesystem::path& dir) {
            std::ofstream(dir / "upd.map") << c.text;
        });
        declare_sibling_installed(g);
        ASSERT_TRUE(boot_to_menu(g));
        g.frames(11);
        EXPECT_EQ(g.platform().update().flexible_shown(), 1) << "the prompt is due";
        auto m = SavedMap::load("upd.map");
        ASSERT_TRUE(m);
        // The fallback of -99 tells a missing entry from a stored 0, so the default must really
        // have been written, even where the text had no immediate_start.
        EXPECT_EQ(m->get_number("flexible_start", -99), c.flexible_start);
        EXPECT_EQ(m->get_number("immediate_start", -99), 0);
        const double never = upd_default_show_flex();
        EXPECT_EQ(date_compare_datetime(m->get_datetime("last_showFlex", never), never), 0);
        EXPECT_EQ(date_compare_datetime(global.updMap.get_datetime("last_showFlex", never), never), 0);
        clock_clear_for_test();
    }
}

// The game starts offline and the network returns just after the boot. The service notices only at
// its next check, so the wait allows one whole interval of 300 frames and one more.
TEST(AppServices, NetworkCheckedAgainEveryFiveSecondsWhileOffline) {
    TestGame g({.os = "windows", .online = false});
    ASSERT_TRUE(boot_to_menu(g));
    auto* s = instance_find<obj_app_services>();
    EXPECT_FALSE(s->online);
    g.platform().device().set_online(true);
    g.run_until([&] { return s->online; }, 5 * 60 + 1);
    EXPECT_TRUE(s->online);
    EXPECT_EQ(s->alarm[0], -1); // no more checks once online
}
