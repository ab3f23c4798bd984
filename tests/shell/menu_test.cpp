// The main menu in the whole game: its buttons and tiles, locks, shakes and every tile's way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/room_goto_ext.h"
#include "engine/audio/audio.h"
#include "services/service_settings.h"
#include "shell/menu_link.h"
#include "shell/menu_tiles.h"
#include "shell/obj_bg.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_btnParental.h"
#include "shell/obj_dlg.h"
#include "shell/obj_menu_controler.h"
#include "shell/obj_menu_game_button.h"
#include "shell/shell_hooks.h"
#include "tests/shell/shell_fixture.h"

namespace {
// Boots the whole game to its main menu and drives it with touches and counted frames, then looks
// at the room, dialog, download, music or hook that came of it. Tiles are found by their number,
// which is also their index in menu_tiles. Settings, globals and shell hooks outlive a room and
// are shared, so tests that replace a hook first copy the hooks. Most tests start from the
// fixture's booted menu; the entry test boots its own game, because it checks what happens before
// the menu is built.
constexpr const char* sibling = "com.example.sibling";

struct Menu : ::testing::Test {
    TestGame g{{.window_w = 2400, .window_h = 1080, .draw = false}, later_launch};
    void SetUp() override {
        // Set before the boot, so the menu already has an app to look for when it is first built.
        service_settings().sibling_package_id = sibling;
        ASSERT_TRUE(boot_to_menu(g));
        g.frames(1);
    }
    void TearDown() override { service_settings().sibling_package_id.clear(); }
    // Returns null when no tile has this number. Look a tile up again after a room change instead
    // of keeping the pointer, as the menu builds its tiles anew.
    obj_menu_game_button* tile(int ind) {
        obj_menu_game_button* out = nullptr;
        with<obj_menu_game_button>([&](obj_menu_game_button& b) {
            if (b.ind == ind) out = &b;
        });
        return out;
    }
    // Gives the number of the shaking tile, or -1 between shakes. Two at once fail the
    // expectation, but the caller still gets the last one found.
    int shaking() {
        int s = -1, n = 0;
        with<obj_menu_game_button>([&](obj_menu_game_button& b) {
            if (b.anim == "action") {
                s = b.ind;
                ++n;
            }
        });
        EXPECT_LE(n, 1) << "one tile shakes at a time";
        return s;
    }
    // Taps a tile and runs until its press has acted.
    void tap_tile(int ind) {
        auto* t = tile(ind);
        // A failed assertion here leaves only this helper; the test that called it runs on.
        ASSERT_NE(t, nullptr);
        g.touch(0, t->x, t->y);
        g.frames(8);
    }
    void back_button() {
        auto* b = instance_find<obj_btnBack>();
        ASSERT_NE(b, nullptr) << g.current_room_name();
        // Only queues the touch. The caller has to run the frames, which arrive() does while it
        // waits for the room.
        g.touch(0, b->x, b->y);
    }
    std::string music() { return instance_find<obj_bg>()->music_name; }
};
} // namespace

TEST_F(Menu, ParentsButtonAndTilesStandWhereTheLayoutSays) {
    auto* p = instance_find<obj_btnParental>();
    ASSERT_NE(p, nullptr);
    // The wide window shows more than the room's width, so the visible area starts left of 0. This
    // makes the next check tell a button tied to the visible corner from one at a fixed place in
    // the room.
    EXPECT_LT(global.view_x, 0);
    EXPECT_DOUBLE_EQ(p->x, global.view_x + 60);
    EXPECT_DOUBLE_EQ(p->y, global.view_y + 60);
    ASSERT_EQ(instance_number<obj_menu_game_button>(), 11);
    for (int i = 0; i < 11; ++i) {
        auto* t = tile(i);
        ASSERT_NE(t, nullptr) << i;
        EXPECT_DOUBLE_EQ(t->x, menu_tiles[i].x) << menu_tiles[i].key;
        EXPECT_DOUBLE_EQ(t->y, menu_tiles[i].y) << menu_tiles[i].key;
        EXPECT_EQ(t->game_room, room_id(menu_tiles[i].room));
        EXPECT_EQ(t->is_offerwall_locked, menu_tiles[i].promo_lock) << menu_tiles[i].key;
        EXPECT_TRUE(sprite_is_skeletal(t->sprite_index)) << menu_tiles[i].key;
        EXPECT_NE(t->mask_index, -1);
    }
}

