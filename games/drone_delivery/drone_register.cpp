/*
 * Registers room_g13 with its controller and background in place of any earlier contents and
 * creation code, keeping the rest of its definition.
 */
#include "games/drone_delivery/drone_register.h"

#include "core/layout_room.h"
#include "engine/runtime/room.h"
#include "games/drone_delivery/obj_mail_controller.h"
#include "games/drone_delivery/scenery.h"

void drone_delivery_register() {
    RoomDef def = registered_or_layout_room("room_g13");
    def.creation_code = nullptr;
    def.placed.clear();
    def.placed.push_back(place<obj_mail_controller>(0, 0, 0));
    def.placed.push_back(place<obj_g13_bg>(512, 287, 1000));
    room_register(std::move(def));
}
