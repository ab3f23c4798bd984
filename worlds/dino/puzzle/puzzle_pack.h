#pragma once
// The dinosaur drag puzzles' tables: pack rows, board positions, the map of each dinosaur.
#include <string>
#include <utility>
#include <vector>

// One slot: its part index, its centre from the board's centre and its depth.
struct DinoPuzzleRow {
    int index = 0;
    double dx = 0, dy = 0, depth = -1;
};

// The rows of a pack key ("map_map_na_1", "trex", "egg_tric", ...), in slot order; none for an
// unknown key.
const std::vector<DinoPuzzleRow>& get_dino_puzzle_pack(const std::string& key);
std::string get_name_map(); // the current dinosaur's map
std::pair<double, double> get_map_pos(const std::string& map_name);
std::pair<double, double> get_dino_puzzle_pos(const std::string& dino_name);
