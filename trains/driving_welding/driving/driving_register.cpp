/*
 * Attaches start code to the driving room: it sets the view and creates the controller that runs
 * the game.
 */
#include "trains/driving_welding/driving/driving_register.h"

#include "core/global.h"
#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "core/user_data.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "trains/driving_welding/driving/obj_driver_controller.h"

namespace {
void rm_game_driver_create() {
    setup_view();
    user_data_get();
    global.afk_time_help = 6;
    instance_create<obj_driver_controller>(0, 0);
}
} // namespace

void trains_driving_register() {
    RoomDef def = registered_or_layout_room("rm_game_driver");
    // This edits a local RoomDef, which takes effect through room_register below.
    def.creation_code = rm_game_driver_create;
    room_register(std::move(def));
}
