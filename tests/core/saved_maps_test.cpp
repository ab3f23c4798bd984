// The four saved maps across launches: defaults, what a later launch keeps and resets, the
// savers, broken files and interrupted saves.
#include <gtest/gtest.h>

#include "core/global.h"
#include "core/saved_maps.h"
#include "engine/io/file_text.h"
#include "tests/core/core_fixture.h"

namespace {
nlohmann::json json_of(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }

// Boots start-up only (the maps are loaded and saved as the start room is created).
struct Launch {
    TestGame g;
    explicit Launch(SavedFiles files = {})
        : g({.os = "android", .device_lang = "fr"}, launch_with(std::move(files))) {}
    nlohmann::json file(const char* name) { return read_json(g.save(name)); }
};
} // namespace

TEST(SavedMaps, LaterLaunchesKeepAndReset) {
    SavedFiles files;
    {
        Launch first;
        global.updMap.set_number("immediate_start", 1);
        global.updMap.set_number("flexible_start", 1);
        save_map(global.updMap, upd_map_file);
        global.gameProgress.set_number("cur_dino", 2);
        global.gameProgress.set_number("puzzle_disable_banner_1_2", 0);
        global.gameProgress.remove("intro_enable_fishing"); // as an older build wrote it
        save_game_progress();
        global.setting.remove("tutor_gas");
        global.current_mod = "fr";
        save_settings();
        files = saved_files(first.g);
    }
    Launch second(files);
    EXPECT_EQ(global.run_count, 2);
    EXPECT_EQ(global.current_mod, "fr");
    auto u = second.file("upd.map");
    EXPECT_EQ(u["immediate_start"], 0); // reset at every start
    EXPECT_EQ(u["flexible_start"], 1);
    auto p = second.file("game.data");
    EXPECT_EQ(p["cur_dino"], 2);
    EXPECT_EQ(p["puzzle_disable_banner_1_2"], 0);
    EXPECT_EQ(p["intro_enable_fishing"], 1); // a missing default is added
    auto s = second.file("setting.json");
    EXPECT_FALSE(s.contains("tutor_gas")); // a readable settings file gets no per-key defaults
    EXPECT_EQ(tutor_flag("tutor_gas"), 0); // and an absent flag reads as 0 where a game tests it
    EXPECT_EQ(s["run"], 2);
}

TEST(SavedMaps, Savers) {
    Launch l;
    global.gameProgress.set_number("cur_ship", 0);
    init_game_progress("cur_ship", 3);
    EXPECT_EQ(global.gameProgress.get_number("cur_ship", -1), 0); // a stored 0 stays
    init_game_progress("new_key", 5);
    EXPECT_EQ(global.gameProgress.get_number("new_key", -1), 5);
    SavedMap other;
    init_game_progress("x", 1, other);
    EXPECT_EQ(other.get_number("x"), 1);
    EXPECT_FALSE(global.gameProgress.exists("x"));

    // A flag set in memory without a save reaches the file with the next save by anybody.
    global.setting.set_number("tutor_photo", 1);
    global.sound = 0;
    global.music = 0;
    global.current_mod = "de";
    save_settings();
    auto s = l.file("setting.json");
    EXPECT_EQ(s["tutor_photo"], 1);
    EXPECT_EQ(s["sound"], 0);
    EXPECT_EQ(s["music"], 0);
    EXPECT_EQ(s["lang"], "de");
    EXPECT_EQ(tutor_flag("tutor_photo"), 1);
}

// Every save goes through a temporary file: an interrupted save leaves the last good file.
TEST(SavedMaps, InterruptedSavesLoseNothing) {
    SavedFiles files;
    {
        Launch first;
        global.current_mod = "fr";
        save_settings();
        global.gameProgress.set_number("cur_space_stage", 7);
        save_game_progress();
        files = saved_files(first.g);
    }
    {
        Launch second(files);
        io_fail_before_rename_for_test(true);
        global.current_mod = "de";
        save_settings();
        global.gameProgress.set_number("cur_space_stage", 8);
        save_game_progress();
        io_fail_before_rename_for_test(false);
        EXPECT_EQ(second.file("setting.json")["lang"], "fr");
        EXPECT_EQ(second.file("setting.json")["run"], 2);
        EXPECT_EQ(second.file("game.data")["cur_space_stage"], 7);
        EXPECT_TRUE(second.g.debug_has("could not be saved"));
        files = saved_files(second.g);
    }
    // A launch whose own saves are all cut short still finds the previous launch's files.
    io_fail_before_rename_for_test(true);
    {
        Launch third(files);
        EXPECT_EQ(global.run_count, 3);
    }
    io_fail_before_rename_for_test(false);
    for (auto& [name, text] : files) {
        if (name.find(".tmp") != std::string::npos) continue;
        SCOPED_TRACE(name);
        EXPECT_TRUE(json_of(text).is_object() || name == "first_start.txt");
    }
}

