// The sibling app's promotion: the window before the first menu, the locked tiles' offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/input/input.h"
#include "engine/runtime/world.h"
#include "engine/video/ffmpeg_load.h"
#include "engine/video/video.h"
#include "services/promo_rules.h"
#include "shell/menu_tiles.h"
#include "shell/obj_menu_game_button.h"
#include "shell/promo/obj_offerwall_window.h"
#include "shell/promo/obj_z2_promo_window.h"
#include "tests/services/services_fixture.h"
#include "tests/support/screen_shot.h"
#include "tests/support/sibling_app.h"

namespace {
// Start-up to the first menu entry, the promotion left as it comes.
bool boot_to_first_menu(TestGame& g) {
    g.platform().device().send_assets_copy();
    return g.run_until_room(room_id("rm_menu"), 1200);
}

struct Promo {
    TestGame g{{.os = "android"}, later_launch_run(3)};
    Promo() {
        auto& s = service_settings();
        s.sibling_package_id = "test.sibling.app";
        s.sibling_store_link = "https://store.example/sibling?utm_source=bundle&utm_campaign=promo_z2";
    }
    obj_z2_promo_window* window() { return instance_find<obj_z2_promo_window>(); }
    obj_z2_promo_new_version_btn* new_version() { return instance_find<obj_z2_promo_new_version_btn>(); }
    int tiles() { return instance_number<obj_menu_game_button>(); }
    int locked() {
        int n = 0;
        with<obj_menu_game_button>([&](obj_menu_game_button& b) { n += b.is_offerwall_locked; });
        return n;
    }
    int events(const char* name) { return g.platform().analytics().count(name); }
    void install() { g.platform().device().set_installed(service_settings().sibling_package_id, true); }
    void tap_tile(const char* key) {
        for (const MenuTile& t : menu_tiles)
            if (std::string(t.key) == key) g.touch(0, t.x, t.y);
        g.frames(12);
    }
};
} // namespace

TEST(Promo, TheFirstMenuEntryShowsTheWindowAndPlayBuildsTheMenu) {
    Promo p;
    ASSERT_TRUE(boot_to_first_menu(p.g));
    p.g.frames(1); // the first frame drawn
    ASSERT_NE(p.window(), nullptr);
    EXPECT_EQ(p.tiles(), 0);
    ASSERT_NE(p.new_version(), nullptr);
    EXPECT_EQ(promo_countdown_text(p.new_version()->timer_span_seconds), "10:00");
    p.g.frames(60);
    EXPECT_EQ(promo_countdown_text(p.new_version()->timer_span_seconds), "09:59");
    p.g.frames(30);
    Shot shot = screen_shot(p.g, "promo_window.png");
    ASSERT_GT(shot.w, 0);
    EXPECT_EQ(shot.at(512 + 400, 287 - 220), 0xCFE8FF); // the window
    // The clip plays in the new-version button's box.
    const int v = p.new_version()->video;
    ASSERT_EQ(video_status(v), VideoStatus::frame_ready);
    const int clip = shot.at(512 - 224 - 100, 287 + 90); // the clip's dark blue
    EXPECT_NEAR(clip >> 16, 0x1E, 6);
    EXPECT_NEAR((clip >> 8) & 255, 0x3C, 6);
    EXPECT_NEAR(clip & 255, 0x6E, 6);

    // A tap beside the window does nothing; the pulse moves the button's scale.
    p.g.touch(0, 30, 560);
    p.g.frames(5);
    EXPECT_NE(p.window(), nullptr);
    EXPECT_NE(p.new_version()->scl, 1);

    // The new-version button opens the sibling's store page.
    p.g.touch(0, 512 - 224, 287);
    p.g.frames(12);
    EXPECT_EQ(p.events("tap_promoZ2"), 1);
    ASSERT_FALSE(p.g.platform().device().log().urls.empty());
    EXPECT_EQ(p.g.platform().device().log().urls.back(), service_settings().sibling_store_link);

    // The countdown stops at 00:00.
    p.new_version()->timer_span_seconds = 0.5;
    p.g.frames(60);
    EXPECT_EQ(p.new_version()->timer_span_seconds, 0);
    EXPECT_EQ(promo_countdown_text(p.new_version()->timer_span_seconds), "00:00");

    const int videos = video_count();
    ASSERT_TRUE(tap_promo_play(p.g));
    EXPECT_EQ(p.events("tap_play"), 1);
    EXPECT_EQ(video_count(), videos - 1); // the clip is closed with the button
    p.g.frames(2);
    EXPECT_EQ(p.tiles(), 11);
    EXPECT_EQ(p.locked(), 3);

    // The next entry of the run has no window.
    room_goto(room_id("rm_menu"));
    p.g.frames(3);
    EXPECT_EQ(p.window(), nullptr);
    EXPECT_EQ(p.tiles(), 11);
}

