/*
 * Chooses which spoken line to play and builds its path. A mini-game voice is put together from a
 * job name, a vehicle number and a random variant, while a build-start voice comes from a table by
 * building and stage. voice_start_gm joins both: the kind number selects a job or the build-start
 * table, and also the object type and event that voicePlay is given as a callback. The voices for
 * the next game and for the end of a building are plain lookups, each with its own answer for an
 * unknown building.
 */
#include "trains/station_building/building_voices.h"

#include <map>
#include <vector>

#include "engine/io/debug.h"
#include "engine/runtime/random.h"
#include "shell/callback_target.h"
#include "shell/snd_play.h"
#include "trains/station_building/minigame_controllers.h"
#include "trains/station_building/obj_gbuild_controll_lt.h"
#include "trains/station_building/station_record.h"
#include "trains/station_building/working_vehicles.h"

namespace {
using Names = std::vector<const char*>;

// The place in a list is the stage, whatever number the name carries: in building 3, stage 4 is
// "hchr6_platform" and stage 5 is "hchr5_piles". Sorting a list by name would give stages the
// wrong voice.
const std::map<int, Names>& build_start_names() {
    static const Names even = {"heven1_london", "heven2_magic", "heven3_western", "heven4_children",
                               "heven5_orient"};
    static const std::map<int, Names> t = {
        {0,
         {"hv1_grader", "hv2_rubble", "hv3_rail", "hv4_railcar", "hv5_pit", "hv6_concrete",
          "hv7_ground_floor", "hv8_stairs", "hv9_second_floor", "hv10_doors", "hv11_roof", "hv12_decor",
          "hv13_locomotive", "hv14_baggage", "hv15_passengers"}},
        {1,
         {"hmg1_thickets", "hmg2_branches", "hmg3_rail", "hmg4_railway_station", "hmg5_restoration",
          "hmg6_roof", "hmg7_decorate", "hmg8_locomotive", "hmg9_journey"}},
        {2,
         {"hwst1_rubble", "hwst2_sleepers", "hwst3_rail", "hwst4_semaphore", "hwst5_piles", "hwst6_platform",
          "hwst7_frame", "hwst8_facade", "hwst9_mansard", "hwst10_decor", "hwst11_window", "hwst12_clock",
          "hwst13_locomotive", "hwst14_clock", "hwst15_leave"}},
        {3,
         {"hchr1_rubble", "hchr2_sleepers", "hchr3_rail", "hchr4_semaphore", "hchr6_platform", "hchr5_piles",
          "hchr7_sweets", "hchr8_locomotive", "hchr9_start_fun"}},
        {4,
         {"hore1_tunnel", "hore2_rail", "hore3_lighting", "hore4_semaphore", "hore5_stones", "hore6_pit",
          "hore7_basement", "hore8_facade", "hore9_roof", "hore10_painting", "hore11_window", "hore12_flower",
          "hore13_locomotive", "hore14_things", "hore15_leave"}},
        {5,
         {"hrwc1_sleepers", "hrwc2_rail", "hrwc3_grinding", "hrwc4_destroyer", "hrwc5_garbage", "hrwc6_roof",
          "hrwc7_barrier", "hrwc8_locomotive", "hrwc9_movement"}},
        {6,
         {"hmet1_pit", "hmet2_tunnel", "hmet3_take_out", "hmet4_rails", "hmet5_truck_crane",
          "hmet6_bridgelayer", "hmet7_rail_welding", "hmet8_floor_slabs", "hmet9_structural_elements",
          "hmet10_window", "hmet11_plafonds", "hmet12_benches", "hmet13_things", "hmet14_replacement",
          "hmet15_station"}},
        {7, even},
        {16, even},
    };
    return t;
}

// A kind with no variants takes the build-start voice, and its job is then not read.
struct Kind {
    const char* job; // "" for the build-start voice
    // The numbers that may end the file name, one picked at random; they need not be consecutive,
    // as "crack" has 1 and 3.
    std::vector<int> variants;
    int callback = -1; // object type called back, -1 none
    int event = -1;
};

// Kinds 0 to 5 play without a callback. Kinds 10, 111, 12, 13 and 14 repeat the jobs of 0, 1, 2, 3
// and 4 with one, and for "assemble", "fuel" and "wash" they also draw from three variants instead
// of two.
std::optional<Kind> kind_of(int kind) {
    switch (kind) {
    case 0:
        return Kind{"assemble", {1, 2}};
    case 1:
        return Kind{"fuel", {1, 2}};
    case 2:
        return Kind{"load", {1, 2, 3}};
    case 3:
        return Kind{"wash", {1, 2}};
    case 4:
        return Kind{"", {}};
    case 5:
        return Kind{"crack", {1, 3}};
    case 10:
        return Kind{"assemble", {1, 2, 3}, object_type<obj_puzzle_controll>(), 1};
    case 12:
        return Kind{"load", {1, 2, 3}, object_type<obj_gmstock_controll>(), 6};
    case 13:
        return Kind{"wash", {1, 2, 3}, object_type<obj_wash_controll_lt>(), 6};
    case 14:
        return Kind{"", {}, object_type<obj_gbuild_controll_lt>(), 1};
    case 111:
        return Kind{"fuel", {1, 2, 3}, object_type<obj_gfuel_controll_lt>(), 3};
    default:
        return std::nullopt;
    }
}

struct BuildingVoices {
    const char* next;
    const char* end;
};
// Buildings 7 and 16 share their paths here, as they share their build-start names.
const std::map<int, BuildingVoices>& building_voices() {
    static const std::map<int, BuildingVoices> t = {
        {0, {"next_game/gc_london", "next_game/gc_end_london"}},
        {1, {"next_game/gc_magic", "next_game/gc_end_magic"}},
        {2, {"next_game/gc_western", "next_game/gc_end_western"}},
        {3, {"next_game/gc_children", "next_game/gc_end_children"}},
        {4, {"next_game/gc_orientexpr", "next_game/gc_end_orientexpr"}},
        {5, {"next_game/gc_rwcross", "next_game/gc_end_rwcross"}},
        {6, {"next_game/gc_metro", "next_game/gc_end_metro"}},
        {7, {"next_game/gc_even", "next_game/gc_end_even"}},
        {16, {"next_game/gc_even", "next_game/gc_end_even"}},
    };
    return t;
}
} // namespace