TEST(SavedMaps, TheLaunchCounterIsHeldWithinZeroAndABillion) {
    const struct {
        const char* run;
        int launches;
    } cases[] = {{"5", 6},
                 {"0", 1},
                 {"-5", 1},
                 {"2147483647", 1000000001},
                 {"1e300", 1000000001},
                 {"-1e300", 1},
                 {"1000000000", 1000000001},
                 {"999999999", 1000000000}};
    for (auto c : cases) {
        SCOPED_TRACE(c.run);
        Launch l({{"setting.json", std::string(R"({"music":1,"sound":1,"lang":"fr","run":)") + c.run + "}"}});
        EXPECT_EQ(global.run_count, c.launches);
        EXPECT_EQ(l.file("setting.json")["run"], c.launches);
    }
}

struct BrokenCase {
    const char* file;
    const char* kind;
    std::string text; // "" with missing = true: no file at all
    bool missing = false;
};

TEST(SavedMaps, BrokenFilesLoadPlayableAndAreRepaired) {
    std::vector<BrokenCase> cases;
    const std::map<std::string, std::string> full = {
        {"setting.json", R"({"rate":0,"music":1,"sound":1,"lang":"fr","run":5,"tutor_puzzle":1})"},
        {"metrica.json", R"({"first_enter_pc":true,"first_enter_menu":false})"},
        {"upd.map", R"({"flexible_start":1,"immediate_start":0,"last_showFlex":{"$datetime":40000}})"},
        {"game.data", R"({"cur_dino":2,"cur_ship":1,"island_wheel_tutor":0})"},
    };
    const std::map<std::string, std::string> wrong_kinds = {
        {"setting.json", R"({"rate":0,"music":"on","sound":[1],"lang":7,"run":"many"})"},
        {"metrica.json", R"({"first_enter_pc":"yes","first_enter_lang":{"a":1}})"},
        {"upd.map", R"({"flexible_start":"x","immediate_start":true,"last_showFlex":"never"})"},
        {"game.data", R"({"cur_dino":"x","cur_ship":true,"intro_enable_fishing":null})"},
    };
    for (auto& [file, text] : full) {
        cases.push_back({file.c_str(), "missing", "", true});
        cases.push_back({file.c_str(), "empty", ""});
        cases.push_back({file.c_str(), "truncated", text.substr(0, text.size() / 2)});
        cases.push_back({file.c_str(), "not JSON", "\x01\x02 not a map"});
        cases.push_back({file.c_str(), "not an object", "[1,2,3]"});
        cases.push_back({file.c_str(), "wrong kinds", wrong_kinds.at(file)});
    }
    // Read as a damaged file: nested this deep, a copy or a save would exhaust the stack.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    for (auto& [file, text] : full)
        cases.push_back(
            {file.c_str(), "nested too deep", text.substr(0, text.size() - 1) + ",\"x\":" + deep + "}"});
    cases.push_back(
        {"setting.json", "language is a path", R"({"music":1,"sound":1,"lang":"../../x","run":2})"});

    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.kind);
        SavedFiles files(full.begin(), full.end());
        if (c.missing)
            files.erase(c.file);
        else
            files[c.file] = c.text;
        Launch l(files);
        // Playable: the globals the game reads have values of their kind.
        EXPECT_GE(global.run_count, 1);
        EXPECT_TRUE(global.current_mod == "XX" || global.current_mod == "fr") << global.current_mod;
        EXPECT_TRUE(global.music == 0 || global.music == 1);
        EXPECT_TRUE(global.sound == 0 || global.sound == 1);
        // Repaired: start-up's own saves rewrote every file as a whole map of the right kinds.
        auto s = l.file("setting.json");
        ASSERT_TRUE(s.is_object());
        EXPECT_TRUE(s["run"].is_number());
        EXPECT_EQ(s["run"], global.run_count);
        EXPECT_TRUE(s["lang"].is_string());
        EXPECT_TRUE(s["music"].is_number() || s["music"].is_boolean());
        EXPECT_TRUE(s["sound"].is_number() || s["sound"].is_boolean());
        auto m = l.file("metrica.json");
        ASSERT_TRUE(m.is_object());
        for (auto& [k, v] : m.items())
            EXPECT_TRUE(v.is_boolean()) << k;
        auto u = l.file("upd.map");
        ASSERT_TRUE(u.is_object());
        EXPECT_EQ(u["immediate_start"], 0);
        EXPECT_TRUE(u["flexible_start"].is_number());
        EXPECT_TRUE(u["last_showFlex"].is_object());
        auto p = l.file("game.data");
        ASSERT_TRUE(p.is_object());
        EXPECT_EQ(p.size(), 13u);
        for (auto& [k, v] : p.items())
            EXPECT_TRUE(v.is_number()) << k;
        if (std::string(c.kind) == "nested too deep") {
            EXPECT_TRUE(l.g.debug_has(std::string("map: ") + c.file + " is no saved map")) << "a failed read";
        }
        if (std::string(c.file) != "setting.json") {
            EXPECT_EQ(global.run_count, 6); // the other maps never cost the launch counter
            EXPECT_EQ(global.current_mod, "fr");
        }
    }
}
