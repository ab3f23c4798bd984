/*
 * Drives the desktop remote config, ads, update prompt and in-house promo frame by frame and
 * checks the answers they queue. Requests return at once, and the answers come out of
 * platform_tick after a delay in frames taken from the settings. For remote config, ads and promo
 * a delay of n means n silent frames and the answer on the next: with 2, the third tick answers. A
 * test adjusts the settings before it builds the platform from them, then registers it with
 * platform_set before ticking.
 */
#include "engine/platform/desktop_platform.h"
#include "platform_fixture.h"

namespace {
// Flattens ad answers to type/action/sta so that a whole sequence compares at once; messages with
// another id are skipped. An interstitial shown with sta 1 becomes "inter/show/1".
std::vector<std::string> ad_answers(const std::vector<nlohmann::json>& all) {
    std::vector<std::string> out;
    for (const auto& m : all)
        if (m["id"] == "ads")
            out.push_back(m["type"].get<std::string>() + "/" + m["action"].get<std::string>() + "/" +
                          std::to_string(m["sta"].get<int>()));
    return out;
}
} // namespace

class DesktopServicesTest : public PlatformTest {
  protected:
    PlatformSettings s;
    void SetUp() override {
        PlatformTest::SetUp();
        // The Windows profile queues no assets_copy notice, which would upset the message counts
        // below.
        s.os = OS::Windows;
        s.remote_delay_frames = 3;
        s.ad_delay_frames = 2;
        s.update_delay_frames = 1;
    }
    // Ticks exactly n times whether or not anything is pending, so it can prove silence as well as
    // collect answers.
    std::vector<nlohmann::json> frames(int n) {
        std::vector<nlohmann::json> all;
        for (int i = 0; i < n; ++i) {
            platform_tick();
            for (auto& m : take())
                all.push_back(m);
        }
        return all;
    }
};

TEST_F(DesktopServicesTest, RemoteConfigAnswersAfterItsDelay) {
    s.remote_values = {{"promo_Z2", 0}};
    DesktopPlatform dp(s);
    platform_set(&dp);
    // The string pairs a key with its default. The default 1 holds until the fetch answers, then
    // the 0 from the settings replaces it.
    dp.remote().init("promo_Z2;1", 0);
    EXPECT_EQ(dp.remote().value("promo_Z2"), 1);
    EXPECT_TRUE(frames(3).empty());
    auto got = frames(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (nlohmann::json{{"id", "remote_config"}, {"fetch", 1}}));
    EXPECT_EQ(dp.remote().value("promo_Z2"), 0);
    EXPECT_TRUE(frames(10).empty());

    // Offline, the fetch fails and the defaults stay.
    PlatformSettings off = s;
    off.online = false;
    DesktopPlatform dp2(off);
    platform_set(&dp2);
    dp2.remote().init("promo_Z2;1", 0);
    got = frames(5);
    ASSERT_EQ(got.size(), 1u);
    // A failed fetch is still answered, with fetch 0, so the game is not left waiting.
    EXPECT_EQ(got[0]["fetch"], 0);
    EXPECT_EQ(dp2.remote().value("promo_Z2"), 1);
}

TEST_F(DesktopServicesTest, AdsFillFromSettingsAfterAFewFrames) {
    s.ad_age_gate = true;
    s.ad_banner_w = 728;
    DesktopPlatform dp(s);
    platform_set(&dp);
    DesktopAds& ads = dp.ads();
    ads.init(s.ad_key_other, 1);
    EXPECT_EQ(ads.banner_width(), 728);
    ads.banner_add();
    ads.inter_load();
    EXPECT_TRUE(frames(2).empty());
    // All four answers fall on the third tick in the order of the requests: the two that follow
    // from init, then the banner, then the interstitial.
    EXPECT_EQ(ad_answers(frames(1)), (std::vector<std::string>{"cmp/age_gate/1", "cmp/consent_get/1",
                                                               "banner/load/1", "inter/load/1"}));
    EXPECT_TRUE(ads.banner_exists());
    // A loaded banner exists but is not on display yet; loading and showing are separate steps.
    EXPECT_FALSE(ads.banner_on_display());
    EXPECT_EQ(ads.consent_state(), "obtained");

    ads.inter_show("");
    EXPECT_EQ(ad_answers(frames(6)), (std::vector<std::string>{"inter/show/1", "inter/close/1"}));
    // Showing uses up the loaded interstitial. Without another inter_load the next show answers
    // sta 0.
    EXPECT_FALSE(ads.inter_loaded());
    ads.inter_show(""); // nothing loaded
    EXPECT_EQ(ad_answers(frames(3)), (std::vector<std::string>{"inter/show/0"}));
}