TEST(Promo, WithoutTheDecoderLibrariesTheIconStandsForTheClipAndNothingDeadEnds) {
    struct AbsentDecoder {
        AbsentDecoder() {
            FfmpegNames n = ffmpeg_default_names();
            n.avformat = "libavformat.so.0-absent";
            ffmpeg_set_names(n);
        }
        ~AbsentDecoder() { ffmpeg_set_names(ffmpeg_default_names()); }
    } absent;
    Promo p;
    ASSERT_TRUE(boot_to_first_menu(p.g));
    p.g.frames(30);
    ASSERT_NE(p.window(), nullptr);
    ASSERT_NE(p.new_version(), nullptr);
    EXPECT_EQ(video_status(p.new_version()->video), VideoStatus::failed);
    EXPECT_TRUE(p.g.debug_has("video: cannot load libavformat.so.0-absent"));
    Shot shot = screen_shot(p.g, "promo_window_no_decoder.png");
    ASSERT_GT(shot.w, 0);
    const int icon = shot.at(512 - 224 - 100, 287 + 90); // the icon's green where the clip would play
    EXPECT_NEAR(icon >> 16, 0x3F, 6);
    EXPECT_NEAR((icon >> 8) & 255, 0xA3, 6);
    EXPECT_NEAR(icon & 255, 0x4D, 6);

    ASSERT_TRUE(tap_promo_play(p.g));
    p.g.frames(2);
    EXPECT_EQ(p.tiles(), 11);
    EXPECT_EQ(p.locked(), 3);
    // The offer opens over its icon and closes as ever.
    p.tap_tile("drone");
    ASSERT_TRUE(instance_exists<obj_offerwall_window>());
    EXPECT_EQ(video_status(instance_find<obj_offerwall_window>()->video), VideoStatus::failed);
    p.g.touch(0, 20, 560);
    p.g.frames(2);
    EXPECT_FALSE(instance_exists<obj_offerwall_window>());
    EXPECT_EQ(p.g.current_room_name(), "rm_menu");
}

TEST(Promo, NoWindowAndNoLocksWhileTheSiblingIsInstalledOrTheSwitchIsOff) {
    for (int c = 0; c < 2; ++c) {
        Promo p;
        if (c == 0) p.install();
        ASSERT_TRUE(boot_to_first_menu(p.g));
        if (c == 1) {
            // The remote switch answered 2 before the menu.
            global.promo_Z2 = 2;
            global.menu_first_enter = true;
            room_goto(room_id("rm_menu"));
        }
        p.g.frames(3);
        EXPECT_EQ(p.window(), nullptr) << c;
        EXPECT_EQ(p.tiles(), 11) << c;
        EXPECT_EQ(p.locked(), 0) << c;
    }
}

