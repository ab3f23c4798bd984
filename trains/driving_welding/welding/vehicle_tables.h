#pragma once
// Per-vehicle data of the welding game: the paint of each crack variant and the bulbs offered,
// the six paint colours, the engine start sound and the plank floor.
#include <string>

#include "engine/io/json.h"

// "color_list": the six palette colours (0xBBGGRR) in palette order. A vehicle key: its six rows
// [red, green, blue, combination], one per crack variant.
nlohmann::json scr_get_trans_cloud_pos_and_color(const std::string& key);
// The three colours of bulb combination 0..5 in the table's order; empty for another index.
nlohmann::json scr_get_trans_color_combination(int index);
// The vehicle's engine start sound, without extension; "" for a vehicle without one.
std::string get_snd_engine_car(const std::string& key);
// Whether the welding room lays a plank floor under the vehicle (the key goes to the debug log).
bool get_bg_doski_bool(const std::string& key);
