#pragma once
// Internal: the room registry and what a persistent room keeps while it is not current.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/runtime/room.h"

struct RoomEntry {
    RoomDef def;
    bool registered = false;
    bool persistent = false;
    bool visited = false;
    bool kept = false; // holds a stash from its last visit
    std::vector<std::unique_ptr<Instance>> stash;
    View view;
};

struct RoomRegistry {
    std::vector<RoomEntry> entries;
    std::unordered_map<std::string, int> by_name;
    int requested = -1;
    bool ended = false;
    View current_view;
};

RoomRegistry& rooms();
// Carries out the change to the target room (room end, destruction or keeping, create, start).
void room_change_now(int target);
