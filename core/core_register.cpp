#include "core/core_register.h"

#include "core/global.h"
#include "core/layout_room.h"
#include "core/obj_start.h"
#include "core/room_goto_ext.h"
#include "core/screen_fit.h"
#include "core/startupset.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"

void core_register() {
    RoomDef start = layout_room("rm_start");
    start.background_colour = 0xFFFFFF;
    // The view is fitted before the start object exists, so the ad controller it makes later
    // always finds the start room fitted. A run starts from fresh globals, cleared before the
    // fitting so that its start-up edges stay.
    start.creation_code = [] {
        global_reset();
        setup_view_start();
        instance_create<obj_start>(512, 287.5, 0);
    };
    room_register(std::move(start));
    back_button_rooms_reserve();
    rm_free_res_register();

    for (const char* name : {"rm_menu", "rm_langSel", "rm_age_input", "rm_free_res"}) {
        if (room_exists(room_id(name))) continue;
        RoomDef def = layout_room(name);
        def.creation_code = [] { setup_view(); };
        room_register(std::move(def));
    }
}
