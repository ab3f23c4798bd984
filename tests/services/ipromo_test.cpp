// The in-house promo banner on the menu, from the maker's own promotion service.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/promo_service.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "core/get_min_depth.h"
#include "shell/promo/obj_ipromo.h"
#include "shell/shell_hooks.h"
#include "tests/support/screen_shot.h"
#include "tests/services/services_fixture.h"
#include "tests/support/pack_without.h"
#include "tests/support/sibling_app.h"

namespace {
struct Banner {
    TestGame g;
    PromoOffer offer;
    // With `pack`, the game reads that copy of the stand-in pack.
    explicit Banner(const PackWithout* pack = nullptr)
        : g({.os = "android"}, pack ? pack->after(later_launch_run(3)) : later_launch_run(3)) {
        offer.name = "spring_sale";
        offer.life = 2;
        offer.pause = 3;
        offer.link = "https://promo.example/spring";
    }
    // The menu, the service's init answer, then a fresh entry to the menu.
    bool enter() {
        declare_sibling_installed(g);
        g.platform().promo().set_offer(offer);
        if (!boot_to_menu(g)) return false;
        if (g.platform().promo().inits() != 1) return false;
        g.platform().promo().send_init();
        g.frames(1);
        room_goto(room_id("rm_menu"));
        g.frames(1);
        return g.current_room_name() == "rm_menu";
    }
    obj_ipromo* banner() { return instance_find<obj_ipromo>(); }
    std::string anim() {
        auto* b = banner();
        return b && b->skeleton() ? b->skeleton()->animation() : "";
    }
};
} // namespace

TEST(InHousePromo, ABannerOneSecondAfterEntryLeavesAndComesBackAfterThePause) {
    Banner b;
    ASSERT_TRUE(b.enter());
    b.g.frames(58);
    EXPECT_EQ(b.banner(), nullptr);
    b.g.frames(2);
    ASSERT_NE(b.banner(), nullptr);
    EXPECT_EQ(b.banner()->depth, -11111);
    EXPECT_EQ(b.banner()->url, b.offer.link);
    EXPECT_EQ(b.anim(), "0_action_0");
    b.g.frames(40);
    EXPECT_EQ(b.anim(), "0_action_0_");
    b.g.touch(0, 512, 287);
    ASSERT_FALSE(b.g.platform().device().log().urls.empty());
    EXPECT_EQ(b.g.platform().device().log().urls.back(), b.offer.link);
    // Its life is two seconds; then it leaves and is gone when the leave has played.
    b.g.frames(120 - 40 - 2 + 1);
    EXPECT_EQ(b.anim(), "0_action_1");
    b.g.frames(25);
    ASSERT_NE(b.banner(), nullptr) << "the leave plays half a second";
    ASSERT_TRUE(b.g.run_until([&] { return b.banner() == nullptr; }, 10));
    // Three seconds' pause, then the next.
    b.g.frames(3 * 60 - 2);
    EXPECT_EQ(b.banner(), nullptr);
    b.g.frames(3);
    EXPECT_NE(b.banner(), nullptr);
    // Leaving the menu takes it away.
    go(b.g, "rm_parental");
    EXPECT_EQ(b.banner(), nullptr);
}

TEST(InHousePromo, AnAdPromoOpensNoLink) {
    Banner b;
    b.offer.is_ad = true;
    ASSERT_TRUE(b.enter());
    b.g.frames(61);
    ASSERT_NE(b.banner(), nullptr);
    const size_t urls = b.g.platform().device().log().urls.size();
    b.g.touch(0, 512, 287);
    EXPECT_EQ(b.g.platform().device().log().urls.size(), urls);
}

