/*
 * Tests how relative names become paths on disk. A table checks game_path_normalise by itself; the
 * fixture tests then check that file calls refuse to leave the save folder, and that asset_path
 * looks in the downloaded packs before the assets root.
 */
#include "engine/io/file_text.h"
#include "engine/io/save_area.h"
#include "io_fixture.h"

// A single dot names the area itself and succeeds with an empty result, while empty input is
// refused. "a/.." is refused although it would end up inside.
TEST(GamePath, NormalisesAndRefusesEscapes) {
    struct Case {
        const char *in;
        bool ok;
        const char *out;
    } cases[] = {
        {"userdata.json", true, "userdata.json"},
        {"./saves/x", true, "saves/x"},
        {"saves//./progress.data", true, "saves/progress.data"},
        {"saves\\x.map", true, "saves/x.map"},
        {".", true, ""},
        {"", false, ""},
        {"../x", false, ""},
        {"saves/../../x", false, ""},
        {"a/..", false, ""},
        {"/etc/passwd", false, ""},
        {"\\x", false, ""},
        {"C:/x", false, ""},
    };
    for (const Case &c : cases) {
        // The marker shows that a refused path leaves the output string as it was.
        std::string out = "untouched";
        EXPECT_EQ(game_path_normalise(c.in, out), c.ok) << c.in;
        EXPECT_EQ(out, c.ok ? c.out : "untouched") << c.in;
    }
}

TEST_F(IoTest, EscapingPathsAreRefusedEverywhereWithADebugLine) {
    put(root / "outside.txt", "secret");
    std::string s;
    EXPECT_FALSE(file_text_read_all("../outside.txt", s));
    EXPECT_TRUE(debug_has("refused path outside the save area"));
    EXPECT_FALSE(file_text_write_all("../outside.txt", "x"));
    EXPECT_FALSE(file_text_write_all((root / "outside.txt").string(), "x"));
    EXPECT_FALSE(file_delete("../outside.txt"));
    EXPECT_FALSE(file_rename("../outside.txt", "in.txt"));
    EXPECT_FALSE(directory_create("../made"));
    EXPECT_EQ(get(root / "outside.txt"), "secret");
    EXPECT_FALSE(std::filesystem::exists(root / "made"));
    // Climbing out of the assets root is refused even though the target would lie in the save
    // folder.
    EXPECT_EQ(asset_path("../save/x.png"), "");
}

TEST_F(IoTest, AssetPathPrefersDownloadedPacks) {
    put(root / "assets" / "games" / "x.png", "a");
    put(root / "assets" / "fr" / "voice.ogg", "root copy");
    put(in_save("packs/fr/voice.ogg"), "pack copy");
    EXPECT_EQ(asset_path("games/x.png"), (root / "assets" / "games" / "x.png").string());
    EXPECT_EQ(asset_path("./fr/voice.ogg"), (root / "save" / "packs" / "fr" / "voice.ogg").string());
    // Missing everywhere: the assets-root path, for the loader to report.
    EXPECT_EQ(asset_path("snd/none.ogg"), (root / "assets" / "snd" / "none.ogg").string());

    // The new packs folder holds no voice.ogg, so the same name now falls back to the assets copy.
    packs_area_set((root / "elsewhere").string());
    EXPECT_EQ(asset_path("fr/voice.ogg"), (root / "assets" / "fr" / "voice.ogg").string());
}
