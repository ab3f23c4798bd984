/*
 * Runs the desktop pack downloader against a folder that plays the server and follows packs from
 * the request to their place under save/packs. A download call only starts the job; platform_tick
 * then copies a limited amount per frame and queues answers, which the tests collect with take. A
 * test therefore has to tick until running() is false before it looks for a finished pack.
 * Cancelling, going offline and replacing an old copy are checked both by the answers and by what
 * is left on disk.
 */
#include <algorithm>

#include "engine/io/json.h"

#include "engine/io/save_area.h"
#include "engine/platform/desktop_platform.h"
#include "platform_fixture.h"

namespace {
// Replies compared with these constants must match as exact text, spacing included.
const std::string kReady = R"({"r":"ready"})";
const std::string kNotReady = R"({"r":"not_ready"})";
std::string r_of(const std::string &reply) { return nlohmann::json::parse(reply)["r"]; }
} // namespace

class DesktopPacksTest : public PlatformTest {
  protected:
    std::unique_ptr<DesktopPlatform> dp;
    void SetUp() override {
        PlatformTest::SetUp();
        auto server = root / "server";
        // The two files of fr add up to 3000 + 1500 = 4500 bytes, and one lies in a subfolder so
        // that nested paths are copied too.
        put(server / "fr" / "voice.ogg", std::string(3000, 'v'));
        put(server / "fr" / "sub" / "b.txt", std::string(1500, 'b'));
        put(server / "de" / "x.ogg", std::string(10, 'x'));
        put(server / "games" / "dino" / "game_revive" / "frame_0.png", std::string(700, 'p'));
        put(server / "space" / "garage" / "a.png", "s"); // a content pack served flat
        std::filesystem::create_directories(server / "empty");
        // A plain file beside the folders: the listing test expects it not to be offered as a
        // pack.
        put(server / "index.json", "{}");
        PlatformSettings s;
        s.os = OS::Windows; // no copy notice in the queue
        s.pack_server = server.string();
        // At 1024 bytes a frame, 4500 bytes need five frames (4 * 1024 = 4096 is too few), which
        // leaves time to cancel or go offline midway.
        s.pack_kb_per_frame = 1;
        dp = std::make_unique<DesktopPlatform>(s);
        // The registered pointer stays valid for the whole test: the base TearDown sets the
        // platform to null before the fixture's members are destroyed.
        platform_set(dp.get());
    }
    // Ticks until the download ends; the answers it gave, in order.
    std::vector<nlohmann::json> run(int limit = 100) {
        std::vector<nlohmann::json> all;
        // The limit keeps a download that never ends from hanging the test. Draining after each
        // tick keeps the answers in the order they were queued.
        for (int i = 0; i < limit && dp->packs().running(); ++i) {
            platform_tick();
            for (auto &m : take())
                all.push_back(m);
        }
        return all;
    }
};

TEST_F(DesktopPacksTest, DownloadReportsProgressOverFramesThenCompletes) {
    EXPECT_EQ(dp->packs().check("fr"), kNotReady);
    EXPECT_EQ(dp->packs().download("fr"), R"({"r":"start"})");
    EXPECT_EQ(dp->packs().check("fr"), kNotReady);
    auto answers = run();
    // 4500 bytes at 1 KB a frame: five progress answers, then "complete".
    ASSERT_EQ(answers.size(), 6u);
    // Starting at -1 lets the first answer report any size from 0 up, while each later one must be
    // strictly larger.
    double last = -1;
    // The last answer is left out because "complete" carries no sizes. Writing i + 1 < size() also
    // avoids the unsigned wrap that size() - 1 would give on an empty list.
    for (size_t i = 0; i + 1 < answers.size(); ++i) {
        const auto &m = answers[i];
        EXPECT_EQ(m["id"], "remote_assets");
        EXPECT_EQ(m["status"], "download");
        EXPECT_EQ(m["name"], "fr");
        EXPECT_EQ(m["total_size"], 4500);
        EXPECT_GT(m["downloaded_size"].get<double>(), last);
        last = m["downloaded_size"];
    }
    EXPECT_EQ(last, 4500);
    EXPECT_EQ(answers.back(),
              (nlohmann::json{{"id", "remote_assets"}, {"status", "complete"}, {"name", "fr"}}));

    EXPECT_EQ(dp->packs().check("fr"), kReady);
    EXPECT_EQ(get(root / "save" / "packs" / "fr" / "voice.ogg"), std::string(3000, 'v'));
    EXPECT_EQ(get(root / "save" / "packs" / "fr" / "sub" / "b.txt"), std::string(1500, 'b'));
    // A finished pack is reached through the ordinary asset lookup, by a path that starts with the
    // pack's name.
    EXPECT_EQ(asset_path("fr/voice.ogg"), (root / "save" / "packs" / "fr" / "voice.ogg").string());
    EXPECT_FALSE(std::filesystem::exists(root / "save" / "packs" / ".partial" / "fr"));
}