TEST(InHousePromo, NoBannerWithoutAPromoANetworkOrAds) {
    for (int c = 0; c < 4; ++c) {
        Banner b;
        engine_set_draw(false);             // the banner's presence is all that is read
        if (c == 0) b.offer = PromoOffer{}; // "empty_promo"
        ASSERT_TRUE(b.enter());
        if (c == 1) b.g.platform().device().set_online(false);
        if (c == 2) global.ad = 0;
        if (c == 3) {
            // A service that calls its empty promo ready: the banner goes at once, and the next
            // check waits for the pause.
            PromoOffer empty;
            b.g.platform().promo().set_offer(empty);
            b.g.platform().promo().set_valid(true);
        }
        int seen = 0;
        for (int f = 0; f < 12 * 60; ++f) {
            b.g.frames(1);
            seen += b.banner() != nullptr;
        }
        EXPECT_EQ(seen, 0) << c;
        if (c == 3) {
            auto* ctl = instance_find<obj_ipromo_control>();
            ASSERT_NE(ctl, nullptr);
            // Checked at 1 s, then every 10 s (the default pause): 11 s, and the next at 21 s.
            EXPECT_GT(ctl->alarm[0], 5 * 60) << "the pause, not the five-second retry";
        }
    }
}

TEST(InHousePromo, WindowsThatAskForAnAnswerStayAboveABannerThatComesLater) {
    using Points = std::vector<std::pair<int, int>>;
    const struct {
        const char* name;
        void (*open)();
        Points points; // still parts of the window inside the banner's box
    } windows[] = {
        {"gate",
         [] { shell_hooks().parental_gate(noone, 14); },
         {{370, 240}, {450, 240}, {512, 240}, {580, 240}, {650, 240}, {450, 300}, {580, 300}}},
        {"promo",
         [] { shell_hooks().promo_window(512, 287.5, get_min_depth() - 1); },
         {{480, 240}, {520, 240}, {560, 240}, {480, 330}, {520, 330}, {560, 330}}},
        {"offer",
         [] { shell_hooks().offerwall_window(512, 287.5, get_min_depth() - 1); },
         {{370, 240}, {370, 330}, {655, 240}, {655, 330}}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        Banner b;
        b.offer.life = 60;
        ASSERT_TRUE(b.enter());
        // Missing again, so the promotion and the offer stay open.
        b.g.platform().device().set_installed(service_settings().sibling_package_id, false);
        w.open();
        Shot before = screen_shot(b.g, std::string("ipromo_window_") + w.name + ".png");
        ASSERT_GT(before.w, 0);
        ASSERT_EQ(b.banner(), nullptr);
        // The banner comes a second after the entry, while the window is open.
        ASSERT_TRUE(b.g.run_until([&] { return b.anim() == "0_action_0_"; }, 200));
        Shot after = screen_shot(b.g, std::string("ipromo_window_") + w.name + "_banner.png");
        ASSERT_GT(after.w, 0);
        for (auto [x, y] : w.points)
            EXPECT_EQ(after.at(x, y), before.at(x, y)) << x << "," << y << ": the banner covers the window";
        // A tap there is the window's, never the banner's link.
        b.g.touch(0, 512, 300);
        b.g.frames(12);
        EXPECT_TRUE(b.g.platform().device().log().urls.empty());
    }
}

// Without the banner's file (a cut-off download) it still leaves at the end of its life, and a
// tap where it stood opens nothing more.
TEST(InHousePromo, WithoutItsFileTheBannerStillLeaves) {
    PackWithout pack{"sprites/spr_ipromo_obj.json"};
    Banner b(&pack);
    ASSERT_TRUE(b.enter());
    b.g.frames(61);
    ASSERT_NE(b.banner(), nullptr);
    EXPECT_TRUE(b.g.debug_has("sprites/spr_ipromo_obj.json"));
    ASSERT_TRUE(b.g.run_until([&] { return b.banner() == nullptr; }, 2 * 60 + 60)) << "it never left";
    const size_t urls = b.g.platform().device().log().urls.size();
    b.g.touch(0, 512, 287);
    b.g.frames(1);
    EXPECT_EQ(b.g.platform().device().log().urls.size(), urls);
}
