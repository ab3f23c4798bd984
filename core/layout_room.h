#pragma once
// The game's usual room: the 1024 x 575 layout with views on (fitted by setup_view on entry).
#include <string>

#include "engine/runtime/room.h"

inline RoomDef layout_room(const std::string& name) {
    RoomDef def;
    def.name = name;
    def.width = 1024;
    def.height = 575;
    def.views_enabled = true;
    return def;
}

// The room as already registered (the shell gives some their size and view), else the usual one;
// a game that adds its creation code keeps what the shell set.
inline RoomDef registered_or_layout_room(const std::string& name) {
    const int id = room_id(name);
    if (const RoomDef* d = room_def(id); d && room_exists(id)) return *d;
    return layout_room(name);
}
