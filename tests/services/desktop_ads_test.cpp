/*
 * Runs the game on the desktop platform's own ad service instead of scripted answers, and judges
 * the ads by the pixels the player would see. Timers of the ad controller are set to 1 to start a
 * load on the next frame, and enough frames follow for the service's delay. The banner is then
 * placed, moved and hidden, while the interstitial is shown and ended both by a tap and by
 * waiting.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/gfx/gfx.h"
#include "engine/platform/desktop_platform.h"
#include "services/mediation_child.h"
#include "services/service_settings.h"
#include "tests/services/services_fixture.h"
#include "tests/support/shots.h"

namespace {
// Stands in for whoever asked for the interstitial: user event 1 is the call back. It draws
// nothing, so it cannot disturb the pixels being checked.
struct obj_test_caller : Instance {
    int resumed = 0;
    void on_user(int n) override {
        if (n == 1) ++resumed;
    }
    void on_draw() override {}
};

// The game on the desktop ad service, in a phone-sized window.
struct DesktopAdsGame {
    // The order of these members matters. The platform is built from the settings, and the game's
    // set-up installs the platform; on destruction the game goes first, while the platform it uses
    // still exists.
    PlatformSettings settings;
    std::unique_ptr<DesktopPlatform> desktop;
    TestGame g;
    DesktopAdsGame(int w, int h)
        : settings(phone_settings()), desktop(std::make_unique<DesktopPlatform>(settings)),
          g({.os = "android", .window_w = w, .window_h = h},
            [this](const std::filesystem::path&) { platform_set(desktop.get()); }) {}
    ~DesktopAdsGame() { service_settings() = ServiceSettings{}; }
    // Also sets the global ad key, and runs before the platform and the game are built; the
    // destructor puts the settings back for the next test.
    static PlatformSettings phone_settings() {
        PlatformSettings s;
        s.ad_banner_w = 840;
        s.ad_banner_h = 131;
        s.ad_delay_frames = 20;
        s.update_answer = "";
        service_settings().ad_key_other = "1a2b3c4d5";
        return s;
    }
    mediation_child* m() { return mediation_get(); }
    bool boot() { return g.run_until_room(room_id("rm_menu"), 1200); }
    void banner_loaded() {
        m()->alarm[1] = 1;
        // Forty frames cover the frame that fires the timer and the 20-frame load delay.
        g.frames(40);
    }
};

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Pixel& p) { return o << p.r << "," << p.g << "," << p.b; }

// What the player sees after the next frame.
struct Shot {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // Rows run from the top, four bytes to a pixel: (100, 100) in a picture 2400 wide starts at
    // byte 960400. The point must lie inside the picture, and alpha is left out.
    Pixel at(int x, int y) const {
        size_t i = (size_t(y) * w + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};
// Steps one frame first, so a change just made is in the picture; each shot therefore moves the
// game's time on.
Shot shoot(TestGame& g) {
    g.frames(1);
    Shot s;
    gfx_read_presented(s.rgba, s.w, s.h);
    return s;
}
} // namespace

// The banner is 840 × 131, so at the top left it ends before x 840 and y 131, and points just past
// those edges hit the frame. At the bottom centre of 2400 × 1080 it spans x 780 to 1620 from y 949
// down, which holds the point (1000, 1050).
TEST(DesktopAds, BannerIsAFramedPanelInItsCorner) {
    DesktopAdsGame t(2400, 1080);
    ASSERT_TRUE(t.boot());
    ASSERT_NE(t.m(), nullptr);
    EXPECT_EQ(t.desktop->ads().app_key(), "1a2b3c4d5");
    t.banner_loaded();
    ASSERT_TRUE(t.desktop->ads().banner_exists());
    const Pixel banner{60, 64, 72}, frame{233, 255, 166};
    // The menu has no banner of its own; show it in the top-left corner as a game may.
    t.m()->set_banner_position(room_id("rm_fishing"));
    ASSERT_TRUE(t.desktop->ads().banner_on_display());
    Shot s = shoot(t.g);
    ASSERT_EQ(s.w, 2400);
    EXPECT_EQ(s.at(100, 100), banner);
    EXPECT_EQ(s.at(842, 20), frame); // the frame reaches beyond the banner's right edge
    EXPECT_EQ(s.at(100, 133), frame);
    EXPECT_NE(s.at(1200, 540), banner);
    EXPECT_NE(s.at(100, 160), frame);
    // The kept picture shows what the player saw.
    const KeptShot kept = keep_shot(t.g, "services_rm_menu_banner.png");
    ASSERT_TRUE(kept.ok());
    const ShotPixel corner = kept.at(100, 100);
    EXPECT_EQ((Pixel{corner.r, corner.g, corner.b}), banner);
    EXPECT_NE(kept.at(1200, 540), kept.at(100, 100));
    // Bottom-centre in the coloring gallery.
    t.m()->set_banner_position(room_id("rm_g15_gallery"));
    s = shoot(t.g);
    EXPECT_EQ(s.at(1000, 1080 - 30), banner);
    EXPECT_NE(s.at(100, 100), banner);
    // Hidden: nothing drawn.
    event_user(*t.m(), 0);
    s = shoot(t.g);
    EXPECT_NE(s.at(1000, 1080 - 30), banner);
}

TEST(DesktopAds, InterstitialCardClosesByItselfOrOnATap) {
    const Pixel card{24, 28, 40};
    for (bool tap : {false, true}) {
        DesktopAdsGame t(1280, 720);
        ASSERT_TRUE(t.boot());
        t.m()->alarm[5] = 1;
        t.g.frames(30);
        ASSERT_TRUE(t.m()->int_load);
        auto* c = instance_create<obj_test_caller>(0, 0);
        // The object and event to call back have to be set before event 10, which asks for the
        // interstitial.
        t.m()->cb_obj = c->id;
        t.m()->cb_ev = 1;
        event_user(*t.m(), 10);
        t.g.frames(5);
        ASSERT_TRUE(t.m()->inter_shown);
        EXPECT_EQ(shoot(t.g).at(10, 10), card);
        if (tap) {
            t.g.touch(0, 512, 287);
            t.g.frames(2);
        } else {
            t.g.frames(50);
        }
        EXPECT_FALSE(t.m()->inter_shown) << (tap ? "tap" : "timeout");
        EXPECT_EQ(c->resumed, 1);
        // Long enough for the card's own timeout to pass after a tap, so a second call back would
        // show.
        t.g.frames(60);
        EXPECT_EQ(c->resumed, 1) << "called back once";
        EXPECT_NE(shoot(t.g).at(10, 10), card);
    }
}
