// "healplatf.sav": written on entering the level from the menu, and read key by key, so a damaged
// file loses only its bad keys and touches no other save.
#include <gtest/gtest.h>

#include <map>

#include "tests/games/platformer/platformer_fixture.h"

namespace {
// Launches the game with a given save text, enters the level by taps and compares what the game
// writes back. The comparison is on the whole text, so key order and number format count as well
// as values. This line is the result expected when there is no file or nothing in it can be used.
// After entry the progress lives in platf(), and a room restart works from that memory rather than
// from the file.
const char* const defaults_line =
    R"({"stg":0,"lvl":0,"skl":1,"stt":[100,0,5,5,5,5],"stgmenu":0,"std":[0,100,5]})";

// Maps file name to content for the save folder, leaving out the platformer's own save and two
// files whose changes are not to count here.
std::map<std::string, std::string> other_saves(const std::filesystem::path& dir) {
    std::map<std::string, std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename() != platf_save_file && e.path().filename() != "discovered.json" &&
            e.path().filename() != "metrica.json")
            out[e.path().filename().string()] = read_text(e.path());
    return out;
}
} // namespace

TEST(PlatformerSave, FromTheMenuByTapsWithNoFileTheDefaultsAreSavedAsOneLine) {
    Platf p;
    ASSERT_TRUE(p.enter());
    EXPECT_EQ(p.g.current_room_name(), "rm_platformer");
    EXPECT_EQ(p.saved(), defaults_line);
    EXPECT_FALSE(std::filesystem::exists(p.g.save(std::string(platf_save_file) + ".tmp")));
}

TEST(PlatformerSave, DamagedFilesLoseOnlyTheirBadKeysAndAreRewrittenWhole) {
    struct Case {
        const char* file;
        const char* expected;
    };
    // Arrays are repaired by element: std [9,1,1] becomes [0,1,1], keeping the two good values,
    // while the one-element stt comes back as the full default. The stgmenu written is the stage
    // itself, whatever the file held, because the play button stores it: 2 with stage 0 becomes 0.
    const Case cases[] = {
        {"not json at all", defaults_line},
        {"[1,2,3]", defaults_line},
        {R"({"stt":[1],"stg":2})",
         R"({"stg":2,"lvl":0,"skl":1,"stt":[100,0,5,5,5,5],"stgmenu":2,"std":[0,100,5]})"},
        {R"({"lvl":"x","stg":3,"skl":1.5})",
         R"({"stg":3,"lvl":0,"skl":1.5,"stt":[100,0,5,5,5,5],"stgmenu":3,"std":[0,100,5]})"},
        {R"({"skl":-1,"lvl":4,"stgmenu":2})",
         R"({"stg":0,"lvl":4,"skl":1,"stt":[100,0,5,5,5,5],"stgmenu":0,"std":[0,100,5]})"},
        {R"({"stg":1e9,"skl":0.8})",
         R"({"stg":0,"lvl":0,"skl":0.8,"stt":[100,0,5,5,5,5],"stgmenu":0,"std":[0,100,5]})"},
        {R"({"std":[9,1,1],"stt":[60,2,6,7,8,9]})",
         R"({"stg":0,"lvl":0,"skl":1,"stt":[60,2,6,7,8,9],"stgmenu":0,"std":[0,1,1]})"},
        // HP above what its max-HP level allows, a gun that does not exist, a level of 0
        {R"({"stt":[500,7,5,0,5.5,5],"std":[1,-3,1000],"lvl":9.5})",
         R"({"stg":0,"lvl":0,"skl":1,"stt":[100,0,5,5,5,5],"stgmenu":0,"std":[1,100,5]})"},
    };
    for (const Case& c : cases) {
        Platf p(c.file);
        ASSERT_TRUE(p.boot()) << c.file;
        // Taken after the boot, so that only what entering the platformer does to the other saves
        // is compared.
        const auto before = other_saves(p.g.save_dir());
        ASSERT_TRUE(p.enter_by_taps()) << c.file;
        EXPECT_EQ(p.saved(), c.expected) << c.file;
        // The other saves are as they were.
        auto after = other_saves(p.g.save_dir());
        EXPECT_EQ(after, before) << c.file;
        // Guards the comparison above, which two empty maps would also pass.
        EXPECT_TRUE(before.count("game.data")) << c.file;
        EXPECT_FALSE(std::filesystem::exists(p.g.save(std::string(platf_save_file) + ".tmp")));
    }
}

TEST(PlatformerSave, ARestartKeepsTheProgressInMemoryAndWritesNothing) {
    Platf p(R"({"stg":2,"lvl":3,"skl":1.2,"stt":[70,1,5,5,5,5],"stgmenu":2,"std":[0,100,5]})");
    ASSERT_TRUE(p.enter());
    const std::string line = p.saved();
    // With the file removed, any write during the restart would bring it back and be noticed.
    std::filesystem::remove(p.g.save(platf_save_file));
    // Differs from the 3 in the file, so finding 5 after the restart shows that the level came
    // from memory.
    platf().platf_lvl = 5;
    ASSERT_TRUE(p.restart());
    EXPECT_EQ(p.ctrl()->lvl_game_platf, 5);
    EXPECT_DOUBLE_EQ(p.doc()->hp, 70);
    EXPECT_EQ(p.doc()->gun_type, 1);
    EXPECT_FALSE(std::filesystem::exists(p.g.save(platf_save_file)));
    EXPECT_EQ(line, R"({"stg":2,"lvl":3,"skl":1.2,"stt":[70,1,5,5,5,5],"stgmenu":2,"std":[0,100,5]})");
}

TEST(PlatformerSave, ThePlayButtonStoresTheStageTheMenuShows) {
    Platf p(R"({"stg":3,"stgmenu":1})");
    ASSERT_TRUE(p.boot());
    p.g.touch(0, 420, 110);
    ASSERT_TRUE(p.g.run_until_room(room_id("rm_menu_platformer"), 300));
    // Read between the two taps, which is why the test does not use enter(): the menu opens on the
    // saved stgmenu of 1, and the play tap then saves 3.
    EXPECT_EQ(platf().stage, 1);
    p.g.frames(30);
    p.g.touch(0, 672, 268);
    ASSERT_TRUE(p.g.run_until([] { return healplatf_control() != nullptr; }, 300));
    EXPECT_EQ(read_json(p.g.save(platf_save_file))["stgmenu"], 3);
    EXPECT_EQ(read_json(p.g.save(platf_save_file))["stg"], 3);
}
