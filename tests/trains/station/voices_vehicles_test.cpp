// Working vehicles, build-start voices and the mini-games' opening voices.
#include <gtest/gtest.h>

#include <set>

#include "engine/io/debug.h"
#include "tests/trains/station/station_fixture.h"
#include "trains/station_building/building_voices.h"
#include "trains/station_building/stage_tables.h"
#include "trains/station_building/working_vehicles.h"

namespace {
// The names of the voice players made since the given count of players.
std::vector<std::string> voice_names() {
    std::vector<std::string> out;
    // Every live player whose voice flag is set is listed, however old it is, so a caller that
    // wants one call's voices clears the players first.
    with<obj_snd>([&](obj_snd& s) {
        if (s.voice) out.push_back(s.name);
    });
    return out;
}
// Destroys all sound players, not just those flagged as voices.
void clear_voices() { instance_destroy_all<obj_snd>(); }

// The set of voices a call makes over many draws.
std::set<std::string> voices_of(int kind, const std::optional<std::string>& vehicle) {
    std::set<std::string> seen;
    // The draw count has to be large enough for each variant to turn up: with three equally likely
    // ones, the chance that 60 draws miss any is below one in a billion.
    for (int i = 0; i < 60; ++i) {
        // Without this, a player from the previous call, perhaps for another vehicle, would be
        // counted again.
        clear_voices();
        voice_start_gm(kind, vehicle);
        for (const std::string& n : voice_names())
            seen.insert(n);
    }
    clear_voices();
    return seen;
}
} // namespace

TEST(WorkingVehicles, OneVehiclePerStageAndTheNumberInItsName) {
    Station st;
    for (int b : {0, 1, 2, 3, 4, 5, 6, 7, 16}) {
        for (int s = 0; s < building_stage_count(b); ++s)
            EXPECT_TRUE(get_lvl_transp(b, s)) << b << "/" << s;
        // The count is an exclusive bound: the index just past the last stage gives no vehicle.
        EXPECT_FALSE(get_lvl_transp(b, building_stage_count(b))) << b;
    }
    EXPECT_FALSE(get_lvl_transp(8, 0));
    EXPECT_EQ(get_lvl_transp(1, 3), "g21_garbage_truck");
    EXPECT_EQ(get_lvl_transp(2, 2), "g15_trolley") << "outside the puzzle and wash rooms";
    EXPECT_EQ(get_lvl_transp(7, 4), "g41_assembly_railcar");
    EXPECT_EQ(get_lvl_transp(16, 4), "g41_assembly_railcar");
    EXPECT_EQ(get_lvl_transp(0, 14), "all_locomotive");
    EXPECT_EQ(get_lvl_transp(6, 12), "g57_locomotive_subway");

    EXPECT_EQ(get_transp_id("g21_garbage_truck"), 21);
    EXPECT_EQ(get_transp_id("g57_locomotive_subway"), 57);
    EXPECT_EQ(get_transp_id("all_locomotive_subway"), -1);
    // -1 stands for every case without a usable number, so a caller can't tell a missing vehicle
    // from a name like this one.
    EXPECT_EQ(get_transp_id("g5_trolley"), -1) << "a one-digit number does not convert";
    EXPECT_EQ(get_transp_id(std::nullopt), -1);
    EXPECT_EQ(get_transp_id(""), -1);

    // record() dereferences global.ud, so an object must be in place before the fields are set.
    global.ud = std::make_shared<user_data>();
    record().curr_building = 1;
    record().curr_stage = 0;
    EXPECT_EQ(get_transp_id(), 20);
    // Building 1 has no stage 9, so the lookup by record finds no vehicle and ends in -1.
    record().curr_stage = 9;
    EXPECT_EQ(get_transp_id(), -1);
}

TEST(WorkingVehicles, DriverFiguresAndDriverStages) {
    Station st;
    // The view spans -100 to 1124, so the x values expected below, 1224 and -200, each lie 100
    // beyond an edge.
    global.view_x = -100;
    global.game_width = 1224;
    // A vehicle without a figure gives a one-element array holding false, so check the first
    // element before reading the others.
    EXPECT_EQ(get_pzl_vodila("g5_trolley"), nlohmann::json::array({false}));
    EXPECT_EQ(get_pzl_vodila("g2_tipper"),
              nlohmann::json::array({14, -100 + 1224 + 100, 500, 770, "worker"}));
    EXPECT_EQ(get_pzl_vodila("g16_locomotive"), nlohmann::json::array({15, -200, 560, 455, "mashinist"}));

    global.ud = std::make_shared<user_data>();
    record().curr_building = 1;
    for (int s = 0; s < 9; ++s) {
        record().curr_stage = s;
        EXPECT_EQ(is_driver_stage(), s == 1 || s == 6 || s == 7) << s;
    }
    // Stage 1 counted in building 1 but doesn't here: the answer depends on the building as well
    // as the stage.
    record().curr_building = 16;
    record().curr_stage = 1;
    EXPECT_FALSE(is_driver_stage());
}