TEST_F(DesktopPacksTest, ContentPacksByTheirGamesPath) {
    // games/dino exists at that path on the server, but space lies at the server's top level. Both
    // must end up under the requested name, so space is stored as games/space.
    for (std::string pack : {"games/dino", "games/space"}) {
        ASSERT_EQ(dp->packs().download(pack), R"({"r":"start"})") << pack;
        auto answers = run();
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.back()["status"], "complete");
        EXPECT_EQ(answers.back()["name"], pack);
        EXPECT_EQ(dp->packs().check(pack), kReady);
    }
    EXPECT_TRUE(
        std::filesystem::exists(root / "save" / "packs" / "games" / "dino" / "game_revive" / "frame_0.png"));
    EXPECT_TRUE(std::filesystem::exists(root / "save" / "packs" / "games" / "space" / "garage" / "a.png"));
}

TEST_F(DesktopPacksTest, OneDownloadAtATimeAndRefusals) {
    ASSERT_EQ(r_of(dp->packs().download("fr")), "start");
    // While one download runs, a new request is refused even for the same pack.
    EXPECT_EQ(r_of(dp->packs().download("de")), "busy");
    EXPECT_EQ(r_of(dp->packs().download("fr")), "busy");
    run();
    // The busy request was dropped, not queued, so finishing fr does not bring de along.
    EXPECT_EQ(dp->packs().check("de"), kNotReady);
    EXPECT_EQ(r_of(dp->packs().download("xx")), "not_found");
    // Seen from the server folder, ../save is a folder that exists by now, so the refusal must
    // come from the form of the name. Such names give "error", while a well-formed unknown name
    // gives "not_found".
    EXPECT_EQ(r_of(dp->packs().download("../save")), "error");
    EXPECT_EQ(r_of(dp->packs().download("/etc")), "error");
    EXPECT_EQ(dp->packs().check("../server/fr"), kNotReady);

    // An empty pack completes on its first frame.
    ASSERT_EQ(r_of(dp->packs().download("empty")), "start");
    auto answers = run();
    ASSERT_EQ(answers.size(), 2u);
    // A progress answer with a total of 0 still comes before "complete", so code that computes a
    // percentage has to expect a zero total.
    EXPECT_EQ(answers[0]["total_size"], 0);
    EXPECT_EQ(answers[1]["status"], "complete");
    EXPECT_EQ(dp->packs().check("empty"), kReady);
}

TEST_F(DesktopPacksTest, CancelStopsAndLeavesNothingHalfCopied) {
    ASSERT_EQ(r_of(dp->packs().download("fr")), "start");
    // Two frames copy at most 2048 of the 4500 bytes, so the cancel lands mid-copy. The take()
    // below drops the progress answers, leaving only the cancel answer to count.
    platform_tick();
    platform_tick();
    take();
    dp->packs().cancel();
    auto got = take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (nlohmann::json{{"id", "remote_assets"}, {"status", "cancel"}, {"name", "fr"}}));
    EXPECT_FALSE(dp->packs().running());
    EXPECT_EQ(dp->packs().check("fr"), kNotReady);
    EXPECT_FALSE(std::filesystem::exists(root / "save" / "packs" / "fr"));
    EXPECT_FALSE(std::filesystem::exists(root / "save" / "packs" / ".partial" / "fr"));
    // Ten frames would be enough to copy all of fr, so silence here shows that the job is really
    // gone.
    for (int i = 0; i < 10; ++i)
        platform_tick();
    EXPECT_TRUE(take().empty());
    dp->packs().cancel(); // nothing running: no answer
    EXPECT_TRUE(take().empty());
    // A new download may start at once.
    EXPECT_EQ(r_of(dp->packs().download("de")), "start");
}

