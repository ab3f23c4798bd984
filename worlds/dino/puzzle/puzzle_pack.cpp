/*
 * Holds the fixed layout data of the drag puzzles and picks the entries for the current dinosaur.
 * The controller adds a row's offsets to the board position: row 0 of "map_map_na_1" on a board at
 * 611, 318 puts its slot at 489, 466.
 */
#include "worlds/dino/puzzle/puzzle_pack.h"

#include <map>

#include "worlds/dino/chain/dino_chain.h"

// The tables are static, so the returned reference stays valid and is shared by all callers. An
// unknown key yields an empty list, hence a board without slots or parts.
const std::vector<DinoPuzzleRow>& get_dino_puzzle_pack(const std::string& key) {
    static const std::map<std::string, std::vector<DinoPuzzleRow>> packs = {
        {"map_map_na_1",
         {{5, -122, 148, -1},
          {4, 45, 123, -1},
          {3, 124, -139, -1},
          {2, 88, -16, -1},
          {1, -48, -151, -1},
          {0, -90, -14, -1}}},
        {"map_map_na_2",
         {{0, -23, -47, -1}, {1, -184, -50, -1}, {2, -185, 60, -1}, {3, 129, -66, -1}, {4, 67, 51, -1}}},
        {"map_map_masiak",
         {{0, -20, -118, -1}, {1, 136, -91, -1}, {2, -89, -22, -1}, {3, 54, 70, -1}, {4, -111, 130, -1}}},
        {"trex",
         {{0, -172, 100, -1},
          {1, 78, -54, -1},
          {2, 37, 94, -1},
          {3, -35, 9, -1},
          {4, 133, -30, -1},
          {5, 215, -148, -1}}},
        {"tric", {{0, -20, 30, -1}, {1, 71, -49, -2}}},
        {"masiak",
         {{0, -191, -13, -1}, {1, 106, -75, -2}, {2, 126, -34, -3}, {3, -11, 30, -3}, {4, 258, -127, -4}}},
        {"egg_tric", {{0, -17, 54, -1}, {1, -54, -37, -1}, {2, 82, -35, -1}}},
    };
    static const std::vector<DinoPuzzleRow> none;
    const auto it = packs.find(key);
    return it == packs.end() ? none : it->second;
}

// Any index other than 1 or 2 falls back to the first map, so the result always names a map with a
// pack.
std::string get_name_map() {
    switch (dino_index()) {
    case 1:
        return "map_na_2";
    case 2:
        return "map_masiak";
    default:
        return "map_na_1";
    }
}

std::pair<double, double> get_map_pos(const std::string& map_name) {
    if (map_name == "map_na_2") return {604, 331};
    return {611, 318};
}

std::pair<double, double> get_dino_puzzle_pos(const std::string& dino_name) {
    if (dino_name == "tric") return {495, 266};
    if (dino_name == "masiak") return {504, 319};
    return {471, 288};
}
