#pragma once
// The rolling stock the child builds a train from. A vehicle is known by its name, which is also
// the name of its skeleton file; the assembly screens and the ride load it by that name.
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* loco_g22 = "g22_locomotive_garage";
inline constexpr int smoke_white = 16777215;
inline constexpr int smoke_g22 = 11477451; // red 203, green 33, blue 175

// "loc": the three locomotives, "vag": the six wagons, in column order; a fresh list for the
// caller on every call. Any other kind: no list.
std::optional<std::vector<std::string>> get_infin_sborka_pack(const std::string& kind);

// "games/mg_passagers/test_trans/<name>.json".
std::string vehicle_file(const std::string& name);
// The vehicle's skeleton, shared by every cell that shows it ("anm_transport_<name>").
int vehicle_sprite(const std::string& name);

// Tint of the locomotive's smoke puffs.
int vehicle_smoke_tint(const std::string& loco);
// The ride's steam kind: 2 for the red-smoking locomotive, 1 for the others.
int vehicle_steam_kind(const std::string& loco);
