// The building sounds: every row's entries, the rows that depart from the rule, and the misses.
#include <gtest/gtest.h>

#include "engine/io/debug.h"
#include "tests/trains/station/sound_rows.h"
#include "tests/trains/station/station_fixture.h"
#include "trains/station_building/building_sounds.h"
#include "trains/station_building/stage_tables.h"

using nlohmann::json;

namespace {
// Matched as a substring against the debug log, so the spelling, "deafult" included, must stay the
// same as in the logged text or no miss would be counted.
const char* const miss_line = "Error get_snd_building: return deafult";
// The path a safe lookup falls back to when it misses: the plain idle loop of building 0, stage 0.
const std::string idle0 = "games/trains/h0/snd_building/h1_action_idle";

// Counts over the whole debug log, which may already hold misses from earlier calls, so the tests
// compare the count before and after rather than expect a fixed number.
int miss_lines() {
    int n = 0;
    for (const std::string& l : debug_lines())
        n += l.find(miss_line) != std::string::npos;
    return n;
}
} // namespace

// Every entry of all 97 rows, built from the rule and the listed K and second idle loops, with the
// three rows that depart from the rule; nothing beyond K.
TEST(BuildingSounds, EveryRowIsTheListedOneAndNothingBeyond) {
    const int lines = miss_lines();
    int rows = 0;
    for (const auto& [b, ks] : sound_row_last_index()) {
        // Buildings 0 to 2 and 16 keep their sounds under games/trains/, the others directly under
        // their own h folder: building 2 gives "games/trains/h2/snd_building/", building 3 gives
        // "h3/snd_building/".
        const std::string folder =
            (b <= 2 || b == 16 ? "games/trains/h" : "h") + std::to_string(b) + "/snd_building/";
        for (int s = 0; s < static_cast<int>(ks.size()); ++s) {
            ++rows;
            const int k = ks[static_cast<size_t>(s)];
            // Stages count from 0 but file names from 1, so stage 12 reads "h13_action_".
            const std::string file = folder + "h" + std::to_string(s + 1) + "_action_";
            const auto second = sound_row_second_idle().find({b, s});
            const bool has_second = second != sound_row_second_idle().end();
            std::map<int, json> want;
            // Index 0 is the idle loop. It is numbered when a second loop follows it; building 4,
            // stage 13 has the numbered name without a second loop.
            want[0] = file + (has_second || (b == 4 && s == 13) ? "idle_1" : "idle");
            for (int i = 1; i <= k; ++i) {
                // With K = 4 the indexes 1 to 4 end in "enter", "1", "2" and "out"; with K = 2
                // only "enter" and "out" remain. Building 6 uses the bare index instead.
                const std::string suffix = b == 6   ? std::to_string(i)
                                           : i == 1 ? "enter"
                                           : i == k ? "out"
                                                    : std::to_string(i - 1);
                want[i] = file + suffix;
            }
            // This row has its second and third sounds swapped: index 2 plays file 3 and index 3
            // plays file 2.
            if (b == 6 && s == 14) {
                want[2] = file + "3";
                want[3] = file + "2";
            }
            // Negative indexes answer with a pair, the loop's file and the action number at which
            // it takes over, instead of a bare path.
            if (has_second) want[-1] = json::array({file + "idle_2", second->second});
            if (b == 4 && s == 5) want[-2] = json::array({file + "idle_3", 3});
            // Runs past both ends of the row, from -3 to K + 2, so that an extra entry on either
            // side is caught as well as a wrong one.
            for (int i = -3; i <= k + 2; ++i) {
                const json got = get_snd_building_ext(false, i, b, s);
                if (want.count(i)) {
                    EXPECT_EQ(got, want[i]) << b << "/" << s << " index " << i;
                } else {
                    EXPECT_EQ(got, json(noone)) << b << "/" << s << " index " << i << " lies beyond the row";
                }
            }
        }
    }
    EXPECT_EQ(rows, 97);
    EXPECT_EQ(miss_lines(), lines) << "lookups with safe false never log";
}

