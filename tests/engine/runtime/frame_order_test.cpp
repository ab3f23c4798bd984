/*
 * Checks when instance events run by having small probe objects write down what reached them, then
 * running a set number of frames and comparing the records. Some probes share one trace list,
 * which has to be cleared before each use, while others keep their own record. Expected alarm
 * frames are built from engine_frame_count read before the frames run, since the counter still
 * holds that value while the next frame is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/world.h"
#include "tests/support/test_game.h"

namespace {
std::vector<std::string> trace;

struct obj_alarm_probe : Instance {
    std::string tag;
    void on_create() override { alarm[0] = 1; }
    // Arms alarm 1 once: a negative count means it is idle, and fired_begin stops it being set
    // again after it has gone off.
    void on_begin_step() override {
        if (tag == "begin" && alarm[1] < 0 && !fired_begin) alarm[1] = 1;
    }
    void on_alarm(int n) override {
        trace.push_back("alarm" + std::to_string(n) + "@" + std::to_string(engine_frame_count()));
        if (n == 1) fired_begin = true;
    }
    bool fired_begin = false;
};

struct obj_stepper : Instance {
    std::string tag;
    void on_step() override { trace.push_back("step:" + tag); }
};

// The done flag lets only the first step create a stepper, which gets its tag after creation but
// before its own first step.
struct obj_spawner : Instance {
    void on_step() override {
        if (!done) {
            done = true;
            auto* s = instance_create<obj_stepper>(0, 0);
            s->tag = "late";
        }
        trace.push_back("step:spawner");
    }
    bool done = false;
};

int rm_order = room_register({.name = "rm_test_order"});
} // namespace

TEST(FrameOrder, AlarmsFireOnTheFrameTheRulesSay) {
    trace.clear();
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_order});
    auto* a = instance_create<obj_alarm_probe>(0, 0); // created between frames: alarm 0 = 1
    a->tag = "begin";
    long long created = engine_frame_count();
    g.frames(1);
    // Alarm 0 (set in create) fires on the next frame; alarm 1 (set in begin step) in the same
    // frame's alarm phase.
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0], "alarm0@" + std::to_string(created));
    EXPECT_EQ(trace[1], "alarm1@" + std::to_string(created));
    g.frames(3);
    EXPECT_EQ(trace.size(), 2u) << "alarms fire once";
}

TEST(FrameOrder, AlarmOfZeroOrMinusOneNeverFires) {
    trace.clear();
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_order});
    auto* a = instance_create<obj_alarm_probe>(0, 0);
    // Replaces the 1 that on_create put there, which would otherwise fire on the first frame.
    a->alarm[0] = 0;
    a->alarm[2] = -1;
    g.frames(5);
    EXPECT_TRUE(trace.empty());
}

TEST(FrameOrder, StepFollowsCreationOrderAndNewInstancesWaitForTheNextFrame) {
    trace.clear();
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_order});
    instance_create<obj_stepper>(0, 0)->tag = "a";
    instance_create<obj_spawner>(0, 0);
    instance_create<obj_stepper>(0, 0)->tag = "b";
    g.frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"step:a", "step:spawner", "step:b"}));
    // With the trace cleared, the second frame shows the new stepper joining at the end, as the
    // youngest instance.
    trace.clear();
    g.frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"step:a", "step:spawner", "step:b", "step:late"}));
}

TEST(FrameOrder, DestroyedInstanceStopsAtOnceAndHandlesAreNeverReused) {
    trace.clear();
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_order});
    auto* a = instance_create<obj_stepper>(0, 0);
    a->tag = "a";
    // The id is copied first, as the later checks use the number and not the pointer to a
    // destroyed instance.
    int id = a->id;
    instance_destroy(a);
    EXPECT_FALSE(instance_exists(id));
    EXPECT_EQ(instance_number<obj_stepper>(), 0);
    g.frames(1);
    EXPECT_TRUE(trace.empty());
    auto* b = instance_create<obj_stepper>(0, 0);
    EXPECT_GT(b->id, id);
    EXPECT_EQ(instance_get(id), nullptr);
}

TEST(FrameOrder, UserEventsAboveFifteenReachNoHandler) {
    struct obj_user : Instance {
        std::vector<int> got;
        void on_user(int n) override { got.push_back(n); }
    };
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_order});
    auto* u = instance_create<obj_user>(0, 0);
    // 0 and 15 are the ends of the accepted range; 16 and -1 lie just outside it and are dropped.
    for (int ev : {0, 15, 16, -1}) event_user(*u, ev);
    EXPECT_EQ(u->got, (std::vector<int>{0, 15}));
}

TEST(FrameOrder, AsyncAnswersReachEveryListenerBeforeBeginStep) {
    struct obj_listener : Instance {
        std::vector<std::string> got;
        void on_async(const nlohmann::json& m) override { got.push_back(m.value("id", "")); }
        void on_begin_step() override { got.push_back("begin"); }
    };
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_order});
    auto* a = instance_create<obj_listener>(0, 0);
    auto* b = instance_create<obj_listener>(0, 0);
    // Both messages wait in order until the next frame, where each listener gets the pair before
    // its own begin step.
    g.async({{"id", "remote_config"}});
    g.async({{"id", "assets_copy"}});
    g.frames(1);
    std::vector<std::string> want{"remote_config", "assets_copy", "begin"};
    EXPECT_EQ(a->got, want);
    EXPECT_EQ(b->got, want);
}

TEST(FrameOrder, AnAlarmSetByAnotherAlarmWaitsItsFullCount) {
    struct obj_chain : Instance {
        std::vector<std::string> got;
        void on_alarm(int n) override {
            got.push_back(std::to_string(n) + "@" + std::to_string(engine_frame_count()));
            // Alarm 3 is set while alarm 0 is being handled in frame f. It must not count down in
            // that same pass, although 3 comes after 0, so it fires in frame f + 1.
            if (n == 0) alarm[3] = 1;
        }
    };
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_order});
    auto* c = instance_create<obj_chain>(0, 0);
    c->alarm[0] = 1;
    long long f = engine_frame_count();
    g.frames(3);
    EXPECT_EQ(c->got, (std::vector<std::string>{"0@" + std::to_string(f), "3@" + std::to_string(f + 1)}));
}
