/*
 * Answers which vehicle works at a stage and what belongs to it, from fixed tables. get_lvl_transp
 * turns a building and stage into a vehicle name, and that name is the key for the rest:
 * get_transp_id reads a number out of it and get_pzl_vodila looks up the driver figure by it.
 * is_driver_stage skips the name and tests the user record against its own stage lists. Renaming a
 * vehicle therefore means changing the vehicle table and the driver table together.
 */
#include "trains/station_building/working_vehicles.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "engine/io/json.h"

#include "core/global.h"
#include "engine/runtime/room.h"
#include "trains/station_building/station_record.h"

namespace {
using Row = std::vector<const char*>;

// The position in a row is the stage number, so inserting a name shifts all later stages of that
// building. The table is built on the first call and then kept for the whole run.
const std::map<int, Row>& vehicles() {
    // Declared before the big table because that table copies it, once for building 7 and once for
    // building 16.
    static const Row even = {"g20_logger", "g9_truck_mounted_crane", "g14_rail_aerial_platform",
                             "g43_motor_car", "g41_assembly_railcar"};
    static const std::map<int, Row> t = {
        {0,
         {"g1_grader", "g2_tipper", "g4_rail_stacker", "g5_trolley", "g6_rail_excavator",
          "g7_rail_concrete_mixer", "g13_green_freight_car", "g9_truck_mounted_crane", "g10_blue_freight_car",
          "g11_glass_car", "g12_rail_crane_without_body", "g14_rail_aerial_platform", "g16_locomotive",
          "g18_carriage_restaurant", "all_locomotive"}},
        {1,
         {"g20_logger", "g5_trolley", "g15_trolley", "g21_garbage_truck", "g10_blue_freight_car",
          "g9_truck_mounted_crane", "g14_rail_aerial_platform", "g22_locomotive", "all_locomotive_magic"}},
        {2,
         {"g2_tipper", "g26_old_truck", "", "g15_trolley", "g27_rail_pile_driver", "g10_blue_freight_car",
          "g13_green_freight_car", "g9_truck_mounted_crane", "g12_rail_crane_without_body",
          "g28_platform_with_container", "g11_glass_car", "g29_technical_car", "g30_locomotive",
          "g31_mail_wagon", "all_locomotive_western"}},
        {3,
         {"g34_mini_bulldozer", "g26_old_truck", "g15_trolley", "g7_rail_concrete_mixer",
          "g35_platform_with_container", "g9_truck_mounted_crane", "g5_trolley", "g36_children_locomotive",
          "all_locomotive_children"}},
        {4,
         {"g40_roadheader", "g4_rail_stacker", "g41_assembly_railcar", "g15_trolley", "g42_crushing_roller",
          "g3_digger", "g9_truck_mounted_crane", "g13_green_freight_car", "g12_rail_crane_without_body",
          "g14_rail_aerial_platform", "g11_glass_car", "g43_motor_car", "g44_locomotive_dark_blue",
          "g46_sleeping_car", "all_locomotive_orientexpres"}},
        {5,
         {"g20_logger", "g12_rail_crane_without_body", "g48_rail_grinding_train", "g49_excavator_destroyer",
          "g10_blue_freight_car", "g9_truck_mounted_crane", "g5_trolley", "g50_traction_locomotive",
          "all_locomotive_rw_crossing"}},
        {6,
         {"g51_grab_excavator", "g40_roadheader", "g52_shunting_locomotive", "g12_rail_crane_without_body",
          "g53_truck_crane", "g54_bridge_layer", "g55_rail_welding_train", "g9_truck_mounted_crane",
          "g10_blue_freight_car", "g11_glass_car", "g41_assembly_railcar", "g43_motor_car",
          "g57_locomotive_subway", "g56_underground_carriage", "all_locomotive_subway"}},
        {7, even},
        {16, even},
    };
    return t;
}

struct Driver {
    int number;
    double y, second_x;
    const char* figure;
};
} // namespace

std::optional<std::string> get_lvl_transp(int building, int stage) {
    auto it = vehicles().find(building);
    // The row's own length is the limit, so a building with nine names has no vehicle from stage 9
    // on. A record value that read as -1 ends here too, as an unknown building or a negative
    // stage.
    if (it == vehicles().end() || stage < 0 || stage >= static_cast<int>(it->second.size()))
        return std::nullopt;
    // The table holds an empty name at this place as a filler that keeps later stages in position.
    // The answer depends on the current room, so the same stage can give two names during play.
    if (building == 2 && stage == 2) {
        const bool puzzle_or_wash = room == room_id("rm_game_puzzle") || room == room_id("rm_game_wash");
        return puzzle_or_wash ? "g5_trolley" : "g15_trolley";
    }
    return it->second[static_cast<size_t>(stage)];
}

// A record whose building or stage has no row gives an empty name, which the overload below turns
// into -1.
int get_transp_id() { return get_transp_id(get_lvl_transp(record_building(), record_stage())); }

