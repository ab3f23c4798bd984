// The stand-in pack against the stage tables the game plays from: every file a row names, its
// decor, its sounds and its voices must be in the built pack (assets/standin/trains_station.json
// is where a missing one is added).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/io/json.h"

#include "trains/station_building/building_sounds.h"
#include "trains/station_building/building_voices.h"
#include "trains/station_building/stage_decor.h"
#include "trains/station_building/stage_tables.h"

namespace {
const std::string pack = GAME_STANDIN_DIR;
const char* const voice_lang = "en"; // the station's voices are English only; others fall back

// What the pack lacks of the named files, each once.
struct Missing {
    std::set<std::string> files;
    void need(const std::string& file) {
        if (!std::filesystem::exists(pack + "/" + file)) files.insert(file);
    }
    void need_sound(const nlohmann::json& entry) {
        if (entry.is_string())
            need(entry.get<std::string>() + ".ogg");
        else if (entry.is_array())
            need_sound(entry.at(0)); // [path, switch action]
    }
    void need_voice(const std::string& path) { need(std::string(voice_lang) + "/" + path + ".ogg"); }
};
} // namespace

TEST(StandInPack, HoldsEveryFileSoundAndVoiceOfEveryStageRow) {
    Missing m;
    int rows = 0, sounds = 0;
    for (int b : {0, 1, 2, 3, 4, 5, 6, 7, 16}) {
        ASSERT_GT(building_stage_count(b), 0) << b;
        for (int s = 0; s < building_stage_count(b); ++s) {
            const auto row = building_stage_row(b, s);
            ASSERT_TRUE(row) << b << "/" << s;
            ++rows;
            for (const std::string& f : row->files)
                m.need(f);
            for (const StageDecor& d : row->decor)
                m.need(d.file);
            if (row->skeletal_decor) m.need(backyard_file);
            // -2 and -1 are the second and third idle loops, 0 the first, then every action.
            for (int i = -2; i <= 9; ++i) {
                const nlohmann::json e = get_snd_building_ext(false, i, b, s);
                if (e == nlohmann::json(-4)) continue;
                ++sounds;
                m.need_sound(e);
            }
            const std::string voice = build_start_voice(b, s);
            EXPECT_FALSE(voice.empty()) << b << "/" << s;
            m.need_voice("trains/lets_build/" + voice);
        }
        m.need_voice(next_game_voice_path(b));
        m.need_voice(end_build_voice_path(b));
    }
    EXPECT_EQ(rows, 97);
    EXPECT_GT(sounds, 3 * rows); // an idle, an entry and an exit at least
    for (const std::string& f : m.files)
        ADD_FAILURE() << "the stand-in pack lacks " << f;
}
