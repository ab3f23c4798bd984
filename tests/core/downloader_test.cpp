// The content pack downloader: checks at creation, the queue with the tapped pack first, its
// frame counts, the service's answers (its own only) and what it tells the menu tiles.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core/global.h"
#include "core/obj_downloader.h"
#include "engine/io/save_area.h"
#include "engine/platform/scripted_platform.h"
#include "shell/obj_menu_game_button.h"
#include "tests/support/game_boot.h"
#include "tests/support/platform_with_packs.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"

namespace {
// A menu-like room whose creation makes the downloader, as the menu's build does.
int dl_room() {
    static int r = [] {
        RoomDef def;
        def.name = "rm_downloader_test";
        def.creation_code = [] { downloader_create(); };
        return room_register(def);
    }();
    return r;
}

// Packs answering with texts a test chooses, for the answers the scripted service never gives.
class OddPacks : public ScriptedPacks {
  public:
    std::string check_answer, download_answer; // "" for the scripted answer
    std::string check(const std::string& pack) override {
        return check_answer.empty() ? ScriptedPacks::check(pack) : check_answer;
    }
    std::string download(const std::string& pack) override {
        return download_answer.empty() ? ScriptedPacks::download(pack) : download_answer;
    }
};

// The game's platform with OddPacks, set for as long as it lives.
class OddPlatform : public PlatformWithPacks {
  public:
    explicit OddPlatform(ScriptedPlatform& base) : PlatformWithPacks(base, packs_) { platform_set(this); }
    ~OddPlatform() override { platform_set(&base); }
    OddPacks packs_;
};

struct Downloads {
    std::unique_ptr<TestGame> g;
    // The start-up's pack list; ready: the packs already on the device.
    void start(std::vector<std::string> ready = {}, bool online = true) {
        g = std::make_unique<TestGame>(
            TestGameOptions{.online = online, .boot_game = false, .draw = false, .start_room = dl_room()},
            [ready](const std::filesystem::path& p) {
                use_standin_assets(p);
                global_reset();
                global.for_load = {{"dino", 1}, {"space", 1}};
                auto& packs = static_cast<ScriptedPacks&>(platform().packs());
                for (auto& r : ready)
                    packs.set_ready(r, true);
            });
    }
    ScriptedPacks& packs() { return g->platform().packs(); }
    obj_downloader& dl() { return *instance_find<obj_downloader>(); }
    // Frames until the service has had n requests; -1 if not within the limit.
    int frames_until_request(size_t n, int limit = 100) {
        for (int i = 0; i <= limit; ++i) {
            if (packs().requests().size() >= n) return i;
            g->frames(1);
        }
        return -1;
    }
};

nlohmann::json answer(const std::string& status, const std::string& pack) {
    return {{"id", "remote_assets"}, {"status", status}, {"name", pack}};
}
} // namespace

TEST(Downloader, BothMissingDinoThenSpaceOnTheirFrameCounts) {
    Downloads d;
    d.start();
    EXPECT_TRUE(d.g->debug_has("remote: content dont downloaded - dino"));
    EXPECT_TRUE(d.g->debug_has("remote: content dont downloaded - space"));
    // The room start chose "dino"; it is asked for 10 frames later.
    EXPECT_EQ(d.dl().to_download, "dino");
    EXPECT_EQ(global.list_d, (std::vector<std::string>{"dino", "space"}));
    EXPECT_EQ(d.frames_until_request(1), 10);
    EXPECT_EQ(d.packs().requests().back(), "games/dino");
    EXPECT_TRUE(d.dl().load);
    EXPECT_TRUE(d.g->debug_has("remote: dino content start download"));

    // Before any progress the bar is there, empty.
    double p = -1;
    EXPECT_TRUE(downloader_fetching("dino", p));
    EXPECT_EQ(p, 0);
    EXPECT_FALSE(downloader_fetching("space", p));

    d.packs().progress("games/dino", 25, 100);
    d.g->frames(1);
    EXPECT_EQ(d.dl().pr_max, 100);
    EXPECT_EQ(d.dl().pr_cur, 25);
    ASSERT_TRUE(downloader_fetching("dino", p));
    EXPECT_DOUBLE_EQ(83 * p, 20.75); // the tile's fill, 83 px at full
    EXPECT_TRUE(d.g->debug_has("pr_cur 25 pr_max 100 load 1 to_dowmload dino room rm_downloader_test"));

    d.packs().complete("games/dino");
    // 5 frames to the next build, 10 more to its request.
    EXPECT_EQ(d.frames_until_request(2), 15);
    EXPECT_EQ(global.for_load[0].pending, 0);
    EXPECT_EQ(global.for_load[1].pending, 1);
    EXPECT_TRUE(d.g->debug_has("remote: content download after try - dino"));
    EXPECT_EQ(d.packs().requests().back(), "games/space");

    d.packs().complete("games/space");
    d.g->frames(30);
    EXPECT_EQ(global.for_load[1].pending, 0);
    EXPECT_EQ(d.packs().requests().size(), 2u);
    // A later room start finds nothing pending.
    room_restart();
    d.g->frames(30);
    EXPECT_EQ(d.packs().requests().size(), 2u);
}