int get_transp_id(const std::optional<std::string>& name) {
    // The length test protects the reads of characters 1 and 2.
    if (!name || name->size() < 3) return -1;
    const char a = (*name)[1], b = (*name)[2];
    // "g14_rail_aerial_platform" gives 14. "g5_trolley" gives -1 because its third character is
    // "_", and "all_locomotive" gives -1 as well. The casts are needed because isdigit is
    // undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(a)) || !std::isdigit(static_cast<unsigned char>(b)))
        return -1;
    return (a - '0') * 10 + (b - '0');
}

nlohmann::json get_pzl_vodila(const std::string& name) {
    // Each entry holds number, y, second x and figure, in that order; the start x is worked out
    // below and goes between number and y in the result.
    static const std::map<std::string, Driver> t = {
        {"g1_grader", {15, 500, 512, "worker"}},
        {"g2_tipper", {14, 500, 770, "worker"}},
        {"g4_rail_stacker", {15, 560, 730, "worker"}},
        {"g6_rail_excavator", {15, 560, 545, "worker"}},
        {"g7_rail_concrete_mixer", {21, 560, 775, "worker"}},
        {"g9_truck_mounted_crane", {21, 560, 820, "worker"}},
        {"g12_rail_crane_without_body", {15, 560, 740, "worker"}},
        {"g14_rail_aerial_platform", {15, 560, 755, "worker"}},
        {"g16_locomotive", {15, 560, 455, "mashinist"}},
        {"g20_logger", {20, 560, 390, "worker"}},
        {"g22_locomotive", {20, 560, 390, "mashinist"}},
        {"g26_old_truck", {20, 500, 800, "worker"}},
        {"g30_locomotive", {15, 560, 420, "mashinist"}},
        {"g27_rail_pile_driver", {15, 560, 670, "worker"}},
        {"g34_mini_bulldozer", {14, 500, 540, "worker"}},
        {"g40_roadheader", {16, 500, 544, "worker"}},
        {"g41_assembly_railcar", {14, 560, 734, "worker"}},
        {"g42_crushing_roller", {15, 500, 564, "worker"}},
        {"g3_digger", {15, 500, 602, "worker"}},
        {"g43_motor_car", {14, 560, 702, "worker"}},
        {"g44_locomotive_dark_blue", {14, 500, 421, "mashinist"}},
        {"g36_children_locomotive", {15, 560, 500, "mashinist"}},
        {"g48_rail_grinding_train", {15, 560, 720, "worker"}},
        {"g49_excavator_destroyer", {15, 500, 512, "worker"}},
        {"g50_traction_locomotive", {15, 560, 474, "mashinist"}},
        {"g51_grab_excavator", {15, 560, 512, "worker"}},
        {"g52_shunting_locomotive", {15, 560, 474, "worker"}},
        {"g54_bridge_layer", {15, 560, 474, "worker"}},
        {"g55_rail_welding_train", {15, 560, 770, "worker"}},
    };
    auto it = t.find(name);
    // Names in the vehicle table without a driver, such as "g5_trolley", end here. json::array
    // makes sure the single false comes back inside an array, so callers can look at element 0 in
    // both cases.
    if (it == t.end()) return nlohmann::json::array({false});
    const Driver& d = it->second;
    // The tipper's figure walks in from the right; every other from the left.
    const double start_x =
        name == "g2_tipper" ? global.view_x + global.game_width + 100 : global.view_x - 100;
    // With view_x at 0, "g1_grader" gives [15, -100, 500, 512, "worker"]. The start follows the
    // view, 100 beyond its edge, while y and the second x are passed on exactly as the table has
    // them.
    return nlohmann::json::array({d.number, start_x, d.y, d.second_x, d.figure});
}

bool is_driver_stage() {
    // Stage numbers count from 0, as in the record: for building 0, stage 3 is a driver stage and
    // stage 4 is not.
    static const std::map<game_buildings, std::vector<int>> t = {
        {game_buildings::london, {3, 5, 6, 8, 11, 12}},
        {game_buildings::wizard, {1, 6, 7}},
        {game_buildings::western, {5, 8, 9}},
        {game_buildings::children, {4, 6}},
        {game_buildings::orientexpress, {2, 3, 7, 9, 10, 12}},
        {game_buildings::rw_crossing, {1, 2, 3, 6, 8}},
        {game_buildings::metro, {3, 4, 7, 8, 11, 12, 13}},
    };
    const int b = record_building();
    // Keeps t.at from throwing for buildings 7 and 16 and for a record that reads as -1. A new
    // building in the table needs this limit raised too.
    if (b < 0 || b > 6) return false;
    const std::vector<int>& stages = t.at(static_cast<game_buildings>(b));
    // An unreadable stage arrives as -1, which is in no list, so the answer is false.
    return std::find(stages.begin(), stages.end(), record_stage()) != stages.end();
}
