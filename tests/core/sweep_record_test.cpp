// The record the missing-file sweep (scripts/sweep) reads: what a run loaded, from the copy of the
// pack it was given, and where it ended.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/game_boot.h"
#include "tests/support/pack_without.h"
#include "tests/support/returning_player.h"
#include "tests/support/looks_or_sound.h"
#include "tests/support/scratch_dir.h"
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

// Played only by the case below, in a process of its own: one check of looks fails, one of
// progress fails, then the case gives up.
TEST(SweepRecord, DISABLED_ChecksThatFail) {
    EXPECT_EQ(1, 2) << looks_or_sound;
    {
        LOOKS_OR_SOUND();
        EXPECT_TRUE(false) << "a voice";
    }
    EXPECT_EQ(3, 4) << "the round";
    ASSERT_TRUE(false) << "gives up";
}

TEST(SweepRecord, TheCaseEndLineListsEveryFailedCheckMarkedOrNotAndWhetherItGaveUp) {
    const ScratchDir scratch;
    const auto rec = scratch.path / "record.jsonl";
    const std::string cmd = "GAME_SWEEP_RECORD='" + rec.string() + "' /proc/" + std::to_string(::getpid()) +
                            "/exe --gtest_also_run_disabled_tests --gtest_filter=SweepRecord.DISABLED_ChecksThatFail"
                            " > /dev/null 2>&1";
    EXPECT_NE(std::system(cmd.c_str()), 0) << "the case fails";
    std::ifstream in(rec);
    std::string line;
    ASSERT_TRUE(std::getline(in, line)) << "no case line in " << rec;
    const auto j = nlohmann::json::parse(line);
    EXPECT_EQ(j["case_end"], "SweepRecord.DISABLED_ChecksThatFail");
    EXPECT_TRUE(j["gave_up"]);
    ASSERT_EQ(j["failed_checks"].size(), 4u);
    const std::vector<bool> looks = {true, true, false, false};
    for (size_t i = 0; i < 4; ++i) {
        const auto& c = j["failed_checks"][i];
        EXPECT_EQ(c["looks_or_sound"], looks[i]) << i;
        EXPECT_EQ(c["fatal"], i == 3) << i;
        EXPECT_EQ(c["file"], "tests/core/sweep_record_test.cpp") << i;
        EXPECT_GT(c["line"].get<int>(), 0);
    }
    EXPECT_NE(j["failed_checks"][2]["message"].get<std::string>().find("the round"), std::string::npos);
}