TEST(Promo, InstallingTheSiblingClosesTheWindowAndTheOffer) {
    Promo p;
    ASSERT_TRUE(boot_to_first_menu(p.g));
    p.g.frames(2);
    ASSERT_NE(p.window(), nullptr);
    p.install();
    EXPECT_TRUE(p.g.run_until([&] { return p.window() == nullptr; }, 60));
    p.g.frames(1);
    EXPECT_EQ(p.tiles(), 11);
    EXPECT_EQ(p.locked(), 0);

    // The offer: a locked tile opens it, a tap beside it closes it.
    Promo q;
    ASSERT_TRUE(boot_to_first_menu(q.g));
    q.g.frames(2);
    ASSERT_TRUE(tap_promo_play(q.g));
    q.g.frames(2);
    q.tap_tile("drone");
    EXPECT_EQ(q.events("tap_get"), 1);
    ASSERT_TRUE(instance_exists<obj_offerwall_window>());
    Shot shot = screen_shot(q.g, "promo_offerwall.png");
    ASSERT_GT(shot.w, 0);
    EXPECT_EQ(shot.at(512 - 280, 287 + 200), 0xFFF4D6); // the offer's window
    EXPECT_LT(shot.at(20, 20) & 0xFF, 0x80);            // the menu dimmed behind it
    q.g.touch(0, 20, 560);
    q.g.frames(2);
    EXPECT_FALSE(instance_exists<obj_offerwall_window>());
    EXPECT_EQ(q.events("tap_close"), 1);

    // Install keeps it open; the back key closes it.
    q.tap_tile("fishing");
    auto* install = instance_find<obj_offerwall_install>();
    ASSERT_NE(install, nullptr);
    q.g.touch(0, install->x, install->y);
    q.g.frames(12);
    EXPECT_EQ(q.events("tap_install"), 1);
    EXPECT_TRUE(instance_exists<obj_offerwall_window>());
    EXPECT_EQ(q.g.platform().device().log().urls.back(), service_settings().sibling_store_link);
    q.g.key(vk_backspace);
    EXPECT_FALSE(instance_exists<obj_offerwall_window>());
    EXPECT_EQ(q.events("tap_close"), 2);
    EXPECT_EQ(q.g.current_room_name(), "rm_menu");

    // Installed while the offer is open: the menu closes it (no "tap_close") and unlocks.
    q.tap_tile("train_fix");
    ASSERT_TRUE(instance_exists<obj_offerwall_window>());
    const int videos = video_count();
    q.install();
    EXPECT_TRUE(q.g.run_until([] { return !instance_exists<obj_offerwall_window>(); }, 61));
    EXPECT_EQ(video_count(), videos - 1);
    EXPECT_EQ(q.events("tap_close"), 2);
    EXPECT_EQ(q.locked(), 0);
}

TEST(Promo, CountdownTextsAndPictureLanguages) {
    struct Case {
        double left;
        const char* text;
    };
    for (Case c :
         {Case{600, "10:00"}, Case{599.99, "09:59"}, Case{599, "09:59"}, Case{65.5, "01:05"},
          Case{9.9, "00:09"}, Case{0.2, "00:00"}, Case{0, "00:00"}, Case{-4, "00:00"}, Case{3605, "00:05"}})
        EXPECT_EQ(promo_countdown_text(c.left), c.text) << c.left;
    EXPECT_EQ(string_pad_left(7, 3, "0"), "007");
    EXPECT_EQ(string_pad_left(1234, 2, "0"), "1234");
    EXPECT_EQ(string_pad_left("ab", 5, "xy"), "xyxyab"); // until at least the length
    for (const char* lang : {"it", "pl", "id"})
        EXPECT_EQ(promo_get_free_code(lang), "id");
    for (const char* lang : {"en", "fr", "ru"})
        EXPECT_EQ(promo_get_free_code(lang), lang);
}

TEST(Promo, TapsOnTheOffersFaceKeepItOpenAndANoAddressInstallOpensNothing) {
    Promo p;
    struct Restore {
        std::string link = service_settings().sibling_store_link;
        ~Restore() { service_settings().sibling_store_link = link; }
    } restore;
    service_settings().sibling_store_link.clear();
    ASSERT_TRUE(boot_to_first_menu(p.g));
    p.g.frames(2);
    ASSERT_TRUE(tap_promo_play(p.g));
    p.g.frames(2);
    p.tap_tile("drone");
    EXPECT_EQ(p.events("tap_get"), 1);
    auto* w = instance_find<obj_offerwall_window>();
    ASSERT_NE(w, nullptr);
    // The clip, the caption, the picture's corners: the offer stays and nothing is logged.
    const std::pair<double, double> face[] = {
        {512, 250}, {w->x, w->y - 175}, {w->x - 300, w->y - 230}, {w->x + 300, w->y + 230}, {w->x - 280, w->y + 200}};
    for (auto [x, y] : face) {
        p.g.touch(0, x, y);
        p.g.frames(2);
        ASSERT_TRUE(instance_exists<obj_offerwall_window>()) << x << "," << y;
    }
    EXPECT_EQ(p.events("tap_close"), 0);
    // With no store address set, install opens nothing and says so once.
    auto* install = instance_find<obj_offerwall_install>();
    ASSERT_NE(install, nullptr);
    p.g.touch(0, install->x, install->y);
    p.g.frames(12);
    EXPECT_EQ(p.events("tap_install"), 1);
    EXPECT_TRUE(p.g.platform().device().log().urls.empty());
    const auto& lines = p.g.debug();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "link: no address set, nothing opened"), 1);
    // Beside it, it closes.
    p.g.touch(0, 20, 560);
    p.g.frames(2);
    EXPECT_FALSE(instance_exists<obj_offerwall_window>());
    EXPECT_EQ(p.events("tap_close"), 1);
}
