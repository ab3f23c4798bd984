#include "trains/station_building/trains_station_register.h"

#include "core/global.h"
#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "core/user_data.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "trains/station_building/obj_gbuild_controll_int.h"

namespace {
void rm_gm_building_create() {
    setup_view();
    if (!global.ud) {
        user_data_get();
        global.ud->curr_building = 1;
    }
    global.afk_time_help = 6;
    // Only the room reopening itself keeps the stage; any other way in starts the station anew.
    if (global.room_pre != room_id("rm_gm_building")) global.ud->curr_stage = 0;
    instance_create<obj_gbuild_controll_int>(0, 0);
}
} // namespace

void trains_station_register() {
    RoomDef def = registered_or_layout_room("rm_gm_building");
    def.creation_code = rm_gm_building_create;
    room_register(std::move(def));
}
