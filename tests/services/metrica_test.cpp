#include <gtest/gtest.h>

#include <fstream>

#include "services/obj_metrica_ctrl.h"
#include "tests/services/services_fixture.h"

namespace {
const std::vector<std::string> controller_events = {"session_numb", "new_session", "session",  "10_counter",
                                                    "funnel",       "Discovered",  "user_flow"};

struct Sent {
    std::string name;
    nlohmann::json params;
    long time; // the controller's frame count when it was sent
};

// Runs frames, noting the controller's events with the time each was sent at.
struct Recorder {
    TestGame& g;
    std::vector<Sent> sent;
    size_t seen = 0;
    void frame() {
        g.frames(1);
        auto* m = instance_find<obj_metrica_ctrl>();
        auto& recs = g.platform().analytics().records();
        for (; seen < recs.size(); ++seen) {
            auto& r = recs[seen];
            for (auto& n : controller_events)
                if (r.kind == "metrics" && r.name == n)
                    sent.push_back({r.name, r.params, m ? m->time_cntr : -1});
        }
    }
    // Stays in the current room until it has counted the frames, then changes room.
    void stay_then_go(long frames, const std::string& next) {
        auto* m = instance_find<obj_metrica_ctrl>();
        while (m->room_time_cntr < frames - 1)
            frame();
        room_goto(stand_in_room(next));
        frame();
    }
};
} // namespace

TEST(MetricaCtrl, TwentyFiveSecondsAcrossThreeRoomsReportInOrder) {
    TestGame g({.os = "android", .draw = false}); // only the events sent are read
    Recorder rec{g};
    g.platform().device().send_assets_copy();
    while (room != room_id("rm_menu") && g.frame() < 1200)
        rec.frame();
    ASSERT_EQ(room, room_id("rm_menu"));
    auto* m = instance_find<obj_metrica_ctrl>();
    ASSERT_NE(m, nullptr);
    long menu_entered = m->time_cntr;

    rec.stay_then_go(600, "rm_test_a"); // exactly 10 s: one ten
    rec.stay_then_go(601, "rm_test_b"); // a frame more: two tens
    while (m->time_cntr < 25 * 60)
        rec.frame();

    std::vector<Sent> pings, others;
    for (auto& s : rec.sent)
        (s.name == "session" ? pings : others).push_back(s);
    auto j = [](const char* t) { return nlohmann::json::parse(t); };
    std::vector<std::pair<std::string, nlohmann::json>> want = {
        {"session_numb", "1"},
        {"new_session", nullptr},
        {"user_flow", j(R"({"1":{"1":{"rm_start":1}}})")},
        {"funnel", j(R"({"rm_start":{"end":1}})")},
        {"funnel", j(R"({"rm_menu":{"enter":1}})")},
        {"Discovered", "rm_menu"},
        {"10_counter", "rm_menu"},
        {"user_flow", j(R"({"1":{"2":{"rm_menu":1}}})")},
        {"funnel", j(R"({"rm_menu":{"end":1}})")},
        {"funnel", j(R"({"rm_test_a":{"enter":1}})")},
        {"Discovered", "rm_test_a"},
        {"10_counter", "rm_test_a"},
        {"user_flow", j(R"({"1":{"3":{"rm_test_a":2}}})")},
        {"funnel", j(R"({"rm_test_a":{"end":1}})")},
        {"funnel", j(R"({"rm_test_b":{"enter":1}})")},
        {"Discovered", "rm_test_b"},
    };
    ASSERT_EQ(others.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(others[i].name, want[i].first) << "event " << i;
        EXPECT_EQ(others[i].params, want[i].second) << "event " << i << " " << others[i].name;
    }
    // The session heartbeat runs through every room: at 10 s and 20 s, not yet at 30 s.
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_EQ(pings[0].time, 600);
    EXPECT_EQ(pings[1].time, 1200);
    // The room heartbeat counts from each room start.
    for (auto& s : others) {
        if (s.name == "10_counter" && s.params == "rm_menu") {
            EXPECT_EQ(s.time - menu_entered, 600);
        }
    }

    nlohmann::json saved = read_json(g.save("discovered.json"));
    EXPECT_EQ(saved, j(R"({"rm_menu":1,"rm_test_a":1,"rm_test_b":1})"));
}

TEST(MetricaCtrl, RoomSeenAgainInTheRunIsNotDiscoveredAgain) {
    TestGame g({.os = "windows"});
    ASSERT_TRUE(boot_to_menu(g));
    go(g, "rm_test_a");
    go(g, "rm_menu");
    go(g, "rm_free_res");
    go(g, "rm_menu");
    auto& a = g.platform().analytics();
    EXPECT_EQ(a.count("Discovered", "rm_menu"), 1);
    EXPECT_EQ(a.count("funnel", {{"rm_menu", {{"enter", 1}}}}), 3);
    // The freeing room is reported like any other room.
    EXPECT_EQ(a.count("Discovered", "rm_free_res"), 1);
    // On Windows the controller is made with the start room, so it counts that room's start too.
    EXPECT_EQ(a.count("user_flow", {{"1", {{"6", {{"rm_free_res", 1}}}}}}), 1);
}

TEST(MetricaCtrl, RoomTimeAndSessionMinuteEdges) {
    obj_metrica_ctrl m;
    struct Case {
        long frames;
        int tens;
    } stays[] = {{1, 1}, {540, 1}, {600, 1}, {606, 2}, {1200, 2}, {1201, 3}};
    for (auto c : stays) {
        m.room_time_cntr = c.frames;
        EXPECT_EQ(m.room_time(), c.tens) << c.frames << " frames";
    }
    struct Minute {
        long frames;
        int minute;
    } minutes[] = {{0, 1}, {3594, 1}, {3599, 1}, {3600, 2}, {7199, 2}, {7200, 3}};
    for (auto c : minutes) {
        m.time_cntr = c.frames;
        EXPECT_EQ(m.session_minute(), c.minute) << c.frames << " frames";
    }
}

TEST(MetricaCtrl, LaunchNumberComesFromTheSettings) {
    TestGame g({.os = "windows"}, [](const std::filesystem::path& dir) {
        std::ofstream(dir / "setting.json") << setting_file(6);
    });
    ASSERT_TRUE(boot_to_menu(g));
    EXPECT_TRUE(g.platform().analytics().sent("session_numb", "7"));
}