TEST(Downloader, PresentPacksAreNeverAskedFor) {
    Downloads d;
    d.start({"games/dino", "games/space"});
    EXPECT_EQ(global.for_load[0].pending, 0);
    EXPECT_EQ(global.for_load[1].pending, 0);
    EXPECT_TRUE(d.g->debug_has("remote: content downloaded - dino"));
    room_restart();
    d.g->frames(40);
    EXPECT_TRUE(d.packs().requests().empty());
}

TEST(Downloader, OnlyTheMissingPackIsFetched) {
    Downloads d;
    d.start({"games/dino"});
    d.g->frames(40);
    ASSERT_EQ(d.packs().requests().size(), 1u);
    EXPECT_EQ(d.packs().requests()[0], "games/space");
}

TEST(Downloader, ATapOnTheOtherTileCancelsAndGoesFirst) {
    Downloads d;
    d.start();
    ASSERT_EQ(d.frames_until_request(1), 10);
    d.packs().progress("games/dino", 10, 100);
    d.g->frames(1);

    // The tile of the pack being fetched: nothing changes.
    downloader_prefer("dino");
    d.g->frames(1);
    EXPECT_EQ(d.packs().cancels(), 0);
    EXPECT_TRUE(d.dl().load);
    global.res_load.clear();

    // The other tile: the running download is cancelled and the queue built 10 frames after the tap.
    downloader_prefer("space");
    EXPECT_EQ(global.res_load, "space");
    EXPECT_EQ(d.packs().cancels(), 1);
    EXPECT_EQ(d.dl().alarm[2], 10);
    d.g->frames(1); // the "cancel" answer
    EXPECT_FALSE(d.dl().load);
    EXPECT_TRUE(d.g->debug_has("remote: cancel in async"));
    // 10 frames from the tap to the build, 10 more to the request.
    EXPECT_EQ(d.frames_until_request(2), 19);
    EXPECT_EQ(d.packs().requests().back(), "games/space");

    d.packs().complete("games/space");
    EXPECT_EQ(d.frames_until_request(3), 15);
    EXPECT_EQ(global.res_load, "");
    EXPECT_TRUE(d.g->debug_has("remote: in if in async"));
    EXPECT_EQ(d.packs().requests().back(), "games/dino");
    d.packs().complete("games/dino");
    d.g->frames(40);
    EXPECT_EQ(d.packs().requests().size(), 3u) << "the completed tapped pack is not asked for again";
}

TEST(Downloader, ATapBetweenChoiceAndRequestKeepsTheChoice) {
    Downloads d;
    d.start();
    d.g->frames(3);
    downloader_prefer("space");
    EXPECT_EQ(d.packs().cancels(), 0);
    EXPECT_EQ(d.frames_until_request(1), 7);
    EXPECT_EQ(d.packs().requests().back(), "games/dino");
    d.g->frames(20);
    EXPECT_EQ(d.packs().requests().size(), 1u) << "the build the tap armed found a download running";
    d.packs().complete("games/dino");
    EXPECT_EQ(d.frames_until_request(2), 15);
    EXPECT_EQ(d.packs().requests().back(), "games/space");
}

