/*
 * Composes the path of a building sound from a few rules instead of listing each file. One table
 * gives the exit index of every stage, a second gives the action after which another idle loop
 * takes over, and lookup joins these with the folder and the stage number. The public getters fill
 * in a missing building or stage from the user record and decide what a miss returns. A stage
 * needs a row in the first table before its entry in the second has any effect.
 */
#include "trains/station_building/building_sounds.h"

#include <map>
#include <string>
#include <vector>

#include "engine/io/json.h"

#include "engine/io/debug.h"
#include "engine/runtime/instance.h"
#include "trains/station_building/stage_tables.h"
#include "trains/station_building/station_record.h"

namespace {
using nlohmann::json;

// The last sound index (the exit) of each stage, stage 0 first.
const std::vector<int>& last_index(int b) {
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
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<int> none;
    auto it = k.find(b);
    return it == k.end() ? none : it->second;
}

// Stages with a second idle loop, and the action after which it takes over.
int second_idle_switch(int b, int s) {
    // Stages count from 0 here, and -1 stands for a stage with one idle loop.
    static const std::map<int, std::map<int, int>> t = {
        {0, {{4, 2}, {5, 2}, {9, 3}}},
        {1, {{5, 3}}},
        {2, {{8, 2}}},
        {3, {{1, 2}, {3, 2}, {5, 2}}},
        {4, {{3, 2}, {5, 2}, {7, 2}, {8, 2}, {10, 2}}},
        {5, {{7, 2}}},
        {6, {{1, 2}}},
        {7, {{1, 2}}},
        {16, {{1, 2}}},
    };
    auto bi = t.find(b);
    if (bi == t.end()) return -1;
    auto si = bi->second.find(s);
    return si == bi->second.end() ? -1 : si->second;
}

// Buildings 0, 1, 2 and 16 lie under "games/trains/"; the others start at their own folder, so
// building 3 gives "h3/snd_building/".
std::string folder(int b) {
    const bool packed = b == 0 || b == 1 || b == 2 || b == 16;
    return std::string(packed ? "games/trains/" : "") + "h" + std::to_string(b) + "/snd_building/";
}

// The table's entry, or null for a miss.
json lookup(int index, int b, int s) {
    const std::vector<int>& ks = last_index(b);
    if (s < 0 || s >= static_cast<int>(ks.size())) return nullptr;
    const int k = ks[static_cast<size_t>(s)];
    const int sw = second_idle_switch(b, s);
    // File names count stages from 1. Building 0, stage 4 has exit 3 and switch 2: index 0 ends in
    // "h5_action_idle_1", 1 in "h5_action_enter", 2 in "h5_action_1", 3 in "h5_action_out", and -1
    // gives the "idle_2" path with 2.
    const std::string base = folder(b) + "h" + std::to_string(s + 1) + "_action_";
    if (index == 0) {
        // Building 4, stage 13 names its idle "idle_1" without having a switch, so -1 is still a
        // miss there.
        const bool first_of_two = sw >= 0 || (b == 4 && s == 13);
        return base + (first_of_two ? "idle_1" : "idle");
    }
    if (index == -1) return sw >= 0 ? json::array({base + "idle_2", sw}) : json(nullptr);
    if (index == -2) return b == 4 && s == 5 ? json::array({base + "idle_3", 3}) : json(nullptr);
    if (index < 1 || index > k) return nullptr;
    // Building 6 numbers its files by the index itself, with no "enter" or "out". In stage 14 the
    // files of 2 and 3 are exchanged: index 2 plays "h15_action_3".
    if (b == 6) {
        if (s == 14 && (index == 2 || index == 3)) return base + (index == 2 ? "3" : "2");
        return base + std::to_string(index);
    }
    if (index == 1) return base + "enter";
    if (index == k) return base + "out";
    return base + std::to_string(index - 1);
}
} // namespace

json get_snd_building_ext(bool safe, int index, std::optional<int> building, std::optional<int> stage) {
    const int b = building ? *building : record_building();
    const int s = stage ? *stage : record_stage();
    // An unknown building and a null from lookup count as the same miss.
    json hit = building_known(b) ? lookup(index, b, s) : json(nullptr);
    if (!hit.is_null()) return hit;
    if (!safe) return noone;
    show_debug_message("Error get_snd_building: return deafult");
    const std::string idle = "games/trains/h0/snd_building/h1_action_idle";
    if (index == -1) return json::array({idle, 2});
    if (index >= 0 && index <= 4) return idle;
    return nullptr;
}

// Reads the row table alone, without building_known or the user record: building 0, stage 5 gives
// 4.
int building_stage_actions(int building, int stage) {
    const std::vector<int>& ks = last_index(building);
    return stage >= 0 && stage < static_cast<int>(ks.size()) ? ks[static_cast<size_t>(stage)] : 0;
}

json get_snd_building(int index, std::optional<int> building, std::optional<int> stage) {
    return get_snd_building_ext(true, index, building, stage);
}
