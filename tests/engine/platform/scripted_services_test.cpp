/*
 * Exercises the scripted packs, remote config, ads and update prompt, where the test itself plays
 * the outside world. Requests change state or are recorded, and answers enter the queue when the
 * test calls methods such as complete, answer or send. A pack cancel is different: it queues its
 * own answer if a download is running. No ticks and no platform_set are needed, because the
 * services are called directly.
 */
#include "engine/platform/scripted_platform.h"
#include "platform_fixture.h"

TEST_F(PlatformTest, ScriptedPacksAnswerInTheOrderTheTestDrives) {
    ScriptedPlatform sp;
    ScriptedPacks &p = sp.packs();
    p.set_offered({"fr", "games", "de"});
    p.set_ready("de", true);
    EXPECT_EQ(p.check("de"), R"({"r":"ready"})");
    EXPECT_EQ(p.check("fr"), R"({"r":"not_ready"})");
    // Names come in the order given to set_offered, not sorted, and de is listed although it is
    // ready.
    EXPECT_EQ(p.list("./"), "fr");
    EXPECT_EQ(p.list(), "games");
    EXPECT_EQ(p.list(), "de");
    EXPECT_EQ(p.list(), "");

    EXPECT_EQ(p.download("fr"), R"({"r":"start"})");
    // The running download of fr blocks de, even though de is already ready.
    EXPECT_EQ(p.download("de"), R"({"r":"busy"})");
    p.progress("fr", 10, 100);
    p.progress("fr", 100, 100);
    p.complete("fr");
    auto got = take();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], (nlohmann::json{{"id", "remote_assets"},
                                      {"status", "download"},
                                      {"name", "fr"},
                                      {"total_size", 100},
                                      {"downloaded_size", 10}}));
    EXPECT_EQ(got[1]["downloaded_size"], 100);
    EXPECT_EQ(got[2], (nlohmann::json{{"id", "remote_assets"}, {"status", "complete"}, {"name", "fr"}}));
    EXPECT_EQ(p.check("fr"), R"({"r":"ready"})");
    EXPECT_EQ(p.running(), "");

    // After refuse, a download answers not_found and does not count as running, so the next one
    // can start once accept has lifted the refusal.
    p.refuse("de");
    EXPECT_EQ(p.download("de"), R"({"r":"not_found"})");
    p.accept("de");
    EXPECT_EQ(p.download("de"), R"({"r":"start"})");
    p.cancel();
    p.cancel(); // nothing running any more: no second answer
    p.download("de");
    p.fail("de");
    got = take();
    // The refused download queued nothing, so only the first cancel and the failure are left.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["status"], "cancel");
    EXPECT_EQ(got[1]["status"], "error");
    // Each download call is recorded whatever its reply: fr started, then de was busy, not found,
    // started and started again.
    EXPECT_EQ(p.requests(), (std::vector<std::string>{"fr", "de", "de", "de", "de"}));
    // Cancel calls are counted even when nothing runs, hence 2 calls but one answer.
    EXPECT_EQ(p.cancels(), 2);
}

TEST_F(PlatformTest, ScriptedRemoteConfigFetchesWhenTheTestSays) {
    ScriptedPlatform sp;
    ScriptedRemoteConfig &rc = sp.remote();
    // The string alternates keys and defaults: promo_Z2 becomes the number 1, while mode stays
    // text. The init itself counts as the first fetch.
    rc.init("promo_Z2;1;mode;fast", 0);
    EXPECT_EQ(rc.fetches(), 1);
    EXPECT_EQ(rc.value("promo_Z2"), 1);
    EXPECT_EQ(rc.value("mode"), "fast");
    EXPECT_TRUE(rc.value("absent").is_null());
    rc.set_value("promo_Z2", 2);
    EXPECT_EQ(rc.value("promo_Z2"), 1); // staged values wait for a successful fetch
    // A failed fetch keeps the staged 2 waiting, and the successful one below applies it without
    // another set_value.
    rc.answer(false);
    EXPECT_EQ(rc.value("promo_Z2"), 1);
    rc.answer(true);
    EXPECT_EQ(rc.value("promo_Z2"), 2);
    auto got = take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (nlohmann::json{{"id", "remote_config"}, {"fetch", 0}}));
    EXPECT_EQ(got[1], (nlohmann::json{{"id", "remote_config"}, {"fetch", 1}}));
}

TEST_F(PlatformTest, ScriptedAdsAnswerOnlyWhenToldAndTrackTheBanner) {
    ScriptedPlatform sp;
    ScriptedAds &ads = sp.ads();
    ads.init("123456789", 1);
    ads.set_banner_size(640, 100);
    EXPECT_EQ(ads.banner_width(), 640);
    ads.banner_add();
    EXPECT_FALSE(ads.banner_exists());
    ads.answer_banner_load(true);
    EXPECT_TRUE(ads.banner_exists());
    EXPECT_FALSE(ads.banner_on_display()); // hidden until shown
    ads.banner_set_position(3, 4);
    ads.banner_set_visible(true);
    EXPECT_TRUE(ads.banner_on_display());
    EXPECT_EQ(ads.banner_h_code(), 3);
    ads.banner_remove();
    EXPECT_FALSE(ads.banner_on_display());

    ads.inter_load();
    ads.answer_inter_load(true);
    EXPECT_TRUE(ads.inter_loaded());
    // Showing queues nothing by itself. The test sends the close, and that is what drops the
    // loaded ad.
    ads.inter_show("");
    ads.answer_inter_closed();
    EXPECT_FALSE(ads.inter_loaded());
    // A failed show can be sent with nothing loaded; it arrives as inter/show/0.
    ads.answer_inter_show_failed();
    ads.send_age_gate();
    ads.send_consent_get();
    ads.set_age(35);
    EXPECT_EQ(ads.age(), 35);

    std::vector<std::string> seen;
    for (auto &m : take()) {
        EXPECT_EQ(m["id"], "ads");
        seen.push_back(m["type"].get<std::string>() + "/" + m["action"].get<std::string>() + "/" +
                       std::to_string(m["sta"].get<int>()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"banner/load/1", "inter/load/1", "inter/close/1",
                                              "inter/show/0", "cmp/age_gate/1", "cmp/consent_get/1"}));
    // Only these four requests are recorded; positioning, showing or removing the banner and
    // setting the age leave no entry.
    EXPECT_EQ(ads.calls(), (std::vector<std::string>{"init", "banner_add", "inter_load", "inter_show"}));
}

TEST_F(PlatformTest, ScriptedUpdatePromptRecordsAndSends) {
    ScriptedPlatform sp;
    sp.update().show_flexible();
    sp.update().show_flexible();
    sp.update().show_immediate();
    // Repeated calls are all counted, unlike the desktop prompt, which ignores a second call while
    // one is open.
    EXPECT_EQ(sp.update().flexible_shown(), 2);
    EXPECT_EQ(sp.update().immediate_shown(), 1);
    EXPECT_TRUE(take().empty());
    // The event name is passed on as given, and no prompt has to be open for it.
    sp.update().send("Flexible_close");
    sp.update().send("Last_ver");
    auto got = take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (nlohmann::json{{"id", "Update"}, {"event", "Flexible_close"}}));
    EXPECT_EQ(got[1]["event"], "Last_ver");
}
