/*
 * Attaches the ride to its room: the existing definition is taken, given new creation code and
 * registered again, so its other settings survive. It also declares the pictures to load early and
 * installs the ride's count of zoomed segments for the hand.
 */
#include "trains/assembly_ride/ride_register.h"

#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_hand.h"
#include "trains/assembly_ride/ride_controller.h"
#include "trains/assembly_ride/ride_segment.h"

namespace {
// The controller comes last, so its creation finds the view and the user data already set up.
void rm_wagons_mech_create() {
    setup_view();
    user_data_get();
    instance_create<obj_vagons_controller>(0, 0);
}
} // namespace

void trains_ride_register() {
    RoomDef def = registered_or_layout_room("rm_wagons_mech");
    def.creation_code = rm_wagons_mech_create;
    room_register(std::move(def));
    // The passengers, the wind shields and the engine's steam load as the ride begins.
    sprite_prefetch_room_declare("rm_wagons_mech", [] {
        return std::vector<std::string>{"games/mg_passagers/chars/characters_racing.json",
                                        "games/mg_passagers/wind_shield.json",
                                        "games/mg_passagers/loco_steam.json"};
    });
    hand_zoomed_segments_in_view = ride_zoomed_segments_in_view;
}
