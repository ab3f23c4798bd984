/*
 * Registers the gallery and the coloring room, each with creation code that fits the screen before
 * it creates the object at the room's centre of control.
 */
#include "games/coloring/coloring_register.h"

#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/coloring/obj_g15_control.h"
#include "games/coloring/obj_g15_gallery.h"

void coloring_register() {
    RoomDef gallery = registered_or_layout_room("rm_g15_gallery");
    // Replaces any creation code the definition came with.
    gallery.creation_code = [] {
        fitToScreen();
        instance_create<obj_g15_gallery>(0, 0, 0);
    };
    room_register(std::move(gallery));
    RoomDef room = registered_or_layout_room("rm_g15_colloring");
    room.creation_code = [] {
        fitToScreen();
        instance_create<obj_g15_control>(0, 0, 0);
    };
    room_register(std::move(room));
}
