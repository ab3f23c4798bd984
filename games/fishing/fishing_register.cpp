/*
 * Registers the fishing room with its placed instances removed; its creation code sets up the view
 * and creates the control, which builds the rest.
 */
#include "games/fishing/fishing_register.h"

#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/fishing/obj_fishControl.h"

void fishing_register() {
    RoomDef def = registered_or_layout_room("rm_fishing");
    def.placed.clear();
    def.creation_code = [] {
        setup_view();
        instance_create<obj_fishControl>(512, 287, -1);
    };
    room_register(std::move(def));
}