TEST(BuildingSounds, TheTablesEdgeCases) {
    struct Case {
        int index, b, s;
        json want;
    };
    const std::string h1 = "games/trains/h1/snd_building/";
    const std::vector<Case> cases = {
        {0, 1, 5, h1 + "h6_action_idle_1"},
        {2, 0, 12, "games/trains/h0/snd_building/h13_action_out"},
        {2, 6, 14, "h6/snd_building/h15_action_3"},
        {3, 6, 14, "h6/snd_building/h15_action_2"},
        {1, 6, 3, "h6/snd_building/h4_action_1"},
        {0, 4, 13, "h4/snd_building/h14_action_idle_1"},
        {-2, 4, 5, json::array({"h4/snd_building/h6_action_idle_3", 3})},
        {-1, 4, 10, json::array({"h4/snd_building/h11_action_idle_2", 2})},
        {3, 1, 2, h1 + "h3_action_2"},
        {4, 1, 2, h1 + "h3_action_out"},
        {2, 1, 0, h1 + "h1_action_1"},
        {0, 3, 1, "h3/snd_building/h2_action_idle_1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get_snd_building(c.index, c.b, c.s), c.want) << c.index << " " << c.b << "/" << c.s;
    // Stage 0 has no second idle loop, so the unsafe lookup answers noone; stage 5 has one and
    // gives its pair.
    EXPECT_EQ(get_snd_building_ext(false, -1, 1, 0), json(noone));
    EXPECT_EQ(get_snd_building_ext(false, -1, 1, 5), json::array({h1 + "h6_action_idle_2", 3}));
}

TEST(BuildingSounds, MissesGiveTheDefaultWithALineOrMinusFourSilently) {
    struct Miss {
        int index, b, s;
        json safe; // what a safe lookup answers
    };
    // The fallback depends on the index asked for: 0, 1, 3 and 4 give the default path, -1 gives a
    // pair with action 2, and 5, -2 and 7 give null. Row 0/5 ends at K = 4, so index 5 is a miss
    // there although the building and stage exist.
    const std::vector<Miss> misses = {
        {4, 1, 0, idle0},
        {0, 9, 0, idle0},
        {-1, 9, 0, json::array({idle0, 2})},
        {-1, 1, 0, json::array({idle0, 2})},
        {1, 1, 9, idle0},
        {3, 8, 0, idle0},
        {5, 0, 5, nullptr},
        {-2, 1, 1, nullptr},
        {7, 17, 0, nullptr},
    };
    for (const Miss& m : misses) {
        const int lines = miss_lines();
        // The unsafe lookup goes first and must leave the log count as it was, so the one line
        // counted afterwards can only come from the safe lookup.
        EXPECT_EQ(get_snd_building_ext(false, m.index, m.b, m.s), json(noone))
            << m.index << " " << m.b << "/" << m.s;
        EXPECT_EQ(miss_lines(), lines);
        EXPECT_EQ(get_snd_building(m.index, m.b, m.s), m.safe) << m.index << " " << m.b << "/" << m.s;
        EXPECT_EQ(miss_lines(), lines + 1);
    }
}

TEST(BuildingSounds, DefaultsFollowTheUserRecordAtTheCall) {
    Station st;
    // A fresh record, so the building and stage used below are just the ones set here.
    global.ud = std::make_shared<user_data>();
    record().curr_building = 1;
    record().curr_stage = 2;
    // Only the index is passed; building and stage come from the record. Row 1/2 has K = 4, so
    // index 4 is its "out" sound.
    EXPECT_EQ(get_snd_building(4), "games/trains/h1/snd_building/h3_action_out");
    record().curr_stage = 0;
    EXPECT_EQ(get_snd_building(), "games/trains/h1/snd_building/h1_action_idle");
    record().curr_stage = 3.5; // no such stage: the default
    EXPECT_EQ(get_snd_building(1), idle0);
}