TEST_F(Menu, NoTileLockedWithoutPromotionAndLocksLiftWhenTheSiblingAppArrives) {
    const ShellHooks kept = shell_hooks(); // the game's own hooks, put back below
    global.promo_Z2 = 0;
    // Entering the room again rebuilds the tiles, so the changed promotion flag is read afresh.
    room_goto(room_id("rm_menu"));
    g.frames(2);
    for (int i = 0; i < 11; ++i)
        EXPECT_FALSE(tile(i)->is_offerwall_locked) << i;

    global.promo_Z2 = 1;
    room_goto(room_id("rm_menu"));
    g.frames(2);
    ASSERT_TRUE(tile(2)->is_offerwall_locked);
    int closes = 0;
    shell_hooks().offerwall_close = [&] { ++closes; };
    g.platform().device().set_installed(sibling, true);
    // The sibling check runs on an alarm of room_speed frames; one frame more makes sure it has
    // fired.
    g.frames(room_speed + 1);
    shell_hooks().offerwall_close = kept.offerwall_close;
    for (int i = 0; i < 11; ++i)
        EXPECT_FALSE(tile(i)->is_offerwall_locked) << i;
    EXPECT_TRUE(global.is_z2_installed);
    EXPECT_EQ(closes, 1);
    g.frames(3 * room_speed);
    EXPECT_EQ(closes, 1) << "the poll stops once the app is there";
}

TEST_F(Menu, LockedTileOffersTheSiblingAppInstead) {
    const ShellHooks kept = shell_hooks(); // the game's own hooks, put back below
    std::vector<double> at;
    shell_hooks().offerwall_window = [&](double x, double y, double depth) { at = {x, y, depth}; };
    tap_tile(4);
    // Put back before the assertions, since one that fails would return early and leave a hook
    // holding a reference to the local vector.
    shell_hooks().offerwall_window = kept.offerwall_window;
    EXPECT_EQ(g.current_room_name(), "rm_menu");
    EXPECT_TRUE(g.platform().analytics().sent("tap_get"));
    // The vector stays empty if the window was never asked for, so its size is checked before it
    // is indexed.
    ASSERT_EQ(at.size(), 3u);
    EXPECT_DOUBLE_EQ(at[0], 512);
    EXPECT_LT(at[2], -1);
}

TEST_F(Menu, ShakesCoverEveryTileTwiceInTwentyTwoWithoutRepeats) {
    std::vector<int> order;
    int last = -2;
    ASSERT_TRUE(g.run_until(
        [&] {
            int s = shaking();
            // A shake lasts many frames but is recorded once, when the number changes. Frames
            // without a shake give -1 and leave last alone, so 4, 4, -1, 4, 7 is recorded as 4, 7.
            if (s >= 0 && s != last) order.push_back(s);
            if (s >= 0) last = s;
            return order.size() >= 22;
        },
        22 * 2 * room_speed));
    std::map<int, int> counts;
    for (size_t i = 0; i < order.size(); ++i) {
        ++counts[order[i]];
        if (i > 0) {
            EXPECT_NE(order[i], order[i - 1]) << "shake " << i;
        }
    }
    EXPECT_EQ(counts.size(), 11u);
    for (auto& [ind, n] : counts)
        EXPECT_EQ(n, 2) << "tile " << ind;
    // Each tile came twice in all, so once each in the first 11 means once each in the second 11
    // too.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(std::count(order.begin(), order.begin() + 11, i), 1) << "first cycle, tile " << i;
}

