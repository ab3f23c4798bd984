/*
 * Takes the welding room's definition as already registered or laid out, replaces only its
 * creation code and registers it again; that code sets the view, loads the user data when there is
 * none and creates the controller.
 */
#include "trains/driving_welding/welding/welding_register.h"

#include "core/global.h"
#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "core/user_data.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "trains/driving_welding/welding/obj_w_ctrl.h"

namespace {
void rm_game_welding_create() {
    setup_view();
    if (!global.ud) user_data_get();
    global.afk_time_help = 6;
    instance_create<obj_w_ctrl>(0, 0);
}
} // namespace

void trains_welding_register() {
    RoomDef def = registered_or_layout_room("rm_game_welding");
    def.creation_code = rm_game_welding_create;
    room_register(std::move(def));
}
