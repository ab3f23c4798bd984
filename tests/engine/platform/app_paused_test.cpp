/*
 * Checks that pause reports on the scripted device become a state plus queued notices, and that
 * its sleeps are recorded instead of waited out.
 */
#include "engine/platform/scripted_platform.h"
#include "platform_fixture.h"

TEST_F(PlatformTest, APauseIsAStateAndOneNoticePerChange) {
    ScriptedPlatform sp;
    ScriptedDevice& d = sp.device();
    EXPECT_FALSE(d.app_paused());
    d.report_paused(true);
    d.report_paused(true); // the same state again is no news
    EXPECT_TRUE(d.app_paused());
    d.report_paused(false);
    EXPECT_FALSE(d.app_paused());
    // The queue is read in place, not drained. Three reports leave two entries because the second
    // true changed nothing.
    auto& q = platform_async_queue();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0], (nlohmann::json{{"event_type", "app_paused"}, {"paused", true}}));
    EXPECT_EQ(q[1], (nlohmann::json{{"event_type", "app_paused"}, {"paused", false}}));
}

TEST_F(PlatformTest, TheScriptedDeviceCountsSleepsInsteadOfWaiting) {
    ScriptedPlatform sp;
    sp.device().sleep_ms(300);
    sp.device().sleep_ms(300);
    EXPECT_EQ(sp.device().sleeps(), (std::vector<int>{300, 300}));
}