TEST_F(Menu, EveryTileOpensItsRoomAndTheBackButtonLeadsHome) {
    // With the sibling app present the promotion locks lift; a locked tile would offer the app
    // instead of opening its room.
    g.platform().device().set_installed(sibling, true);
    g.frames(room_speed + 1);
    for (auto& p : global.for_load)
        p.pending = 0; // both packs on the device
    // The tiles already stand, so they are sent this event after the list has changed. A tile that
    // still had a load_name would ask for its pack instead of opening.
    with<obj_menu_game_button>([](obj_menu_game_button& b) { event_user(b, 1); });
    for (int i = 0; i < 11; ++i) {
        // Adds the tile's key to every failure in this turn of the loop, including those raised
        // inside the helpers.
        SCOPED_TRACE(menu_tiles[i].key);
        tap_tile(i);
        ASSERT_TRUE(arrive(g, menu_tiles[i].room)) << g.current_room_name();
        g.frames(2);
        back_button();
        ASSERT_TRUE(arrive(g, "rm_menu")) << g.current_room_name();
        g.frames(2);
        EXPECT_EQ(instance_number<obj_btnBack>(), 0);
    }
}

TEST_F(Menu, WorldTilesGoThroughTheirChains) {
    const ShellHooks kept = shell_hooks(); // the game's own hooks, put back below
    for (auto& p : global.for_load)
        p.pending = 0;
    with<obj_menu_game_button>([](obj_menu_game_button& b) { event_user(b, 1); });
    std::vector<std::string> calls;
    shell_hooks().next_dino_game = [&](int step) { calls.push_back("dino " + std::to_string(step)); };
    shell_hooks().next_space_game = [&](int step) { calls.push_back("space " + std::to_string(step)); };
    shell_hooks().next_island_game = [&](int step) { calls.push_back("island " + std::to_string(step)); };
    tap_tile(8);
    tap_tile(5);
    tap_tile(7);
    shell_hooks() = kept;
    EXPECT_EQ(calls, (std::vector<std::string>{"dino 0", "space 0", "island 0"}));
}

TEST_F(Menu, PackTileAsksForItsDownloadOnlineAndSaysNoInternetOffline) {
    ASSERT_EQ(tile(5)->load_name, "space");
    ASSERT_EQ(tile(8)->load_name, "dino");
    EXPECT_EQ(tile(0)->load_name, "");
    tap_tile(5);
    EXPECT_EQ(g.current_room_name(), "rm_menu");
    EXPECT_EQ(global.res_load, "space");
    EXPECT_EQ(instance_number<obj_dlg>(), 0);

    g.platform().device().set_online(false);
    // Cleared so that the check below sees only what the offline tap asks for, not the "space"
    // left by the first tap.
    global.res_load.clear();
    tap_tile(8);
    EXPECT_EQ(global.res_load, "") << "no download is asked for offline";
    ASSERT_EQ(instance_number<obj_dlg>(), 1);
    EXPECT_EQ(instance_find<obj_dlg>()->name, "no_inet");
    EXPECT_EQ(g.current_room_name(), "rm_menu");
}

TEST_F(Menu, MusicFollowsTheRoomTable) {
    EXPECT_EQ(music(), "snd/snd_menu_music.ogg");
    // Holds the id of this one playback, so that the old music can be checked for having stopped
    // after the room changes.
    const int menu_play = instance_find<obj_bg>()->music;
    EXPECT_TRUE(audio_is_playing(menu_play));
    tap_tile(0);
    ASSERT_TRUE(arrive(g, "rm_inf_sborka"));
    EXPECT_EQ(music(), "snd/snd_music_trains.ogg");
    EXPECT_FALSE(audio_is_playing(menu_play));
    EXPECT_TRUE(audio_is_playing(instance_find<obj_bg>()->music));
    // Another room of the same music keeps it running.
    const int trains = instance_find<obj_bg>()->music;
    room_goto_ext(room_id("rm_gm_building"), 0, true);
    ASSERT_TRUE(arrive(g, "rm_gm_building"));
    // The same playback id, not just the same file name, shows that the track was not started
    // again.
    EXPECT_EQ(instance_find<obj_bg>()->music, trains);
    back_button();
    ASSERT_TRUE(arrive(g, "rm_menu"));
    EXPECT_EQ(music(), "snd/snd_menu_music.ogg");
    EXPECT_TRUE(audio_is_playing(instance_find<obj_bg>()->music));
}

