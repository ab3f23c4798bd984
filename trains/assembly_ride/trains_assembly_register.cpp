#include "trains/assembly_ride/trains_assembly_register.h"

#include "core/global.h"
#include "core/screen_fit.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "trains/assembly_ride/assembly_record.h"
#include "trains/assembly_ride/obj_inf_sborka_controller.h"
#include "trains/assembly_ride/obj_inf_sborka_poezda_controller.h"
#include "trains/assembly_ride/obj_infin_ctrl.h"

namespace {
// The shell's definition of the room when it has one (size, view), else the game's usual one.
RoomDef room_base(const std::string& name) {
    if (const RoomDef* d = room_def(room_id(name)); d && room_exists(room_id(name))) return *d;
    RoomDef def;
    def.name = name;
    def.width = 1024;
    def.height = 575;
    def.views_enabled = true;
    return def;
}

void rm_inf_sborka_create() {
    setup_view();
    global.rm_inf_game_sborka = room_id("rm_inf_sborka");
    assembly_record();
    global.afk_time_help = 6;
    instance_create<obj_inf_sborka_controller>(0, 0);
}

void rm_inf_sborka_poezda_create() {
    setup_view();
    instance_create<obj_inf_sborka_poezda_controller>(0, 0);
}

void rm_gm_infinity_create() {
    setup_view();
    instance_create<obj_infin_ctrl>(0, 0, 99);
}

void register_room(const std::string& name, void (*create)()) {
    RoomDef def = room_base(name);
    def.creation_code = create;
    room_register(std::move(def));
}
} // namespace

void trains_assembly_register() {
    register_room("rm_inf_sborka", rm_inf_sborka_create);
    register_room("rm_inf_sborka_poezda", rm_inf_sborka_poezda_create);
    register_room("rm_gm_infinity", rm_gm_infinity_create);
}
