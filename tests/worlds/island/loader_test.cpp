/*
 * Checks how the island's resource loader caches, queues, retries and frees pictures, skeletons
 * and streams. Each test but the last starts from a launched game whose queue and analytics have
 * been emptied, loads by name, then compares the cached name, the queue, the read counter and the
 * reported events. A reset only forgets names, while a clean also frees what is queued, so many
 * tests end with a clean and look at what survived it. The last test instead ends a whole run and
 * counts the streams left open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/io/save_area.h"
#include "shell/snd.h"
#include "tests/worlds/island/island_fixture.h"
#include "worlds/island/chain/island_loader.h"

namespace {
// The island world entered once, so the loader's queue exists, and the queue emptied.
struct Loader : Island {
    // Emptying the analytics last matters: later tests expect exact event counts, or no records at
    // all, from their own loads only.
    Loader(TestGameOptions opt = {.draw = false}) : Island("", "", opt) {
        EXPECT_TRUE(to_menu());
        next_island_game(0);
        g.frames(1);
        scr_resource_clean();
        g.platform().analytics().clear();
    }
    // Counts entries rather than asking whether one exists, because the same name can stand in the
    // queue twice after a reset.
    int queued(const std::string& name) {
        int n = 0;
        for (const auto& r : island_loaded_res())
            n += r.name == name;
        return n;
    }
};
} // namespace

TEST(IslandLoader, ACachedPictureIsReadOnceAndAResetReadsAndQueuesItAgain) {
    Loader t;
    // The read counter keeps running, so the tests compare against its value at the start and not
    // against fixed numbers.
    long long reads = island_loader_reads();
    int a = scr_load_sprite("spr_sea", "boats/background/sea_back.png");
    int b = scr_load_sprite("spr_sea", "boats/background/sea_back.png");
    EXPECT_EQ(a, b);
    EXPECT_EQ(island_loader_reads(), reads + 1);
    EXPECT_EQ(sprite_get_xoffset(a), sprite_get_width(a) / 2.0);
    EXPECT_EQ(island_resource("spr_sea"), a);

    // The reset sets the name back to -1 but leaves the queue alone. The next load therefore makes
    // a second sprite, and the first stays reachable only through its queue entry.
    scr_resource_init();
    EXPECT_EQ(island_resource("spr_sea"), -1);
    EXPECT_TRUE(sprite_exists(a)); // a reset frees nothing
    int c = scr_load_sprite("spr_sea", "boats/background/sea_back.png");
    EXPECT_NE(c, a);
    EXPECT_EQ(island_loader_reads(), reads + 2);
    EXPECT_EQ(t.queued("spr_sea"), 2);

    // Both entries named spr_sea must be freed here, the forgotten sprite a as well as the current
    // c.
    scr_resource_clean();
    EXPECT_FALSE(sprite_exists(a));
    EXPECT_FALSE(sprite_exists(c));
    EXPECT_TRUE(island_resource_undefined("spr_sea"));
    EXPECT_TRUE(island_loaded_res().empty());
}

TEST(IslandLoader, ACleanStopsAndClosesAQueuedStreamAndLeavesManualOnesAlone) {
    Loader t;
    // The last argument marks a stream as manual: snd_radio passes false and is queued, snd_click
    // passes true and stays out of the queue.
    int s = scr_load_stream("snd_radio", "game/gc_radio.ogg", false, false);
    int m = scr_load_stream("snd_click", "option/fx_button.ogg", false, true);
    ASSERT_GT(s, 0);
    ASSERT_GT(m, 0);
    EXPECT_EQ(t.queued("snd_click"), 0);
    int play = snd(s, true);
    ASSERT_TRUE(audio_is_playing(play));
    scr_resource_clean();
    EXPECT_FALSE(audio_is_playing(play));
    EXPECT_FALSE(audio_exists(s)) << "a stream no name reaches is closed";
    EXPECT_TRUE(island_resource_undefined("snd_radio"));
    // The manual stream keeps both its name and its handle through the clean.
    EXPECT_EQ(island_resource("snd_click"), m);
}

TEST(IslandLoader, AMissingPictureOnAndroidIsRetriedReportedAndGivesAGearThatTheNextCleanFrees) {
    Loader t;
    long long reads = island_loader_reads();
    int spr = scr_load_sprite("spr_nothing", "boats/none.png");
    // Four reads are the first try and three retries, with a sleep of 300 before each retry. Three
    // load errors and one fatal error are reported for them.
    EXPECT_EQ(island_loader_reads(), reads + 4);
    EXPECT_EQ(t.g.platform().device().sleeps(), (std::vector<int>{300, 300, 300}));
    // The reported path is the full one: the loader puts games/island/ before the name it was
    // given.
    const nlohmann::json params = {{"rname", "spr_nothing"}, {"fname", "games/island/boats/none.png"}};
    EXPECT_EQ(t.g.platform().analytics().count("sprite_load_error", params), 3);
    EXPECT_EQ(t.g.platform().analytics().count("sprite_fatal_error", params), 1);
    EXPECT_TRUE(t.g.debug_has("SPRITE LOAD ERROR! spr_nothing file:games/island/boats/none.png"));
    EXPECT_TRUE(t.g.debug_has("SPRITE LOAD FATAL ERROR! spr_nothing file:games/island/boats/none.png"));
    ASSERT_TRUE(sprite_exists(spr));
    // The gear is a sprite of its own with the width of spr_gear. Handing out spr_gear itself
    // would let the next clean delete the shared picture.
    EXPECT_NE(spr, spr_gear);
    EXPECT_EQ(sprite_get_width(spr), sprite_get_width(spr_gear));
    // Not cached: the next request tries the file again.
    EXPECT_NE(island_resource("spr_nothing"), spr);
    int again = scr_load_sprite("spr_nothing", "boats/none.png");
    // A second request costs four more reads, 4 + 4 = 8, and gives another gear that the clean
    // must free too.
    EXPECT_EQ(island_loader_reads(), reads + 8);
    scr_resource_clean();
    EXPECT_FALSE(sprite_exists(spr));
    EXPECT_FALSE(sprite_exists(again));
    EXPECT_TRUE(sprite_exists(spr_gear));
}

TEST(IslandLoader, OffAndroidOnlyTheLogLinesTell) {
    Loader t({.os = "ios", .draw = false});
    scr_load_sprite("spr_nothing", "boats/none.png");
    scr_load_stream("snd_nothing", "none.ogg", false, false);
    // Counting without parameters catches an event of that name for whichever file.
    EXPECT_EQ(t.g.platform().analytics().count("sprite_load_error"), 0);
    EXPECT_EQ(t.g.platform().analytics().count("audio_fatal_error"), 0);
    EXPECT_TRUE(t.g.debug_has("SPRITE LOAD FATAL ERROR! spr_nothing file:games/island/boats/none.png"));
    EXPECT_TRUE(t.g.debug_has("AUDIO LOAD FATAL ERROR obj! snd_nothing file:games/island/sound/none.ogg"));
}

TEST(IslandLoader, AMissingSoundIsRetriedReportedAndPlaysSilenceWithoutEndingTheGame) {
    Loader t;
    int s = scr_load_stream("snd_nothing", "none.ogg", false, false);
    EXPECT_EQ(s, -1);
    const nlohmann::json params = {{"rname", "snd_nothing"}, {"fname", "games/island/sound/none.ogg"}};
    EXPECT_EQ(t.g.platform().analytics().count("audio_load_error", params), 3);
    EXPECT_EQ(t.g.platform().analytics().count("audio_fatal_error", params), 1);
    EXPECT_TRUE(t.g.debug_has("AUDIO LOAD ERROR obj! snd_nothing file:games/island/sound/none.ogg"));
    EXPECT_EQ(t.g.platform().device().sleeps().size(), 3u);
    EXPECT_EQ(snd(s), -1);
    // A few frames are run so that an end of the game requested by the failed load would have time
    // to show.
    t.g.frames(3);
    EXPECT_FALSE(game_ended());
    EXPECT_EQ(t.queued("snd_nothing"), 0);
}

TEST(IslandLoader, AVoiceMissingFromTheLanguageIsMinusOneWithNoEvent) {
    Loader t;
    // After the reset the name reads -1, and the failed voice must leave it so. There is no retry
    // either, hence no sleeps.
    scr_resource_init();
    EXPECT_EQ(scr_load_stream_loc("snd_radio", "voice/none.ogg", false, false), -1);
    EXPECT_EQ(island_resource("snd_radio"), -1);
    EXPECT_TRUE(t.g.platform().analytics().records().empty());
    EXPECT_TRUE(t.g.platform().device().sleeps().empty());
    int v = scr_load_stream_loc("snd_navigation_start", "voice/ph_navigation_start_1.ogg", false, false);
    EXPECT_GT(v, 0);
    EXPECT_EQ(t.queued("snd_navigation_start"), 1);
}

TEST(IslandLoader, AnUnreadableSkeletonIsThePlaceholderCachedAndNeverDeleted) {
    Loader t;
    // The file exists but its JSON breaks off after the first key, so this is a failed parse and
    // not a missing file. The assets root is moved to this folder for the loader to find it.
    const auto dir = t.g.save_dir() / "assets";
    std::filesystem::create_directories(dir / "games/island");
    std::ofstream(dir / "games/island/broken.json") << "{\"skeleton\":";
    assets_root_set(dir.string());
    int spr = scr_load_sprite("spr_broken", "broken.json");
    EXPECT_EQ(spr, skeleton_fake);
    // The placeholder is cached and queued under the name, unlike the gear of a missing picture.
    // The clean must then drop the name yet spare skeleton_fake, which is shared.
    EXPECT_EQ(island_resource("spr_broken"), skeleton_fake);
    EXPECT_EQ(t.queued("spr_broken"), 1);
    scr_resource_clean();
    EXPECT_TRUE(sprite_exists(skeleton_fake));
    EXPECT_TRUE(island_resource_undefined("spr_broken"));
}

TEST(IslandLoader, TheCabinRowLoadsEverythingAndTheRepairRowItsClickByHand) {
    Loader t;
    scr_resource_set(room_id("rm_g5_cabine"));
    EXPECT_EQ(island_loaded_res().size(), 7u + 14u + 24u);
    EXPECT_TRUE(t.g.platform().analytics().records().empty()) << "every file of the row is in the pack";
    scr_resource_set(room_id("rm_gm_repair"));
    EXPECT_GT(island_resource("snd_click"), 0);
    EXPECT_EQ(t.queued("snd_click"), 0);
    // After three rows in turn the queue again holds 45 entries, so it does not pile up from row
    // to row.
    scr_resource_set(room_id("rm_gm_stock"));
    EXPECT_EQ(island_loaded_res().size(), 45u);
}

TEST(IslandLoader, TheRunsStreamsEndWithTheRun) {
    // The inner scope destroys the game before the last count. The click is loaded as manual on
    // purpose: a clean would leave it open, so only the end of the run can close it.
    const int before = audio_stream_count();
    {
        Island t;
        ASSERT_TRUE(t.enter_puzzle());
        scr_load_stream("snd_click", "option/fx_button.ogg", false, true);
        EXPECT_GE(audio_stream_count(), before + 5);
    }
    EXPECT_LE(audio_stream_count(), before);
}
