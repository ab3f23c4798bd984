/*
 * Keeps the player's place in a repeating chain of dinosaurs and stages and opens the room that
 * belongs to it. next_dino_game drives it: it loads the saved pair if the globals are still empty,
 * moves by the given step, wraps at the end of a dinosaur, saves and changes room. The small
 * readers below take the same two globals, so they show the new position as soon as it is stored.
 */
#include "worlds/dino/chain/dino_chain.h"

#include <cmath>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/saved_maps.h"
#include "engine/io/debug.h"
#include "engine/runtime/room.h"

namespace {
// "trex" and "masiak"; "tric" has the egg puzzle inserted as stage 6.
const char* const plain_rooms[] = {"rm_map_puzzle",  "rm_stones_break",     "rm_cleaning_finds",
                                   "rm_action_lvl",  "rm_action_click_lvl", "rm_action_lvl",
                                   "rm_dino_puzzle", "rm_dino_revive",      "rm_action_lvl"};
// Ten rooms against nine in the plain list; last_stage must match both lengths, as it guards the
// indexing in dino_stage_room.
const char* const tric_rooms[] = {
    "rm_map_puzzle", "rm_stones_break", "rm_cleaning_finds", "rm_action_lvl",  "rm_action_click_lvl",
    "rm_action_lvl", "rm_egg_puzzle",   "rm_dino_puzzle",    "rm_dino_revive", "rm_action_lvl"};

int last_stage(int dino) { return dino == 1 ? 9 : 8; }

// A saved number that is whole and within [0, max]; anything else reads as 0 with a debug line,
// as a broken value would otherwise index past the dinosaur names.
int saved_whole(const char* key, double max) {
    // A missing key also gives 0 and the debug line. NaN fails the range test, so it never reaches
    // the cast.
    const auto v = global.gameProgress.get(key);
    if (v && v->kind == SavedMap::Kind::Number && v->num >= 0 && v->num <= max &&
        v->num == std::floor(v->num))
        return static_cast<int>(v->num);
    show_debug_message(std::string(key) + " unreadable, 0");
    return 0;
}
} // namespace

void next_dino_game(int step) {
    if (!global.cur_dino) global.cur_dino = saved_whole("cur_dino", 2);
    // Above the last stage is kept: it wraps to the next dinosaur below.
    if (!global.cur_dino_stage) global.cur_dino_stage = saved_whole("cur_dino_stage", 1e9);
    if (!global.dino_names) global.dino_names = std::vector<std::string>{"trex", "tric", "masiak"};
    int dino = *global.cur_dino, stage = *global.cur_dino_stage + step;
    // The limit is read through global.cur_dino, which still holds the old dinosaur here. Dinosaur
    // 0 at stage 8 plus 1 gives 9, so it moves to dinosaur 1, stage 0; after dinosaur 2 comes 0
    // again.
    if (stage > get_dino_stage_cnt()) {
        stage = 0;
        if (++dino > 2) dino = 0;
    }
    global.cur_dino = dino;
    global.cur_dino_stage = stage;
    if (step == 1) {
        global.gameProgress.set_number("cur_dino", dino);
        global.gameProgress.set_number("cur_dino_stage", stage);
        save_game_progress();
    }
    room_goto_ext(dino_stage_room(dino, stage), 0, true);
}

int dino_stage_room(int dino, int stage) {
    // Must precede the lookup, which has no limit of its own. Any dinosaur other than 1 uses the
    // plain list.
    if (stage < 0 || stage > last_stage(dino)) return -1;
    return room_id(dino == 1 ? tric_rooms[stage] : plain_rooms[stage]);
}

int get_dino_stage_cnt() { return last_stage(dino_index()); }

std::string get_dino_stage() {
    // Several stages share a text: 2 and 3 both give "2", 8 and 9 both give "5". Stages 0, 1, 6
    // and 7 keep their own number.
    switch (dino_stage()) {
    case 3:
        return "2";
    case 4:
        return "3";
    case 5:
        return "4";
    case 8:
    case 9:
        return "5";
    default:
        return std::to_string(dino_stage());
    }
}

int dino_index() { return global.cur_dino.value_or(0); }
int dino_stage() { return global.cur_dino_stage.value_or(0); }

std::string dino_name() {
    static const char* const names[] = {"trex", "tric", "masiak"};
    const int d = dino_index();
    // The global list goes first; if it is unset or too short the built-in names serve, and an
    // index outside 0 to 2 gives "trex".
    if (global.dino_names && d >= 0 && d < static_cast<int>(global.dino_names->size()))
        return (*global.dino_names)[d];
    return names[d >= 0 && d <= 2 ? d : 0];
}
