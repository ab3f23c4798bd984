/*
 * Keeps the place in the island world as a barge and a stage, moves it on and opens the matching
 * room. The place is read from the progress map once, when the globals are still empty; after that
 * the globals lead and the map is written on each move.
 */
#include "worlds/island/chain/island_chain.h"

#include <cmath>

#include "core/dlog.h"
#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/saved_maps.h"
#include "engine/runtime/room.h"
#include "worlds/island/chain/island_loader.h"

namespace {
const char* const barge_keys[island_barge_count] = {"g4_red_barge", "g6_yellow_barge", "g21_split_barge",
                                                    "g7_blue_barge"};
const char* const stage_rooms[island_stage_count] = {"rm_gm_puzzle", "rm_gm_stock", "rm_g5_cabine",
                                                     "rm_gm_repair"};

// A stored position that is no whole number 0..3 would index past the tables: it starts over.
int stored_index(const char* key) {
    // NaN fails the range test too, so only 0, 1, 2 or 3 reaches the cast.
    auto v = global.gameProgress.get(key);
    if (v && v->kind == SavedMap::Kind::Number && v->num >= 0 && v->num <= 3 && v->num == std::floor(v->num))
        return static_cast<int>(v->num);
    dlog(std::string("island chain: ") + key + " is no stage position, taken as 0");
    return 0;
}
} // namespace

const char* island_barge_key(int barge) {
    return barge_keys[barge >= 0 && barge < island_barge_count ? barge : 0];
}

int island_stage_room(int stage) {
    return room_id(stage_rooms[stage >= 0 && stage < island_stage_count ? stage : 0]);
}

// Docking at barge 1, stage 2 opens stage 3 of the same barge; one more step gives barge 2, stage
// 0, and after barge 3, stage 3 the chain starts again at 0, 0.
void next_island_game(int step) {
    island_loaded_res_ensure();
    if (!global.cur_ship) global.cur_ship = stored_index("cur_ship");
    if (!global.cur_ship_stage) global.cur_ship_stage = stored_index("cur_ship_stage");
    int stage = *global.cur_ship_stage + step, ship = *global.cur_ship;
    if (stage > 3) {
        stage = 0;
        if (++ship > 3) ship = 0;
    }
    global.cur_ship = ship;
    global.cur_ship_stage = stage;
    if (step != 0) {
        global.gameProgress.set_number("cur_ship", ship);
        global.gameProgress.set_number("cur_ship_stage", stage);
        save_game_progress();
    }
    room_goto_ext(island_stage_room(stage), 0, true);
}

// The short key is "g" plus every digit of the long one, so a barge key may hold digits only in
// its leading number.
std::string get_island_trans_name(bool short_key) {
    std::string key = island_barge_key(global.cur_ship.value_or(0));
    if (!short_key) return key;
    std::string s = "g";
    for (char c : key)
        if (c >= '0' && c <= '9') s += c;
    return s;
}
