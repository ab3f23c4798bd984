// The record the missing-file sweep (scripts/sweep) reads: what a run loaded, from the copy of the
// pack it was given, and where it ended.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/game_boot.h"
#include "tests/support/pack_without.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"

namespace {
bool lists(const nlohmann::json& files, const std::string& path) {
    for (const auto& f : files)
        if (std::filesystem::path(f.get<std::string>()).lexically_normal() == path) return true;
    return false;
}
} // namespace

TEST(SweepRecord, AMenuRunOnACopyListsWhatItReadInTheCopyAndTheRoomsItEntered) {
    const PackWithout pack({"UI/menu/fox_img/body.png"});
    const auto rec = pack.scratch / "record.jsonl";
    const std::string copy = pack.dir.string();
    ::setenv("GAME_SWEEP_PACK", copy.c_str(), 1);
    ::setenv("GAME_SWEEP_RECORD", rec.c_str(), 1);
    {
        TestGame g({}, returning_player_launch()); // sets the pack itself as the assets root
        g.platform().device().send_assets_copy();
        EXPECT_TRUE(g.run_until_room(room_id("rm_menu"), 1500));
        EXPECT_TRUE(pass_promo(g));
        g.frames(5);
    }
    ::unsetenv("GAME_SWEEP_PACK");
    ::unsetenv("GAME_SWEEP_RECORD");

    std::ifstream in(rec);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const auto j = nlohmann::json::parse(line);
    EXPECT_FALSE(std::getline(in, line)) << "one line per game";
    EXPECT_EQ(j["test"], "SweepRecord.AMenuRunOnACopyListsWhatItReadInTheCopyAndTheRoomsItEntered");
    EXPECT_EQ(j["last_room"], "rm_menu");
    ASSERT_FALSE(j["rooms"].empty());
    EXPECT_EQ(j["rooms"].front(), "rm_start");
    EXPECT_EQ(j["rooms"].back(), "rm_menu");
    // A tile's skeleton, the picture beside it and the one taken out, which was tried all the same.
    EXPECT_TRUE(lists(j["files"], copy + "/UI/menu/coloring.json"));
    EXPECT_TRUE(lists(j["files"], copy + "/UI/menu/coloring_img/body.png"));
    EXPECT_TRUE(lists(j["files"], copy + "/UI/menu/fox_img/body.png"));
    bool sound = false;
    for (const auto& f : j["files"]) {
        const std::string s = f;
        EXPECT_NE(s.rfind(GAME_STANDIN_DIR "/", 0), 0u) << s << " was read from the pack, not the copy";
        sound = sound || s.ends_with(".ogg");
    }
    EXPECT_TRUE(sound) << "the menu's sounds";
    EXPECT_TRUE(j["saved"].contains("setting.json"));
    EXPECT_FALSE(j["debug"].empty());
}
