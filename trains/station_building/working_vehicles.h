#pragma once
// The working vehicle of every stage, the vehicle number in its name, and two tables that nothing
// in the game reads yet: driver figures by vehicle and the driver stages of each building.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

enum class game_buildings {
    london = 0,
    wizard = 1,
    western = 2,
    children = 3,
    orientexpress = 4,
    rw_crossing = 5,
    metro = 6
};

// None for a stage that has no row. Building 2 stage 2 is "g5_trolley" only in rm_game_puzzle
// and rm_game_wash.
std::optional<std::string> get_lvl_transp(int building, int stage);
// The number that the name's second and third characters spell (both digits), else -1. Without a
// name: the vehicle of the user record's building and stage.
int get_transp_id();
int get_transp_id(const std::optional<std::string>& name);
// [number, start x, y, second x, figure], or [false].
nlohmann::json get_pzl_vodila(const std::string& name);
// Whether the record's stage is a driver stage of its building (buildings 7 and 16 have none).
bool is_driver_stage();
