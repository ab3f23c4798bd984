/*
 * Keeps the position in the space world's chain of stages and derives rooms, voice names and sound
 * queues from it. next_space_game loads the saved stage on its first call, moves it, saves it on a
 * normal step and changes the room. The other functions read global.cur_space_stage through
 * space_stage, so before that first call they work with stage 0. get_space_queue_sfx fills the
 * shared queue, which space_pop_sfx then empties from the front.
 */
#include "worlds/space/chain/space_chain.h"

#include <cmath>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/saved_maps.h"
#include "engine/io/debug.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"

namespace {
// The index is the stage. Rooms repeat, so a room alone does not tell the stage, and the switches
// below depend on this order: moving an entry means changing their cases too. An entry left out
// would be a null name.
const char* const stage_rooms[space_stage_count] = {"rm_puzzle",
                                                    "rm_photos",
                                                    "rm_space_action_lvl",
                                                    "rm_info_wash",
                                                    "rm_movie",
                                                    "rm_puzzle",
                                                    "rm_gas",
                                                    "rm_space_action_lvl",
                                                    "rm_wash",
                                                    "rm_movie",
                                                    "rm_puzzle",
                                                    "rm_movie",
                                                    "rm_rocket_control",
                                                    "rm_space_action_lvl",
                                                    "rm_jump",
                                                    "rm_puzzle",
                                                    "rm_rocket_control",
                                                    "rm_space_action_lvl",
                                                    "rm_photos",
                                                    "rm_movie"};

// A whole number from 0 up; anything else reopens stage 0 (larger values wrap below).
int saved_stage() {
    const auto v = global.gameProgress.get("cur_space_stage");
    // The bound of 1e9 keeps the cast within int. A saved 7 gives 7, while 7.5 and -1 give 0; 25
    // passes here and is wrapped by next_space_game.
    if (v && v->kind == SavedMap::Kind::Number && v->num >= 0 && v->num == std::floor(v->num) && v->num < 1e9)
        return static_cast<int>(v->num);
    show_debug_message("cur_space_stage unreadable, stage 0");
    return 0;
}

bool room_is(const char* name) { return room == room_id(name); }
} // namespace

void next_space_game(int step) {
    if (!global.cur_space_stage) global.cur_space_stage = saved_stage();
    int stage = *global.cur_space_stage + step;
    // Past the end the chain starts over: 19 plus 1 is 20, which becomes 0. A saved 25 reopened
    // with step 0 also becomes 0.
    if (stage > space_stage_count - 1) stage = 0;
    global.cur_space_stage = stage;
    // Just a step of 1 is written to the save, and before the room change, so a game closed during
    // the change resumes at the new stage.
    if (step == 1) {
        global.gameProgress.set_number("cur_space_stage", stage);
        save_game_progress();
    }
    room_goto_ext(space_stage_room(stage), 0, true);
}

int space_stage_room(int stage) {
    if (stage < 0 || stage >= space_stage_count) stage = 0;
    return room_id(stage_rooms[stage]);
}

int space_stage() { return global.cur_space_stage.value_or(0); }

// Stages without a case return their own index, so stage 10 gives "10". The result is a moon
// number only at the listed stages.
std::string get_space_stage() {
    switch (space_stage()) {
    case 0:
    case 1:
    case 2:
        return "3";
    case 5:
    case 7:
        return "4";
    case 13:
        return "5";
    case 17:
    case 18:
        return "6";
    default:
        return std::to_string(space_stage());
    }
}

// Both named stages are in rm_puzzle. Callers must test for "" before they build an asset name
// from the result.
std::string get_name_ts() {
    if (space_stage() == 10) return "r4_rocket_saturn";
    if (space_stage() == 15) return "r5_lunar_rover";
    return "";
}

// The name is made from the room, an "_r" if the first letter is r, all digits of the name in
// order, and a random take. In rm_puzzle "r5_lunar_rover" gives "space/ph_lets_assemble_r5_1" or
// the same with "_2". In a room without a prefix the result is just "space/" and the rest.
std::string sound_name(const std::string& name) {
    const bool rocket = !name.empty() && name[0] == 'r';
    std::string digits;
    for (char c : name)
        if (c >= '0' && c <= '9') digits += c;
    std::string prefix = "space/";
    if (room_is("rm_puzzle"))
        prefix += "ph_lets_assemble";
    else if (room_is("rm_gas"))
        prefix += "ph_lets_fuel";
    else if (room_is("rm_wash"))
        prefix += "ph_lets_wash";
    const std::string take = irandom(1) == 0 ? "_2" : "_1";
    return prefix + (rocket ? "_r" : "") + digits + take;
}

std::string minigame_snd_name() {
    if (room_is("rm_puzzle")) {
        bool part_puzzle = false;
        // rm_puzzle serves more than one kind of puzzle, so the presence of this controller, found
        // by its object name, decides whether there is an intro.
        with<Instance>([&](Instance& i) { part_puzzle |= i.object_name() == "obj_space_puzle_control"; });
        return part_puzzle ? "space/ph_lets_assemble_moon" + get_space_stage() : "";
    }
    if (room_is("rm_gas")) return "space/ph_lets_fuel_moon4";
    return "";
}

void get_space_queue_sfx() {
    if (!global.ministage) global.ministage = false;
    if (!global.queue_sfx)
        global.queue_sfx.emplace();
    else
        global.queue_sfx->clear();
    // The queue is empty at this point, so a stage without a case leaves it empty and
    // space_pop_sfx returns "".
    auto& q = *global.queue_sfx;
    if (*global.ministage) {
        // These four cases are the rm_movie stages of the table.
        switch (space_stage()) {
        case 4:
            q = {"moon_stg4_photo"};
            break;
        case 9:
            q = {"moon_stg5_spacesuit"};
            break;
        case 11:
            q = {"moon_stg6_rocket"};
            break;
        case 19:
            q = {"moon_stg7_module"};
            break;
        default:
            break;
        }
        return;
    }
    // These are the rm_space_action_lvl stages. The order is the playing order, and an idle name
    // is repeated because each pop removes its entry.
    switch (space_stage()) {
    case 2:
        q = {"m3_action_enter", "m3_action_idle", "m3_action_1", "m3_action_idle", "m3_action_out"};
        break;
    case 7:
        q = {"m4_action_enter", "m4_action_idle_1", "m4_action_1", "m4_action_idle_2", "m4_action_out"};
        break;
    case 13:
        q = {"m5_action_enter", "m5_action_idle", "m5_action_1",  "m5_action_idle",
             "m5_action_2",     "m5_action_idle", "m5_action_out"};
        break;
    case 17:
        q = {"m6_action_enter", "m6_action_idle", "m6_action_1", "m6_action_idle", "m6_action_out"};
        break;
    default:
        break;
    }
}

std::string space_pop_sfx() {
    if (!global.queue_sfx || global.queue_sfx->empty()) return "";
    std::string s = global.queue_sfx->front();
    global.queue_sfx->pop_front();
    return s;
}
