/*
 * Drives the rating flow through a booted game and scripted platform services, then checks the
 * device log, the analytics and the saved settings. The service settings are process-wide, so the
 * tests that fill them also put the defaults back. Hooks that open or close dialogs are replaced
 * by recorders while a guard keeps the registered ones. Two further tests cover reading the
 * settings from a JSON file and the age listener's answer to messages from the ad service.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "engine/io/ini_file.h"
#include "engine/io/saved_map.h"
#include "services/obj_age_input_controller.h"
#include "services/obj_rate_it.h"
#include "services/scr_rate.h"
#include "services/service_settings.h"
#include "services/ui_hooks.h"
#include "tests/services/services_fixture.h"

namespace {
// Starts from the defaults, so that nothing but these two fields is set, and restores the defaults
// when it goes out of scope.
struct StoreSettings {
    StoreSettings() {
        auto& s = service_settings();
        s = ServiceSettings{};
        s.store_page_ios = "https://store.example/rate-page-7731";
        s.app_package_id = "example.kids.vehicles7731";
    }
    ~StoreSettings() { service_settings() = ServiceSettings{}; }
};
} // namespace

TEST(RateUs, ScrRateOpensTheStorePageAndSavesRate) {
    struct Case {
        const char* os;
        bool url;
    } cases[] = {{"android", false}, {"ios", true}, {"windows", false}};
    for (auto c : cases) {
        // Declared before the game and so destroyed after it: the settings stay filled through the
        // game's teardown.
        StoreSettings st;
        UiHooksGuard hooks;
        int closed = 0;
        service_ui().dialogs_close = [&] { ++closed; };
        TestGame g({.os = c.os});
        ASSERT_TRUE(boot_to_menu(g));
        EXPECT_TRUE(scr_rate());
        EXPECT_EQ(closed, 1);
        auto& log = g.platform().device().log();
        if (c.url)
            EXPECT_EQ(log.urls, std::vector<std::string>{"https://store.example/rate-page-7731"});
        else
            EXPECT_EQ(log.stores, std::vector<std::string>{"example.kids.vehicles7731"});
        // Loaded by file name and not read from global.setting, so the rate must have been written
        // out.
        auto saved = SavedMap::load("setting.json");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->get_number("rate"), 1) << c.os;
        // Both store values contain 7731, so one search finds either of them in a debug line.
        for (auto& l : g.debug())
            EXPECT_EQ(l.find("7731"), std::string::npos) << l;
    }
}

TEST(RateUs, WithoutAStorePageNothingIsClaimed) {
    service_settings() = ServiceSettings{};
    TestGame g({.os = "android"});
    ASSERT_TRUE(boot_to_menu(g));
    EXPECT_FALSE(scr_rate());
    EXPECT_TRUE(g.platform().device().log().stores.empty());
    EXPECT_EQ(global.setting.get_number("rate"), 0);
    EXPECT_TRUE(g.debug_has("rate: no app package id set"));
}

TEST(RateUs, RateButtonOnlineAndOffline) {
    StoreSettings st;
    UiHooksGuard hooks;
    std::vector<std::string> opened;
    service_ui().dialog_open = [&](const std::string& n) { opened.push_back(n); };
    TestGame g({.os = "android"});
    ASSERT_TRUE(boot_to_menu(g));
    auto* b = instance_create<obj_rate_it>(512, 300);
    // The same button is pressed offline and then online: the refusal opens the dialog, leaves the
    // rate at 0 and must not block the later press.
    g.platform().device().set_online(false);
    event_user(*b, 15);
    EXPECT_EQ(opened, std::vector<std::string>{"no_inet"});
    EXPECT_EQ(global.setting.get_number("rate"), 0);
    g.platform().device().set_online(true);
    event_user(*b, 15);
    EXPECT_EQ(global.setting.get_number("rate"), 1);
    EXPECT_EQ(g.platform().analytics().count("parent_corner", {{"action", "btn_rate_us"}}), 1);
}

TEST(RateUs, SettingsFileFeedsTheServicesAndRefusesWrongKinds) {
    auto path = std::filesystem::temp_directory_path() /
                ("services_settings_test_" + std::to_string(::getpid()) + ".json");
    // The package id is a number where a string belongs: loading reports failure and leaves that
    // field empty, yet the two well-formed fields are taken. The temporary stream closes at the
    // end of the statement, so the file is complete before it is read.
    std::ofstream(path)
        << R"({"ad_key_other":"abcdef012","app_package_id":7,"store_page_ios":"https://x.example/p"})";
    service_settings() = ServiceSettings{};
    EXPECT_FALSE(service_settings_load(path.string()));
    EXPECT_EQ(service_settings().ad_key_other, "abcdef012");
    EXPECT_EQ(service_settings().store_page_ios, "https://x.example/p");
    EXPECT_TRUE(service_settings().app_package_id.empty());
    // An absent file counts as success, unlike a value of the wrong kind.
    EXPECT_TRUE(service_settings_load((path.string() + ".missing")));
    std::filesystem::remove(path);
    EXPECT_TRUE(ad_key_valid("abcdef012"));
    EXPECT_FALSE(ad_key_valid("abcdef01"));
    EXPECT_FALSE(ad_key_valid("abcdefg12"));
    service_settings() = ServiceSettings{};
}

TEST(AgeListener, AgeGateRequestAndConsentReportedOncePerInstallation) {
    TestGame g({.os = "android"});
    ASSERT_TRUE(boot_to_menu(g));
    ASSERT_TRUE(instance_exists<obj_age_input_controller>());
    EXPECT_EQ(global.show_age_window, 0);
    g.platform().ads().send_age_gate();
    g.frames(1);
    EXPECT_EQ(global.show_age_window, 1);
    // A second request must not turn a 2 back into 1.
    global.show_age_window = 2;
    g.platform().ads().send_age_gate();
    g.frames(1);
    EXPECT_EQ(global.show_age_window, 2);
    g.platform().ads().set_consent("granted");
    g.platform().ads().send_consent_get();
    g.platform().ads().send_consent_get();
    g.frames(2);
    EXPECT_EQ(g.platform().analytics().count("ads_counter", {{"consent", "granted"}}), 1);
    // The default passed is 0, so a 1 must come from the stored file.
    ini_open("consent_info");
    EXPECT_EQ(ini_read_real("consent", "init", 0), 1);
    ini_close();
}
