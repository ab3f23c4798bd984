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