TEST(Downloader, ErrorLeavesTheTappedPackFirstForTheNextBuild) {
    Downloads d;
    d.start();
    ASSERT_EQ(d.frames_until_request(1), 10);
    global.res_load = "space"; // tapped while "dino" was on its way; that build found it running
    d.packs().fail("games/dino");
    d.g->frames(1);
    EXPECT_FALSE(d.dl().load);
    EXPECT_EQ(d.dl().to_download, "");
    EXPECT_TRUE(d.g->debug_has("remote: error in async"));
    d.g->frames(60);
    EXPECT_EQ(d.packs().requests().size(), 1u) << "no timer retries";
    EXPECT_EQ(global.res_load, "space");
    room_restart();
    ASSERT_EQ(d.frames_until_request(2), 11);
    EXPECT_EQ(d.packs().requests().back(), "games/space");
}

TEST(Downloader, OfflineAndRefusedRequests) {
    {
        Downloads d;
        d.start({}, false);
        d.g->frames(11);
        EXPECT_TRUE(d.g->debug_has("remote: not internet"));
        EXPECT_TRUE(d.packs().requests().empty());
        EXPECT_EQ(d.dl().to_download, "");
        EXPECT_FALSE(d.dl().load);
    }
    {
        Downloads d;
        d.start();
        d.packs().refuse("games/dino");
        ASSERT_EQ(d.frames_until_request(1), 10);
        EXPECT_TRUE(d.g->debug_has("remote: dino content can't download"));
        EXPECT_EQ(d.dl().to_download, "dino");
        EXPECT_FALSE(d.dl().load);
        d.g->frames(60);
        EXPECT_EQ(d.packs().requests().size(), 1u);
    }
}

TEST(Downloader, BrokenServiceAnswersAreRefusalsNotCrashes) {
    for (const char* odd :
         {"<html>busy</html>", "{\"r\":5}", "[\"start\"]", "{\"result\":\"start\"}", "{\"r\":"}) {
        Downloads d;
        d.start();
        OddPlatform plat(d.g->platform());
        plat.packs_.download_answer = odd;
        d.g->frames(11);
        EXPECT_TRUE(d.g->debug_has("remote: dino content can't download")) << odd;
        EXPECT_FALSE(d.dl().load) << odd;
        // A check answer other than the exact ready text is only logged; the pack stays pending.
        plat.packs_.set_ready("games/dino", true);
        plat.packs_.check_answer = odd;
        downloader_create();
        EXPECT_EQ(global.for_load[0].pending, 1) << odd;
        EXPECT_TRUE(d.g->debug_has(odd));
    }
}

TEST(Downloader, AnswersForOtherPacksAreNotItsOwn) {
    Downloads d;
    d.start();
    ASSERT_EQ(d.frames_until_request(1), 10);
    // A language pack finishing, failing or moving on the language screen's behalf.
    d.g->async(answer("complete", "fr"));
    d.g->async(answer("error", "fr"));
    d.g->async({{"id", "remote_assets"},
                {"status", "download"},
                {"name", "fr"},
                {"total_size", 50},
                {"downloaded_size", 50}});
    d.g->async(answer("complete", "games/space"));
    d.g->frames(1);
    EXPECT_TRUE(d.dl().load);
    EXPECT_EQ(d.dl().to_download, "dino");
    EXPECT_EQ(d.dl().pr_max, 0);
    EXPECT_EQ(global.for_load[1].pending, 1);
    // An answer that names no pack is taken, as the service always answered.
    d.g->async({{"id", "remote_assets"}, {"status", "complete"}});
    d.g->frames(1);
    EXPECT_EQ(global.for_load[0].pending, 0);
}