TEST_F(Menu, TappedPackGoesFirstShowsItsBarAndOpensOnceReady) {
    auto& packs = g.platform().packs();
    ASSERT_TRUE(g.run_until([&] { return packs.running() == "games/dino"; }, 120))
        << "the first pack starts by itself";
    // Starts outside the range of a real fraction, so a value that was never written cannot pass
    // for progress.
    double progress = -1;
    EXPECT_FALSE(menu_downloader_fetching("space", progress));
    tap_tile(5);
    EXPECT_EQ(packs.cancels(), 1) << "the dinosaur download gives way";
    ASSERT_TRUE(g.run_until([&] { return packs.running() == "games/space"; }, 120));
    tap_tile(5);
    // Gives a wrong second cancel time to show before the count is checked.
    g.frames(20);
    EXPECT_EQ(packs.cancels(), 1) << "a second tap changes nothing";
    EXPECT_EQ(packs.running(), "games/space");
    packs.progress("games/space", 50, 200);
    g.frames(2);
    ASSERT_TRUE(menu_downloader_fetching("space", progress));
    // 50 of 200 bytes is a quarter.
    EXPECT_DOUBLE_EQ(progress, 0.25);
    packs.complete("games/space");
    g.frames(2);
    // An empty load_name means that nothing is left to fetch, so the next tap opens the room
    // instead of asking for the pack.
    EXPECT_EQ(tile(5)->load_name, "");
    tap_tile(5);
    ASSERT_TRUE(arrive(g, "rm_puzzle"));
}

TEST(MenuEntry, AgeGateDetourFirstAndThePromotionWindowBeforeTheMenu) {
    TestGame g{{.draw = false}, later_launch};
    const ShellHooks kept = shell_hooks(); // the game's own hooks, put back below
    ASSERT_TRUE(boot_to_menu(g));
    // The consent platform asked for the age gate: the menu goes there at once, building nothing.
    global.show_age_window = 1;
    room_goto(room_id("rm_menu"));
    g.frames(1);
    // The menu moves the flag from 1 to 2 as it sends the player on. The room itself changes a
    // frame later, which is why the frames are run one at a time.
    EXPECT_EQ(global.show_age_window, 2);
    EXPECT_EQ(instance_number<obj_menu_controler>(), 0);
    g.frames(1);
    EXPECT_EQ(g.current_room_name(), "rm_age_input");

    // The first entry of a run, with the promotion on and the sibling app missing: the window
    // comes first and the menu is built when it closes.
    global.menu_first_enter = true;
    int windows = 0;
    shell_hooks().promo_window = [&](double, double, double) { ++windows; };
    room_goto(room_id("rm_menu"));
    g.frames(2);
    EXPECT_EQ(windows, 1);
    EXPECT_FALSE(global.menu_first_enter);
    auto* c = instance_find<obj_menu_controler>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(instance_number<obj_menu_game_button>(), 0);
    EXPECT_EQ(instance_number<obj_btnParental>(), 0);
    EXPECT_EQ(c->alarm[0], -1) << "the sibling check starts only with the menu";
    c->init_menu();
    EXPECT_EQ(instance_number<obj_menu_game_button>(), 11);
    EXPECT_EQ(c->alarm[0], room_speed);
    // The next entry of the run shows no window.
    room_goto(room_id("rm_menu"));
    g.frames(2);
    shell_hooks().promo_window = kept.promo_window;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(instance_number<obj_menu_game_button>(), 11);
}

TEST_F(Menu, ATileWithoutItsAnimationStillPassesTheShakeOn) {
    // Stops any shake already under way, so shaking() reports only what this test starts.
    with<obj_menu_game_button>([](obj_menu_game_button& b) { b.set_anim("idle"); });
    auto* broken = tile(3);
    broken->sprite_index = spr_gear; // its animation failed to load
    auto* c = instance_find<obj_menu_controler>();
    // With tile 3 alone in the list, the next shake has to fall on it. The one after needs a
    // refilled list and must still pick another tile.
    c->shake_arr = {3};
    c->shake_next(-1);
    EXPECT_EQ(shaking(), 3);
    g.frames(2);
    const int next = shaking();
    EXPECT_GE(next, 0);
    EXPECT_NE(next, 3);
}
