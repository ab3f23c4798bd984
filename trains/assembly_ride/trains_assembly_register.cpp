/*
 * Ties each assembly room to the code that fills it: when the room is created, that code sets up
 * the view and makes the room's controller. Registration only stores these functions, so no
 * controller exists until its room is entered.
 */
#include "trains/assembly_ride/trains_assembly_register.h"

#include "core/global.h"
#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "core/sprite_loading.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "trains/assembly_ride/assembly_record.h"
#include "trains/assembly_ride/obj_inf_sborka_controller.h"
#include "trains/assembly_ride/obj_inf_sborka_poezda_controller.h"
#include "trains/assembly_ride/obj_infin_ctrl.h"
#include "trains/assembly_ride/vehicle_catalogue.h"

namespace {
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
    // Starts from the room's existing definition and replaces only its creation code, so the shell
    // has to register its rooms first for their size and view to carry over.
    RoomDef def = registered_or_layout_room(name);
    def.creation_code = create;
    room_register(std::move(def));
}
} // namespace

void trains_assembly_register() {
    register_room("rm_inf_sborka", rm_inf_sborka_create);
    register_room("rm_inf_sborka_poezda", rm_inf_sborka_poezda_create);
    register_room("rm_gm_infinity", rm_gm_infinity_create);
    // Its vehicles' skeletons load in its first frames.
    sprite_prefetch_room_declare("rm_gm_infinity", [] {
        // Gathers nine files, three locomotives and six wagons. The empty fallback covers a kind
        // without a list, which then adds nothing.
        std::vector<std::string> files;
        for (const char* kind : {"loc", "vag"})
            for (const std::string& name : get_infin_sborka_pack(kind).value_or(std::vector<std::string>{}))
                files.push_back(vehicle_file(name));
        return files;
    });
}
