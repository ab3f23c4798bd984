/*
 * Takes the room definition for rm_g13_action_repair, gives it creation code that fits the screen
 * and then creates the controller, and registers the result.
 */
#include "games/police_repair/police_repair_register.h"

#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_repair/obj_g13_control.h"

void police_repair_register() {
    RoomDef def = registered_or_layout_room("rm_g13_action_repair");
    def.creation_code = [] {
        fitToScreen();
        instance_create<obj_g13_control>(0, 0, 0);
    };
    room_register(std::move(def));
}
