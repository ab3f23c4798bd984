#pragma once
// The building sounds as the game's design lists them, written out here so that the tests check
// the table against them rather than against itself: the last index K of every row and the rows
// with a second idle loop.
#include <map>
#include <string>
#include <utility>
#include <vector>

inline const std::map<int, std::vector<int>>& sound_row_last_index() {
    static const std::map<int, std::vector<int>> k = {
        {0, {3, 3, 3, 3, 3, 4, 3, 3, 3, 4, 4, 4, 2, 3, 3}},
        {1, {3, 3, 4, 4, 3, 4, 3, 3, 3}},
        {2, {3, 3, 3, 3, 3, 3, 4, 4, 3, 3, 3, 4, 3, 4, 3}},
        {3, {3, 4, 3, 3, 3, 4, 3, 3, 3}},
        {4, {3, 3, 4, 3, 3, 3, 3, 3, 3, 4, 3, 4, 3, 3, 3}},
        {5, std::vector<int>(9, 3)},
        {6, std::vector<int>(15, 3)},
        {7, std::vector<int>(5, 3)},
        {16, std::vector<int>(5, 3)},
    };
    return k;
}

// (building, stage) -> the switch action of its second idle loop.
inline const std::map<std::pair<int, int>, int>& sound_row_second_idle() {
    static const std::map<std::pair<int, int>, int> s = {
        {{0, 4}, 2},  {{0, 5}, 2}, {{0, 9}, 3}, {{1, 5}, 3}, {{2, 8}, 2},  {{3, 1}, 2},
        {{3, 3}, 2},  {{3, 5}, 2}, {{4, 3}, 2}, {{4, 5}, 2}, {{4, 7}, 2},  {{4, 8}, 2},
        {{4, 10}, 2}, {{5, 7}, 2}, {{6, 1}, 2}, {{7, 1}, 2}, {{16, 1}, 2},
    };
    return s;
}