TEST_F(DesktopServicesTest, AdsWithoutFillAnswerFailure) {
    s.ad_banner_fill = false;
    s.ad_inter_fill = false;
    DesktopPlatform dp(s);
    platform_set(&dp);
    dp.ads().banner_add();
    dp.ads().inter_load();
    // A missing fill is answered with sta 0 after the same delay. There are no cmp answers because
    // init was not called.
    EXPECT_EQ(ad_answers(frames(3)), (std::vector<std::string>{"banner/load/0", "inter/load/0"}));
    EXPECT_FALSE(dp.ads().banner_exists());
    EXPECT_FALSE(dp.ads().inter_loaded());
}

TEST_F(DesktopServicesTest, UpdatePromptAnswers) {
    DesktopPlatform dp(s);
    platform_set(&dp);
    dp.update().show_flexible();
    dp.update().show_flexible(); // already on screen
    auto got = frames(5);
    // The second call made while the prompt was open adds no answer of its own.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (nlohmann::json{{"id", "Update"}, {"event", "Flexible_close"}}));
    dp.update().show_immediate();
    got = frames(5);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["event"], "Immediate_close");

    s.update_answer = "";
    DesktopPlatform quiet(s);
    platform_set(&quiet);
    quiet.update().show_flexible();
    EXPECT_TRUE(frames(5).empty());
}

TEST_F(DesktopServicesTest, InHousePromoFromTheSettingsFileAnswersItsInitWithItsOwnId) {
    // None by default: the service still answers, with nothing to show.
    DesktopPlatform none(s);
    platform_set(&none);
    none.promo().init();
    // The promo delay is left at its default here, and 31 frames are enough for a delay of up to
    // 30.
    auto got = frames(31);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (nlohmann::json{{"id", "ipromo"}, {"event", "init"}}));
    EXPECT_FALSE(none.promo().validate());
    EXPECT_EQ(none.promo().current(), "empty_promo");

    PlatformSettings set = s;
    // The last argument is the base folder for relative paths: the image p.png becomes
    // /base/p.png, while the link is kept as given.
    ASSERT_TRUE(platform_settings_apply(set,
                                        {{"promo",
                                          {{"name", "spring"},
                                           {"life", 4},
                                           {"pause", 8},
                                           {"link", "https://promo.example/s"},
                                           {"image", "p.png"},
                                           {"ad", true}}},
                                         {"promo_delay_frames", 2}},
                                        "/base"));
    DesktopPlatform dp(set);
    platform_set(&dp);
    dp.promo().init();
    EXPECT_TRUE(frames(2).empty());
    EXPECT_EQ(frames(1).size(), 1u);
    EXPECT_TRUE(dp.promo().validate());
    EXPECT_EQ(dp.promo().current(), "spring");
    EXPECT_DOUBLE_EQ(dp.promo().life(), 4);
    EXPECT_DOUBLE_EQ(dp.promo().pause(), 8);
    EXPECT_EQ(dp.promo().link(), "https://promo.example/s");
    EXPECT_EQ(dp.promo().image(), "/base/p.png");
    EXPECT_TRUE(dp.promo().is_ad());

    // A promo of the wrong shape is refused and leaves none.
    PlatformSettings bad = s;
    // One member of the wrong type refuses the whole promo, so the name stays at its default. A
    // promo that is not an object is refused as well.
    EXPECT_FALSE(platform_settings_apply(bad, {{"promo", {{"life", "long"}}}}));
    EXPECT_EQ(bad.promo.name, "empty_promo");
    EXPECT_FALSE(platform_settings_apply(bad, {{"promo", 3}}));
}