TEST_F(DesktopPacksTest, LosingTheNetworkFailsTheDownload) {
    ASSERT_EQ(r_of(dp->packs().download("fr")), "start");
    platform_tick();
    // The loss is noticed on the next tick: the first tick gave the progress answer, the second
    // gives only the error.
    dp->device().set_online(false);
    platform_tick();
    auto got = take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["status"], "download");
    EXPECT_EQ(got[1], (nlohmann::json{{"id", "remote_assets"}, {"status", "error"}, {"name", "fr"}}));
    EXPECT_EQ(dp->packs().check("fr"), kNotReady);
    EXPECT_FALSE(dp->packs().running());
}

TEST_F(DesktopPacksTest, ARepeatedDownloadReplacesTheOldCopy) {
    dp->packs().download("de");
    run();
    // The server has no such file, so it would survive only if the new copy were merged into the
    // old folder.
    put(root / "save" / "packs" / "de" / "stale.txt", "old");
    dp->packs().download("de");
    EXPECT_EQ(dp->packs().check("de"), kNotReady); // while it runs
    run();
    EXPECT_EQ(dp->packs().check("de"), kReady);
    EXPECT_FALSE(std::filesystem::exists(root / "save" / "packs" / "de" / "stale.txt"));
    EXPECT_TRUE(std::filesystem::exists(root / "save" / "packs" / "de" / "x.ogg"));
}

TEST_F(DesktopPacksTest, ListGivesTopLevelFoldersOneACall) {
    std::vector<std::string> names;
    // A call with a path starts the listing and calls without one continue it, so the position is
    // kept between calls. Only the top level counts: games is one entry, without dino.
    for (std::string n = dp->packs().list("./"); !n.empty(); n = dp->packs().list())
        names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"de", "empty", "fr", "games", "space"}));
    EXPECT_EQ(dp->packs().list(), "");
    EXPECT_EQ(dp->packs().list("./"), "de"); // starts over

    PlatformSettings none;
    DesktopPlatform bare(none);
    EXPECT_EQ(bare.packs().list("./"), "");
    EXPECT_EQ(r_of(bare.packs().download("fr")), "not_found");
}

// The replaced copy leaves the pack's place at once and the disk over the next frames.
TEST_F(DesktopPacksTest, AReplacedCopyIsDeletedOverLaterFrames) {
    dp->packs().download("de");
    run();
    // Many stale files give the deletion enough work to spread over several frames.
    for (int i = 0; i < 100; ++i)
        put(root / "save" / "packs" / "de" / "old" / ("stale_" + std::to_string(i) + ".txt"), "old");
    dp->packs().download("de");
    run();
    EXPECT_EQ(dp->packs().check("de"), kReady);
    EXPECT_FALSE(std::filesystem::exists(root / "save" / "packs" / "de" / "old"));
    EXPECT_TRUE(std::filesystem::exists(root / "save" / "packs" / "de" / "x.ogg"));
    // The replaced copy waits in .partial.old, which lies among the packs, so that name must be
    // neither ready nor downloadable.
    EXPECT_EQ(dp->packs().check(".partial.old"), kNotReady);
    EXPECT_EQ(dp->packs().download(".partial.old"), R"({"r":"error"})");
    // The download has already ended, so the clean-up has to go on with later ticks even when
    // nothing is running.
    for (int i = 0; i < 10; ++i)
        platform_tick();
    EXPECT_FALSE(std::filesystem::exists(root / "save" / "packs" / ".partial.old"));
    std::vector<std::string> left;
    for (auto& e : std::filesystem::directory_iterator(root / "save" / "packs"))
        left.push_back(e.path().filename().string());
    // directory_iterator promises no order, so the names are sorted before the comparison. The
    // .partial folder itself stays behind.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".partial", "de"}));
}