TEST(BuildingVoices, BuildStartNamesAndPerBuildingVoices) {
    Station st;
    global.ud = std::make_shared<user_data>();
    record().curr_building = 1;
    record().curr_stage = 1;
    EXPECT_EQ(get_name_voice_buildstart(), "hmg2_branches");
    // The number in a voice name doesn't follow the stage index: stage 4 has 6 and stage 5 has 5,
    // so names can't be built by counting.
    EXPECT_EQ(build_start_voice(3, 4), "hchr6_platform");
    EXPECT_EQ(build_start_voice(3, 5), "hchr5_piles");
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(build_start_voice(7, s), build_start_voice(16, s));
    EXPECT_EQ(build_start_voice(1, 9), "");
    int names = 0;
    for (int b : {0, 1, 2, 3, 4, 5, 6, 7, 16})
        for (int s = 0; s < building_stage_count(b); ++s)
            names += !build_start_voice(b, s).empty();
    EXPECT_EQ(names, 97);

    EXPECT_EQ(next_game_voice_path(16), "next_game/gc_even");
    EXPECT_EQ(next_game_voice_path(7), "next_game/gc_even");
    EXPECT_EQ(end_build_voice_path(4), "next_game/gc_end_orientexpr");
    // Must come before the call for building 8, whose fallback to another building's voice writes
    // this message.
    EXPECT_FALSE(st.g.debug_has("MISSING SOUND ID next_game_voice_path"));
    EXPECT_EQ(next_game_voice_path(8), "next_game/gc_london");
    EXPECT_TRUE(st.g.debug_has("MISSING SOUND ID next_game_voice_path"));
    EXPECT_EQ(end_build_voice_path(8), "noone");
}

TEST(BuildingVoices, OpeningVoicesByKindAndVehicle) {
    Station st;
    ASSERT_TRUE(st.to_menu());
    // Replaced after the menu is reached, so the building and stage set here are the ones the
    // calls without a vehicle read.
    global.ud = std::make_shared<user_data>();
    record().curr_building = 1;
    record().curr_stage = 1;

    // The vehicle's number, 21, becomes part of the path; the variants are 1 and 3, with no 2.
    EXPECT_EQ(voices_of(5, "g21_garbage_truck"),
              (std::set<std::string>{"trains/lets/ph_lets_crack21_1", "trains/lets/ph_lets_crack21_3"}));
    EXPECT_EQ(voices_of(0, "g22_locomotive"), (std::set<std::string>{"trains/lets/ph_lets_assemble16_1",
                                                                     "trains/lets/ph_lets_assemble16_2"}));
    // Both locomotives share the recordings numbered 16, so here the number in the path isn't the
    // vehicle's own.
    EXPECT_EQ(voices_of(0, "g30_locomotive"), voices_of(0, "g22_locomotive"));
    EXPECT_EQ(voices_of(2, "g10_blue_freight_car"),
              (std::set<std::string>{"trains/lets/ph_lets_load10_1", "trains/lets/ph_lets_load10_2",
                                     "trains/lets/ph_lets_load10_3"}));
    // This kind takes its name from the record's stage, the same one get_name_voice_buildstart
    // gives for building 1, stage 1.
    EXPECT_EQ(voices_of(4, std::nullopt), (std::set<std::string>{"trains/lets_build/hmg2_branches"}));
    EXPECT_EQ(voices_of(111, "g15_trolley"),
              (std::set<std::string>{"trains/lets/ph_lets_fuel15_1", "trains/lets/ph_lets_fuel15_2",
                                     "trains/lets/ph_lets_fuel15_3"}));
    // Without a vehicle: the record's stage vehicle (building 1 stage 1, "g5_trolley", no number).
    EXPECT_EQ(voices_of(3, std::nullopt),
              (std::set<std::string>{"trains/lets/ph_lets_wash-1_1", "trains/lets/ph_lets_wash-1_2"}));

    // Starting from no players lets the emptiness check below show that neither refused call made
    // one.
    clear_voices();
    EXPECT_FALSE(voice_start_gm(7).has_value());
    EXPECT_FALSE(voice_start_gm(6, "g21_garbage_truck").has_value());
    EXPECT_TRUE(voice_names().empty());
    // A voice that exists plays; one that does not answers -4.
    EXPECT_GE(*voice_start_gm(5, "g21_garbage_truck"), 0);
    // An empty optional means the call has no voice to choose, while noone means one was chosen
    // but could not be played, so the result holds a value here.
    EXPECT_EQ(*voice_start_gm(5, "all_locomotive"), noone);
}
