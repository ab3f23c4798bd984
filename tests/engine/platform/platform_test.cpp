/*
 * Covers the current platform and its event queue, the OS names, and the scripted and desktop
 * devices. platform() is usable even before platform_set, and events wait in one shared queue
 * until they are drained. Requests such as opening a link are recorded in the device's log and in
 * the debug lines, which is where the tests look for them.
 */
#include "engine/platform/desktop_platform.h"
#include "engine/platform/scripted_platform.h"
#include "platform_fixture.h"

TEST_F(PlatformTest, StandInUntilOneIsSetAndQueueDrainsInOrder) {
    EXPECT_EQ(platform().device().os(), OS::Android);
    ScriptedPlatform sp;
    platform_set(&sp);
    EXPECT_EQ(&platform(), &sp);
    platform_async_push({{"n", 1}});
    platform_async_push({{"n", 2}});
    auto got = take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["n"], 1);
    EXPECT_EQ(got[1]["n"], 2);
    EXPECT_TRUE(platform_async_queue().empty());
}

TEST(OsNames, ParseAndName) {
    OS os = OS::iOS;
    // Parsing ignores case here: "Windows" and "ios" are both accepted.
    EXPECT_TRUE(os_from_name("Windows", os));
    EXPECT_EQ(os, OS::Windows);
    EXPECT_TRUE(os_from_name("ios", os));
    EXPECT_EQ(os, OS::iOS);
    EXPECT_FALSE(os_from_name("amiga", os));
    // A failed parse leaves the output alone, so os still holds iOS from the call before.
    EXPECT_EQ(os, OS::iOS);
    EXPECT_STREQ(os_name(OS::Android), "android");
}

TEST_F(PlatformTest, ScriptedDeviceAnswersAsSetAndRecords) {
    ScriptedPlatform sp;
    ScriptedDevice &d = sp.device();
    d.set_os(OS::iOS);
    d.set_language("in");
    d.set_online(false);
    d.set_installed("com.example.sibling", true);
    d.set_display_scale(2);
    EXPECT_EQ(d.os(), OS::iOS);
    EXPECT_EQ(d.language(), "in");
    EXPECT_FALSE(d.online());
    EXPECT_TRUE(d.app_installed("com.example.sibling"));
    EXPECT_FALSE(d.app_installed("com.other"));
    EXPECT_EQ(d.display_scale(), 2);
    d.open_url("https://example.com/a");
    d.open_store("com.example.app");
    d.toast("Check your network connection");
    d.message("sprite load error: x.png");
    d.request_review();
    d.power_saving_off();
    EXPECT_EQ(d.log().urls, std::vector<std::string>{"https://example.com/a"});
    EXPECT_EQ(d.log().stores, std::vector<std::string>{"com.example.app"});
    EXPECT_EQ(d.log().toasts.size(), 1u);
    EXPECT_EQ(d.log().messages.size(), 1u);
    EXPECT_EQ(d.log().reviews, 1);
    EXPECT_TRUE(d.log().power_saving_off);
    EXPECT_EQ(debug_lines().back(), "device: message sprite load error: x.png");
    // None of the requests above queues an event; they show up only in the log and the debug
    // lines.
    EXPECT_TRUE(take().empty());
    d.send_assets_copy();
    auto got = take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["id"], "assets_copy");
}

TEST_F(PlatformTest, DesktopDeviceAnnouncesCopiedAssetsOnceOnThePhoneProfile) {
    for (OS os : {OS::Android, OS::iOS, OS::Windows}) {
        PlatformSettings s;
        s.os = os;
        DesktopPlatform dp(s);
        platform_set(&dp);
        platform_tick();
        // The second tick proves that the notice is sent once and not on each frame.
        platform_tick();
        auto got = take();
        if (os == OS::Android) {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0], (nlohmann::json{{"id", "assets_copy"}}));
        } else {
            EXPECT_TRUE(got.empty());
        }
    }
}

TEST_F(PlatformTest, DesktopDeviceNeverHandsALinkToAShell) {
    PlatformSettings s;
    DesktopPlatform dp(s);
    // This file would appear only if a shell ran the touch command inside one of the strings
    // below, so its absence is the proof.
    std::string marker = (root / "pwned").string();
    for (std::string url : {"https://example.com/$(touch " + marker + ")", "x; touch " + marker,
                            "`touch " + marker + "`", "file://" + marker})
        dp.device().open_url(url);
    dp.device().open_store("id; touch " + marker);
    EXPECT_FALSE(std::filesystem::exists(marker));
    // All four links are logged, whatever their form; the store request is not counted among them.
    EXPECT_EQ(dp.device().log().urls.size(), 4u);
    EXPECT_EQ(debug_lines().front(), "device: open url https://example.com/$(touch " + marker + ")");
}
