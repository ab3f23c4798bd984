#include "standin_fixture.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Gives four outputs: the two pictures, and the voice once for each language.
const char* kTwoFiles = R"({"languages": ["en", "fr"],
  "pictures": [{"file": "UI/a.png", "w": 8, "h": 8}, {"file": "UI/deep/b.png", "w": 8, "h": 8}],
  "voices": [{"file": "v.ogg", "length": 0.2}]})";

} // namespace

TEST_F(StandinTest, RebuildSkipsUnchangedFilesAndRemovesDroppedOnes) {
    data_file("core.json", kTwoFiles);
    ASSERT_EQ(run().status, 0);
    std::ofstream(out("mine.txt")) << "not the generator's";
    auto a_time = fs::last_write_time(out("UI/a.png"));

    RunResult again = run();
    ASSERT_EQ(again.status, 0);
    EXPECT_NE(again.out.find("0 written, 4 unchanged"), std::string::npos) << again.out;
    EXPECT_EQ(fs::last_write_time(out("UI/a.png")), a_time);

    // A changed entry is written again; a deleted file is written back.
    data_file("core.json", R"({"languages": ["en", "fr"],
      "pictures": [{"file": "UI/a.png", "w": 8, "h": 4}, {"file": "UI/deep/b.png", "w": 8, "h": 8}],
      "voices": [{"file": "v.ogg", "length": 0.2}]})");
    // Together with the new height of a.png this makes two files to write; b.png and the French
    // voice are the two unchanged.
    fs::remove(out("en/v.ogg"));
    RunResult changed = run();
    EXPECT_NE(changed.out.find("2 written, 2 unchanged"), std::string::npos) << changed.out;
    EXPECT_EQ(png("UI/a.png").h, 4);
    EXPECT_TRUE(ogg("en/v.ogg").ok);

    // Dropped entries and a dropped language go, with the folders they leave empty.
    data_file("core.json", R"({"pictures": [{"file": "UI/a.png", "w": 8, "h": 4}]})");
    RunResult dropped = run();
    ASSERT_EQ(dropped.status, 0);
    // The three are b.png and the voice in both languages.
    EXPECT_NE(dropped.out.find("3 removed"), std::string::npos) << dropped.out;
    EXPECT_FALSE(fs::exists(out("UI/deep")));
    EXPECT_FALSE(fs::exists(out("packs/fr")));
    EXPECT_TRUE(fs::exists(out("UI/a.png")));
    EXPECT_TRUE(fs::exists(out("mine.txt"))); // only its own files are removed
    EXPECT_EQ(read_json("packs/index.json"), nlohmann::json::object());
}

TEST_F(StandinTest, AFileMovedIntoAPackLeavesTheMainTree) {
    data_file("core.json", R"({"pictures": [{"file": "games/dino/a.png", "w": 4, "h": 4}]})");
    ASSERT_EQ(run().status, 0);
    data_file("core.json",
              R"({"pictures": [{"file": "games/dino/a.png", "w": 4, "h": 4, "pack": "games/dino"}]})");
    ASSERT_EQ(run().status, 0);
    // The folder held nothing but the moved picture, so it has to go as well.
    EXPECT_FALSE(fs::exists(out("games")));
    EXPECT_TRUE(png("packs/games/dino/a.png").ok);
    EXPECT_EQ(read_json("packs/index.json")["games/dino"]["files"], 1);
}

TEST_F(StandinTest, AnUnreadableStampRebuildsEverything) {
    data_file("core.json", kTwoFiles);
    ASSERT_EQ(run().status, 0);
    // JSON cut off in the middle: nothing can be matched with the earlier run, so all four files
    // are written although they are still there.
    std::ofstream(out(".standin_stamp.json")) << "{\"entries\": ";
    RunResult r = run();
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("4 written"), std::string::npos) << r.out;
}