std::string build_start_voice(int building, int stage) {
    auto it = build_start_names().find(building);
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (it == build_start_names().end() || stage < 0 || stage >= static_cast<int>(it->second.size()))
        return "";
    return it->second[static_cast<size_t>(stage)];
}

std::string get_name_voice_buildstart() { return build_start_voice(record_building(), record_stage()); }

// An unknown kind returns before the vehicle is looked up or a random number is drawn, so it has
// no side effect.
std::optional<int> voice_start_gm(int kind, const std::optional<std::string>& vehicle) {
    std::optional<Kind> k = kind_of(kind);
    if (!k) return std::nullopt;
    int number = vehicle ? get_transp_id(vehicle) : get_transp_id();
    // The two later locomotives speak with the first one's voices.
    if (number == 22 || number == 30) number = 16;
    std::string name;
    // Tested before the draw, since an empty list would ask irandom for a number up to -1.
    if (k->variants.empty()) {
        name = "trains/lets_build/" + get_name_voice_buildstart();
    } else {
        // irandom includes its upper bound, hence size minus 1: for "crack" it gives 0 or 1, which
        // picks variant 1 or 3.
        const int variant =
            k->variants[static_cast<size_t>(irandom(static_cast<int>(k->variants.size()) - 1))];
        // Job "load", vehicle 10 and variant 2 give "trains/lets/ph_lets_load10_2"; vehicle 22
        // with "fuel" and variant 1 gives "trains/lets/ph_lets_fuel16_1".
        name = std::string("trains/lets/ph_lets_") + k->job + std::to_string(number) + "_" +
               std::to_string(variant);
    }
    // For kinds without a callback both last arguments are -1.
    return voicePlay(name, false, 0, k->callback, k->event);
}

// An unknown building is logged and gets building 0's voice, so the caller still receives a path
// from the table.
std::string next_game_voice_path(int building) {
    auto it = building_voices().find(building);
    if (it != building_voices().end()) return it->second.next;
    show_debug_message("MISSING SOUND ID next_game_voice_path");
    return "next_game/gc_london";
}

// Here a miss gives the text "noone", which is neither a path nor the number noone; a caller has
// to compare with that text before it treats the answer as a sound.
std::string end_build_voice_path(int building) {
    auto it = building_voices().find(building);
    if (it != building_voices().end()) return it->second.end;
    show_debug_message("MISSING SOUND ID end_build_voice_path: building " + std::to_string(building));
    return "noone";
}
