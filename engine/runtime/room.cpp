/*
 * Holds the room registry, where an id is an index into the entries, and the game's pending
 * requests. Changing room or ending the game only records the wish here.
 */
#include "engine/runtime/room.h"

#include <unordered_map>

#include "engine/runtime/room_state.h"

int room = -1;
int room_width = 1024, room_height = 575;
int room_first = -1;

RoomRegistry& rooms() {
    static RoomRegistry r;
    return r;
}

int room_id(const std::string& name) {
    auto& r = rooms();
    auto it = r.by_name.find(name);
    if (it != r.by_name.end()) return it->second;
    int id = static_cast<int>(r.entries.size());
    // Growing the vector can move the entries, so pointers from room_def and references from
    // room_get_name must not be kept across a new name.
    r.entries.push_back({});
    r.entries.back().def.name = name;
    r.by_name[name] = id;
    return id;
}

int room_register(RoomDef def) {
    // The id must be taken before def is moved from. Registering a name again replaces its
    // definition but keeps its id.
    int id = room_id(def.name);
    auto& e = rooms().entries[id];
    e.def = std::move(def);
    e.registered = true;
    e.persistent = e.def.persistent;
    if (room_first < 0) room_first = id;
    return id;
}

bool room_exists(int r) {
    return r >= 0 && r < static_cast<int>(rooms().entries.size()) && rooms().entries[r].registered;
}

const std::string& room_get_name(int r) {
    static const std::string none = "<undefined>";
    if (r < 0 || r >= static_cast<int>(rooms().entries.size())) return none;
    return rooms().entries[r].def.name;
}

RoomDef* room_def(int r) { return room_exists(r) ? &rooms().entries[r].def : nullptr; }

std::vector<int> room_all() {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(rooms().entries.size()); ++i)
        if (rooms().entries[i].registered) out.push_back(i);
    return out;
}

View& view0() { return rooms().current_view; }

void room_goto(int target) { rooms().requested = target; }
void room_restart() { rooms().requested = room; }
int room_requested() { return rooms().requested; }
void room_set_persistent(int r, bool p) {
    // Changes the entry's flag, not the definition; a later room_register sets it from the
    // definition again.
    if (r >= 0 && r < static_cast<int>(rooms().entries.size())) rooms().entries[r].persistent = p;
}
void game_end() { rooms().ended = true; }
bool game_ended() { return rooms().ended; }
