#pragma once
// The dock repair's tables: where each barge's task bubbles stand, the hull colours and the crack
// rows of the hull welding window.
#include <array>
#include <string>
#include <vector>

struct RepairBubbleRow {
    double x, y;
    std::string name; // "vint", "cleaning" or "welding", in that order in every entry
};
std::vector<RepairBubbleRow> get_repair_buble_pos(const std::string& key);

// 0xBBGGRR; (165, 74, 4) for a key not in the table.
int get_repair_boat_color(const std::string& key);

// The crack's points as offsets from its centre in the unturned picture, left to right; none for
// a name outside the six rows.
std::vector<std::array<double, 2>> get_welding_damage_path(const std::string& name);
