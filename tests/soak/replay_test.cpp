// Recorded play-throughs replay headless to the same rooms, saved files and analytics.
//
// The checked-in play-through (a first launch: the promotion's play button, the menu, the train
// tile, Play, the ride, the back button) is made again with `scripts/soak record` when the game changes on
// purpose.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/record.h"
#include "tests/soak/run_game.h"
#include "tests/support/test_game.h"

namespace fs = std::filesystem;

namespace {
fs::path scratch(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("soak_replay_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(p);
    return p;
}

std::vector<std::string> room_names(const nlohmann::json& rooms) {
    std::vector<std::string> out;
    for (auto& r : rooms)
        out.push_back(r[0].get<std::string>());
    return out;
}
} // namespace

TEST(Replay, TheMenuAssemblyRideAndBackPlayThroughReplaysTheSame) {
    const std::string file = soak_recording("menu_assembly_ride.jsonl");
    Recording rec;
    std::string err;
    ASSERT_TRUE(recording_load(file, rec, err)) << err;
    // The recording itself goes the whole way, so a re-recording that stops short is caught.
    const std::vector<std::string> want = {"rm_start",       "rm_menu",     "rm_free_res", "rm_inf_sborka",
                                           "rm_wagons_mech", "rm_free_res", "rm_menu"};
    EXPECT_EQ(room_names(rec.checks["rooms"]), want);
    EXPECT_TRUE(rec.checks["files"].contains("userdata.json"));
    EXPECT_FALSE(rec.checks["analytics"].empty());

    GameRun r = run_game("--replay " + file);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("replay: same"), std::string::npos) << r.out;
}

TEST(Replay, AReplayThatEndsElsewhereSaysWhatDiffers) {
    Recording rec;
    std::string err;
    ASSERT_TRUE(recording_load(soak_recording("menu_assembly_ride.jsonl"), rec, err)) << err;
    // Without its touches the run stays in the menu.
    for (auto& [f, fr] : rec.frames)
        fr.input = nlohmann::json::array();
    const fs::path file = scratch("untouched.jsonl");
    std::ofstream(file) << recording_text(rec);
    GameRun r = run_game("--replay " + file.string());
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("replay: DIFFERENT"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("differs: rooms"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("differs: file userdata.json: missing"), std::string::npos) << r.out;
    fs::remove(file);
}

TEST(Replay, ARecordingStartsFromTheSavedFilesAndReplaysThem) {
    // A returning player: language chosen, the start screens seen.
    const fs::path save = scratch("save"), file = scratch("returning.jsonl");
    fs::create_directories(save);
    std::ofstream(save / "first_start.txt") << "kek";
    std::ofstream(save / "setting.json") << R"({"lang":"en","music":1,"rate":0,"run":3,"sound":1})";
    GameRun made =
        run_game("--headless --seed 11 --frames 700 --save " + save.string() + " --record " + file.string() +
                 " --touch 300:736,287 --touch 400:220,110"); // the promotion's play, then the train tile
    ASSERT_EQ(made.status, 0) << made.out;
    Recording rec;
    std::string err;
    ASSERT_TRUE(recording_load(file.string(), rec, err)) << err;
    EXPECT_EQ(rec.header["files"]["first_start.txt"], "kek");
    EXPECT_EQ(rec.header["seed"], 11);
    EXPECT_EQ(rec.end, 700);
    EXPECT_EQ(room_names(rec.checks["rooms"]).back(), "rm_inf_sborka");
    EXPECT_EQ(rec.checks["files"]["setting.json"]["$json"]["run"], 4) << "the launch was counted";

    GameRun again = run_game("--replay " + file.string());
    EXPECT_EQ(again.status, 0) << again.out;
    EXPECT_NE(again.out.find("replay: same"), std::string::npos) << again.out;

    // A replay never plays over a player's files.
    const std::string before = read_text(save / "setting.json");
    GameRun refused = run_game("--replay " + file.string() + " --save " + save.string());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(read_text(save / "setting.json"), before);
    fs::remove_all(save);
    fs::remove(file);
}
