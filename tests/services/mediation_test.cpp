/*
 * Plays the ad service by hand: each test boots the game, answers the controller's banner and
 * interstitial requests, and steps frames to see what it does next. The banner tests follow one
 * banner through loading, placing, hiding and freeing as rooms change. The interstitial tests
 * check that paused sound returns and when the requester is called back. The last tests cover the
 * keep-out squares for puzzle pieces and the same calls with no controller at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/screen_fit.h"
#include "core/user_data.h"
#include "engine/audio/audio.h"
#include "engine/io/debug.h"
#include "services/ad_rooms.h"
#include "services/banner_keepout.h"
#include "services/mediation_child.h"
#include "services/service_settings.h"
#include "tests/services/services_fixture.h"

namespace {
// A caller of the interstitial with the ad transition's habits: its resume event is 1 and its
// own fallback runs on timer 0.
struct obj_test_requester : Instance {
    int resumed = 0, fallbacks = 0;
    void on_user(int n) override {
        if (n == 1) ++resumed;
    }
    void on_alarm(int n) override {
        if (n == 0) ++fallbacks;
    }
    // Nothing to draw: the object exists only to count its events.
    void on_draw() override {}
};

struct AdsGame {
    TestGame g;
    explicit AdsGame(const char* os = "android", int w = 1024, int h = 575)
        : g({.os = os, .window_w = w, .window_h = h}) {
        // Set before the tests boot the game, because the controller hands its key to the service
        // when it is created.
        service_settings().ad_key_ios = "0a1b2c3d4";
        service_settings().ad_key_other = "9f8e7d6c5";
    }
    ScriptedAds& ads() { return g.platform().ads(); }
    mediation_child* m() { return mediation_get(); }
    // Boots, then lets the first banner load; undrawn, as nothing of it is seen.
    void ready() {
        engine_set_draw(false);
        ASSERT_TRUE(boot_to_menu(g));
        ASSERT_NE(m(), nullptr);
        // The first request comes some time after the menu opens, so this waits for the request
        // before answering it.
        g.run_until([&] { return ads().count("banner_add") > 0; }, 400);
        ads().answer_banner_load(true);
        g.frames(12);
        engine_set_draw(true);
    }
    // Timer 5 asks for the load on the next frame, and the answer takes one more to arrive. It
    // needs the controller, so the game must have booted.
    void load_inter() {
        m()->alarm[5] = 1;
        g.frames(1);
        ads().answer_inter_load(true);
        g.frames(1);
    }
    // Names itself as the one to call back, then raises event 10, which reads those two fields.
    // Without the fallback, the only events the requester counts are the controller's. The engine
    // owns the returned object: keep its id if it may be destroyed.
    obj_test_requester* request(bool with_fallback = true) {
        auto* r = instance_create<obj_test_requester>(0, 0);
        r->persistent = true;
        m()->cb_obj = r->id;
        m()->cb_ev = 1;
        event_user(*m(), 10);
        if (with_fallback) r->alarm[0] = 5;
        return r;
    }
};

// One second of sound, 22050 samples at 22050 Hz, looped so that it is still playing after long
// waits. The samples are static and so outlive the sound. The result is the playing instance,
// which is what pausing is checked on.
int looping_sound() {
    static std::vector<int16_t> samples(22050, 1000);
    int s = audio_create_buffer_sound(samples, 22050, 1);
    return audio_play_sound(s, 10, true);
}
} // namespace

TEST(AdController, CreationInitialisesTheServiceWithTheSystemsKey) {
    struct Case {
        const char *os, *key;
    } cases[] = {{"android", "9f8e7d6c5"}, {"ios", "0a1b2c3d4"}};
    for (auto [os, key] : cases) {
        AdsGame t(os);
        // The size has to be known before the boot, because the controller copies it when it is
        // created.
        t.ads().set_banner_size(640, 100);
        ASSERT_TRUE(boot_to_menu(t.g));
        auto* m = t.m();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(global.mediation_obj, m->id);
        EXPECT_EQ(t.ads().app_key(), key);
        EXPECT_EQ(t.ads().count("init"), 1);
        EXPECT_EQ(m->b_width, 640);
        EXPECT_EQ(m->b_height, 100);
        EXPECT_EQ(global.ads_list.size(), 32u);
        EXPECT_TRUE(m->persistent);
        // Neither key reaches the debug log.
        for (auto& l : t.g.debug()) {
            EXPECT_EQ(l.find("9f8e7d6c5"), std::string::npos) << l;
            EXPECT_EQ(l.find("0a1b2c3d4"), std::string::npos) << l;
        }
    }
}

TEST(AdController, BannerShowsInEveryAdRoomAtItsCorner) {
    AdsGame t("android", 1280, 720);
    t.ready();
    struct Corner {
        int h, v;
    };
    auto want = [](BannerCorner c) { return Corner{banner_h_code(c), banner_v_code(c)}; };
    // Written out by hand instead of taken from global.ads_list, so that a room lost from the
    // game's list fails here.
    const char* names[] = {"rm_fishing",
                           "rm_puzzle",
                           "rm_photos",
                           "rm_space_action_lvl",
                           "rm_info_wash",
                           "rm_gas",
                           "rm_wash",
                           "rm_rocket_control",
                           "rm_gm_puzzle",
                           "rm_gm_stock",
                           "rm_g5_cabine",
                           "rm_gm_repair",
                           "rm_map_puzzle",
                           "rm_stones_break",
                           "rm_cleaning_finds",
                           "rm_action_lvl",
                           "rm_action_click_lvl",
                           "rm_dino_puzzle",
                           "rm_dino_revive",
                           "rm_egg_puzzle",
                           "rm_game_driver",
                           "rm_game_welding",
                           "rm_gm_building",
                           "rm_inf_sborka",
                           "rm_wagons_mech",
                           "rm_g13_action_repair",
                           "rm_platformer",
                           "rm_menu_platformer",
                           "room_g13",
                           "rm_g14_race",
                           "rm_g15_colloring",
                           "rm_g15_gallery"};
    ASSERT_EQ(std::size(names), 32u);
    global.cur_coloring = 1; // the coloring room shows a picture, as after the gallery's tap
    for (const char* n : names) {
        go(t.g, n);
        // The banner is placed about 40 frames after entry: still absent after 38, shown by 40.
        // Only the last frames are drawn, to keep 32 rooms quick.
        frames_undrawn(t.g, 37);
        t.g.frames(1);
        EXPECT_FALSE(t.ads().banner_on_display()) << n << " too early";
        t.g.frames(2);
        EXPECT_TRUE(t.ads().banner_on_display()) << n;
        auto c = ad_room_corner(room_id(n));
        ASSERT_TRUE(c) << n;
        EXPECT_EQ(t.ads().banner_h_code(), want(*c).h) << n;
        EXPECT_EQ(t.ads().banner_v_code(), want(*c).v) << n;
        double x, y;
        banner_frame_corner(*c, 1280, 720, 320, 50, x, y);
        EXPECT_EQ(t.m()->xx_pad, x) << n;
        EXPECT_EQ(t.m()->yy_pad, y) << n;
        go(t.g, "rm_menu");
        EXPECT_FALSE(t.ads().banner_on_display()) << "menu after " << n;
    }
    // The corners of the table, in screen pixels.
    double x, y;
    // Worked by hand for a 320 × 50 banner on 1280 × 720: the centre gives (1280 - 320) / 2 = 480,
    // the bottom 720 - 50 = 670, and the right 1280 - 320 = 960.
    banner_frame_corner(BannerCorner::TopCentre, 1280, 720, 320, 50, x, y);
    EXPECT_EQ(x, 480);
    EXPECT_EQ(y, 0);
    banner_frame_corner(BannerCorner::BottomCentre, 1280, 720, 320, 50, x, y);
    EXPECT_EQ(y, 670);
    banner_frame_corner(BannerCorner::TopRight, 1280, 720, 320, 50, x, y);
    EXPECT_EQ(x, 960);
}

TEST(AdController, NoBannerOutsideTheAdRooms) {
    AdsGame t;
    t.ready();
    for (const char* n : {"rm_menu", "rm_parental", "rm_langSel", "rm_test_a"}) {
        go(t.g, n);
        // Longer than the 40 or so frames a banner needs to appear in an ad room, so a late one
        // would be seen.
        t.g.frames(60);
        EXPECT_FALSE(t.ads().banner_on_display()) << n;
        EXPECT_FALSE(is_ad_room(room_id(n))) << n;
    }
}

TEST(AdController, BannerKeptBetweenAdRoomsHiddenAndFreedElsewhere) {
    AdsGame t;
    t.ready();
    // Changes room through the game's own room_goto_ext and steps a single frame, so what is
    // checked next is the state right after the change.
    auto change = [&](const char* name) {
        room_goto_ext(stand_in_room(name), -1, false);
        t.g.frames(1);
    };
    change("rm_g15_gallery");
    t.g.frames(40);
    ASSERT_TRUE(t.ads().banner_on_display());
    change("rm_g15_colloring");
    EXPECT_TRUE(t.ads().banner_on_display());
    t.g.frames(60);
    EXPECT_TRUE(t.ads().banner_on_display());
    // To the menu: hidden at once, freed 25 s later unless shown again.
    change("rm_menu");
    EXPECT_FALSE(t.ads().banner_on_display());
    EXPECT_TRUE(t.ads().banner_exists());
    frames_undrawn(t.g, 10 * 60);
    change("rm_fishing");
    t.g.frames(40);
    EXPECT_TRUE(t.ads().banner_on_display());
    // Thirty seconds here outlast the 25-second timer started by the menu visit. The banner still
    // exists, so showing it again must have cancelled the freeing.
    frames_undrawn(t.g, 30 * 60);
    EXPECT_TRUE(t.ads().banner_exists());
    change("rm_menu");
    frames_undrawn(t.g, 25 * 60 + 1);
    EXPECT_FALSE(t.ads().banner_exists());
    // A later placement finds no banner and asks for a new one.
    int adds = t.ads().count("banner_add");
    change("rm_fishing");
    t.g.frames(42);
    EXPECT_EQ(t.ads().count("banner_add"), adds + 1);
    t.ads().answer_banner_load(true);
    t.g.frames(12);
    EXPECT_TRUE(t.ads().banner_on_display());
}

// The retry is due 900 frames after the failure: none after 898, one by 902.
TEST(AdController, FailedBannerLoadRetriesAfterFifteenSeconds) {
    AdsGame t;
    ASSERT_TRUE(boot_to_menu(t.g));
    t.g.run_until([&] { return t.ads().count("banner_add") > 0; }, 400);
    t.ads().answer_banner_load(false);
    frames_undrawn(t.g, 15 * 60 - 2);
    EXPECT_EQ(t.ads().count("banner_add"), 1);
    t.g.frames(4);
    EXPECT_EQ(t.ads().count("banner_add"), 2);
}

// A banner 800 wide on a 2400 screen takes a third of the game's width. setup_view adds a margin
// of 5 to each measure, while get_banner_size gives the bare size.
TEST(AdController, BannerSizeReachesSetupView) {
    AdsGame t("android", 2400, 1080);
    t.ads().set_banner_size(800, 125);
    ASSERT_TRUE(boot_to_menu(t.g));
    setup_view();
    EXPECT_NEAR(global.banner_w, 800 * global.game_width / global.display_w + 5, 1e-9);
    EXPECT_NEAR(global.banner_h, 125 * global.game_height / global.display_h + 5, 1e-9);
    auto size = get_banner_size();
    EXPECT_NEAR(size[0], 800.0 / 2400 * global.game_width, 1e-9);
    EXPECT_NEAR(size[1], 125.0 / 1080 * global.game_height, 1e-9);
}

// Turning ads off stops the showing, not the loading. Every way to an ad is tried: entering an ad
// room, event 1 raised directly, and a request with an interstitial already loaded. The driving
// room also loses its keep-out zone.
TEST(AdController, AdsOffPlacesNothingButStillLoads) {
    AdsGame t;
    ASSERT_TRUE(boot_to_menu(t.g));
    global.ad = 0;
    t.g.run_until([&] { return t.ads().count("banner_add") > 0; }, 400);
    t.ads().answer_banner_load(true);
    go(t.g, "rm_fishing");
    t.g.frames(60);
    EXPECT_FALSE(t.ads().banner_on_display());
    event_user(*t.m(), 1);
    EXPECT_FALSE(t.ads().banner_on_display());
    t.load_inter();
    t.request();
    EXPECT_EQ(t.ads().count("inter_show"), 0);
    EXPECT_EQ(get_banner_pos(room_id("rm_game_driver")), 0);
}

// Showing pauses the sound; closing resumes it, calls the requester once, clears cb_obj and starts
// the cooldown, during which time_inter is false.
TEST(AdController, InterstitialPausesAudioAndCallsBackOnceOnClose) {
    AdsGame t;
    t.ready();
    t.load_inter();
    int play = looping_sound();
    auto* r = t.request(false);
    EXPECT_EQ(t.ads().count("inter_show"), 1);
    EXPECT_TRUE(audio_is_paused(play));
    auto& a = t.g.platform().analytics();
    EXPECT_TRUE(a.sent("ads_counter", {{"before_inter", 1}}));
    EXPECT_TRUE(a.sent("ads_counter", {{"before_inter", "tick"}}));
    t.g.frames(30);
    EXPECT_TRUE(audio_is_paused(play));
    EXPECT_TRUE(t.m()->inter_shown);
    t.ads().answer_inter_closed();
    t.g.frames(1);
    EXPECT_FALSE(audio_is_paused(play));
    EXPECT_EQ(r->resumed, 1);
    EXPECT_EQ(t.m()->cb_obj, noone);
    EXPECT_FALSE(t.m()->time_inter);
    EXPECT_FALSE(t.m()->int_load);
    EXPECT_TRUE(a.sent("ads_counter", {{"after_inter", 1}}));
    // A second request inside the cooldown is refused: nothing shown, no call back.
    frames_undrawn(t.g, 5 * 60);
    // Another interstitial is loaded first, so only the cooldown can be the reason for the
    // refusal.
    t.ads().answer_inter_load(true);
    t.g.frames(1);
    auto* r2 = t.request(false);
    EXPECT_EQ(t.ads().count("inter_show"), 1);
    EXPECT_FALSE(audio_is_paused(play));
    frames_undrawn(t.g, 25 * 60);
    EXPECT_TRUE(t.m()->time_inter);
    // The refused request is not called back even once the cooldown is over, so a requester needs
    // a fallback of its own.
    EXPECT_EQ(r2->resumed, 0);
    EXPECT_EQ(r->resumed, 1);
    audio_stop_all();
}

// A request with nothing loaded shows nothing but leads to a new load two seconds later.
TEST(AdController, NoFillAndRequestsWithNothingLoaded) {
    AdsGame t;
    t.ready();
    t.m()->no_fill("inter");
    EXPECT_TRUE(t.g.platform().analytics().sent("ads_counter", {{"no_fill", "inter"}}));
    int loads = t.ads().count("inter_load");
    t.request(false);
    EXPECT_EQ(t.ads().count("inter_show"), 0);
    t.g.frames(2 * 60 + 1);
    EXPECT_EQ(t.ads().count("inter_load"), loads + 1);
}

// The sound is paused for each show, so every way out has to resume it: a close with status 0, a
// failed show, the requester's own fallback, and a requester that no longer exists.
TEST(AdController, EveryEndOfAnInterstitialGivesTheSoundBack) {
    enum End { CloseOddStatus, ShowFailed, FallbackFired, RequesterGone };
    for (End e : {CloseOddStatus, ShowFailed, FallbackFired, RequesterGone}) {
        AdsGame t;
        t.ready();
        t.load_inter();
        int play = looping_sound();
        auto* r = t.request(e == FallbackFired);
        // The id is taken now because one case destroys the requester; afterwards it is looked up
        // by id, since the pointer would no longer be valid.
        int rid = r->id;
        ASSERT_TRUE(audio_is_paused(play));
        switch (e) {
        case CloseOddStatus:
            t.g.async({{"id", "ads"}, {"type", "inter"}, {"action", "close"}, {"sta", 0}});
            break;
        case ShowFailed:
            t.ads().answer_inter_show_failed();
            break;
        case FallbackFired:
            break;
        case RequesterGone:
            instance_destroy(r);
            break;
        }
        // Eight frames are enough for the five-frame fallback to fire.
        t.g.frames(8);
        EXPECT_FALSE(audio_is_paused(play)) << "end " << e;
        auto* still = instance_get_as<obj_test_requester>(rid);
        if (e == ShowFailed) {
            ASSERT_NE(still, nullptr);
            EXPECT_EQ(still->resumed, 1);
            EXPECT_TRUE(t.m()->time_inter); // a failed show starts no cooldown
        }
        if (e == FallbackFired) {
            ASSERT_NE(still, nullptr);
            EXPECT_EQ(still->fallbacks, 1);
            // The close that comes after the requester moved on calls nobody back.
            t.ads().answer_inter_closed();
            t.g.frames(2);
            EXPECT_EQ(still->resumed, 0);
            EXPECT_FALSE(audio_is_paused(play));
        }
        audio_stop_all();
    }
}

// Zone 0 means nothing to keep clear, 1 is top left, 2 top centre and 3 bottom left. rm_fishing
// shows a banner yet has zone 0. In the welding room the zone depends on building and stage: stage
// 5 gives zone 3 in building 0 but zone 1 in building 2.
TEST(AdController, BannerPositionTable) {
    TestGame g({.boot_game = false, .start_room = stand_in_room("rm_test_bare")});
    global_reset();
    int driver = room_id("rm_game_driver"), welding = room_id("rm_game_welding");
    struct Case {
        int rm, building, stage, zone;
    } cases[] = {
        {driver, 0, 0, 1},
        {room_id("rm_gm_building"), 3, 4, 1},
        {room_id("rm_wagons_mech"), 0, 0, 2},
        {welding, 0, 5, 3},
        {welding, 0, 12, 3},
        {welding, 0, 3, 1},
        {welding, 2, 12, 3},
        {welding, 2, 5, 1},
        {welding, 4, 12, 3},
        {welding, 1, 12, 1},
        {room_id("rm_fishing"), 0, 0, 0},
        {room_id("rm_menu"), 0, 0, 0},
    };
    for (auto c : cases)
        EXPECT_EQ(get_banner_pos(c.rm, c.building, c.stage), c.zone)
            << room_get_name(c.rm) << " " << c.building << "/" << c.stage;
    global.ad = 0;
    EXPECT_EQ(get_banner_pos(driver, 0, 0), 0);
    global.ad = 1;
    // The welding stages that report the bottom-left zone get their banner there too.
    global.ud = std::make_shared<user_data>();
    global.ud->curr_building = 0;
    global.ud->curr_stage = 12;
    EXPECT_EQ(ad_room_corner(welding), BannerCorner::BottomLeft);
    global.ud->curr_stage = 3;
    EXPECT_EQ(ad_room_corner(welding), BannerCorner::TopLeft);
    global.ud.reset();
}

// Squares are left, top, right, bottom, and reach past the screen edge by the banner's height
// sideways and its width up or down. With the view at -100 and a 480 × 75 banner, zone 1 runs from
// -100 - 75 = -175 to -100 + 480 = 380. Zone 3 starts at 575 - 75 = 500 and ends at 575 + 480 =
// 1055.
TEST(AdController, KeepOutSquaresByZone) {
    TestGame g({.boot_game = false, .start_room = stand_in_room("rm_test_bare")});
    global_reset();
    global.os_type = OS::Windows; // 480 × 75 room units
    global.view_x = -100;
    global.view_y = 0;
    global.game_height = 575;
    using Sq = std::array<double, 4>;
    EXPECT_EQ(get_banner_square(room_id("rm_game_driver")), (Sq{-175, -480, 380, 75}));
    EXPECT_EQ(get_banner_square(room_id("rm_wagons_mech")), (Sq{512 - 240 - 75, -480, 752, 75}));
    global.ud = std::make_shared<user_data>();
    global.ud->curr_building = 0;
    global.ud->curr_stage = 5;
    EXPECT_EQ(get_banner_square(room_id("rm_game_welding")), (Sq{-175, 500, 380, 1055}));
    global.ud.reset();
    // A room without a zone gets a one-unit square far outside the view, so callers can test
    // against it as usual.
    EXPECT_EQ(get_banner_square(room_id("rm_fishing")), (Sq{-3000, -3000, -2999, -2999}));
    global.os_type = OS::Android; // 320 × 50 scaled by view over port, without a controller
    // View over port is 2048 / 1024 = 2, which makes the banner 640 × 100: -100 - 100 = -200 on
    // the left and -100 + 640 = 540 on the right.
    view0().w = 2048;
    view0().port_w = 1024;
    EXPECT_EQ(get_banner_square(room_id("rm_game_driver")), (Sq{-200, -640, 540, 100}));
}

// Pieces count on a banner only in an ad room, and only while the progress has no
// puzzle_disable_banner entry for the current ship and stage. With ship 2 and stage 1 the key ends
// in 2_1, so 2_0 has no effect, and moving to stage 2 allows the banner again.
TEST(AdController, BannerCheckForPuzzlePieces) {
    AdsGame t;
    t.ready();
    go(t.g, "rm_fishing");
    EXPECT_TRUE(can_banner_create());
    go(t.g, "rm_menu");
    EXPECT_FALSE(can_banner_create());
    global.cur_ship = 2;
    global.cur_ship_stage = 1;
    go(t.g, "rm_gm_puzzle");
    EXPECT_TRUE(can_banner_create());
    global.gameProgress.set_number("puzzle_disable_banner_2_0", 0); // another stage
    EXPECT_TRUE(can_banner_create());
    global.gameProgress.set_number("puzzle_disable_banner_2_1", 0);
    EXPECT_FALSE(can_banner_create()); // its value 0 counts: only presence matters
    global.cur_ship_stage = 2;
    EXPECT_TRUE(can_banner_create());
}

// Callers may raise ad events before a controller exists: the events do nothing, and the size
// reads as zero.
TEST(AdController, EveryAccessIsSafeWithoutAController) {
    TestGame g({.boot_game = false, .start_room = stand_in_room("rm_test_bare")});
    global_reset();
    stand_in_room("rm_fishing");
    ASSERT_EQ(mediation_get(), nullptr);
    // Started before the events, so a pause made for an interstitial that cannot be shown would be
    // noticed.
    const int tune = looping_sound();
    mediation_event(1);
    mediation_event(10);
    mediation_event(0);
    g.frames(3);
    EXPECT_EQ(g.platform().ads().count("inter_show"), 0) << "no interstitial without its controller";
    EXPECT_EQ(g.platform().ads().count("banner_add"), 0);
    EXPECT_FALSE(g.platform().ads().banner_on_display());
    EXPECT_TRUE(audio_is_playing(tune));
    EXPECT_FALSE(audio_is_paused(tune)) << "nothing is paused for an ad that cannot come";
    EXPECT_EQ(get_banner_size(), (std::array<double, 2>{0, 0}));
    EXPECT_FALSE(can_banner_create());
    // The driving room keeps its top-left corner clear all the same: a square around the view's
    // top-left corner, not the off-screen square of a room without a banner.
    const auto sq = get_banner_square(room_id("rm_game_driver"));
    EXPECT_LE(sq[0], global.view_x);
    EXPECT_LE(sq[1], global.view_y);
    EXPECT_GT(sq[2], global.view_x);
    EXPECT_GT(sq[3], global.view_y);
    EXPECT_EQ(get_banner_square(room_id("rm_fishing")), (std::array<double, 4>{-3000, -3000, -2999, -2999}));
}