TEST(Downloader, BadSizesGiveAnEmptyBar) {
    Downloads d;
    d.start();
    ASSERT_EQ(d.frames_until_request(1), 10);
    const nlohmann::json sizes[][2] = {{0, 0},       {"big", 10}, {100, "half"},
                                       {nullptr, 5}, {100, -20},  {100, 250}};
    for (auto& s : sizes) {
        d.g->async({{"id", "remote_assets"},
                    {"status", "download"},
                    {"name", "games/dino"},
                    {"total_size", s[0]},
                    {"downloaded_size", s[1]}});
        d.g->frames(1);
        double p = -1;
        ASSERT_TRUE(downloader_fetching("dino", p));
        EXPECT_FALSE(std::isnan(p)) << s[0] << " " << s[1];
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 1);
        if (!s[0].is_number() || s[0] == 0 || !s[1].is_number() || s[1] == -20) {
            EXPECT_EQ(p, 0) << s[0] << s[1];
        }
    }
}

TEST(Downloader, NoBuildInTheRoomLeftLast) {
    Downloads d;
    d.start();
    instance_destroy_all<obj_downloader>();
    global.room_pre = dl_room(); // entered again from itself
    room_restart();
    d.g->frames(40);
    EXPECT_TRUE(d.packs().requests().empty());
}

TEST(Downloader, CompletionTellsEveryTile) {
    Downloads d;
    d.start();
    auto* dino = instance_create<obj_menu_game_button>(180, 470);
    dino->game_room = room_id("rm_map_puzzle");
    auto* space = instance_create<obj_menu_game_button>(380, 295);
    space->game_room = room_id("rm_puzzle");
    event_user(*dino, 1);
    event_user(*space, 1);
    EXPECT_EQ(dino->load_name, "dino");
    EXPECT_EQ(space->load_name, "space");
    ASSERT_EQ(d.frames_until_request(1), 10);
    d.packs().complete("games/dino");
    d.g->frames(1);
    EXPECT_EQ(dino->load_name, "");
    EXPECT_EQ(space->load_name, "space");
}

TEST(Downloader, InTheMenuWithItsTiles) {
    TestGame g({.os = "android", .device_lang = "en", .draw = false}, [](const std::filesystem::path& save) {
        use_standin_assets(save);
        std::ofstream(save / "first_start.txt") << "kek";
        std::ofstream(save / "setting.json") << R"({"lang":"en","run":3,"sound":1,"music":1,"rate":0})";
    });
    g.platform().device().send_assets_copy();
    ASSERT_TRUE(g.run_until_room(room_id("rm_menu"), 1500));
    ASSERT_TRUE(tap_promo_play(g)); // the menu and its downloader come after the promotion
    ASSERT_TRUE(instance_exists<obj_downloader>());
    auto& packs = g.platform().packs();
    obj_menu_game_button *dino = nullptr, *space = nullptr;
    with<obj_menu_game_button>([&](obj_menu_game_button& b) {
        if (b.game_room == room_id("rm_map_puzzle")) dino = &b;
        if (b.game_room == room_id("rm_puzzle")) space = &b;
    });
    ASSERT_TRUE(dino && space);
    EXPECT_EQ(dino->load_name, "dino");
    EXPECT_EQ(space->load_name, "space");
    ASSERT_TRUE(g.run_until([&] { return !packs.requests().empty(); }, 60));
    EXPECT_EQ(packs.requests().back(), "games/dino");
    packs.progress("games/dino", 25, 100);
    g.frames(1);
    auto* d = instance_find<obj_downloader>();
    EXPECT_EQ(d->pr_max, 100);
    EXPECT_EQ(d->pr_cur, 25);

    // A tap on the space tile while "dino" is fetched: cancelled, then "space" first.
    g.touch(0, space->x, space->y);
    ASSERT_TRUE(g.run_until([&] { return packs.cancels() > 0; }, 30));
    const long long tapped = g.frame();
    EXPECT_EQ(global.res_load, "space");
    ASSERT_TRUE(g.run_until([&] { return packs.requests().size() == 2; }, 60));
    EXPECT_EQ(g.frame() - tapped, 20);
    EXPECT_EQ(packs.requests().back(), "games/space");
    packs.complete("games/space");
    g.frames(1);
    EXPECT_EQ(space->load_name, "");
    EXPECT_EQ(dino->load_name, "dino");
}
