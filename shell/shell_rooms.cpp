/*
 * Registers the menu, the interstitial's room, the age input and the parents' corner through their
 * own functions, and gives the listed game rooms a bare layout so that they can be entered. The
 * order matters to the loop, which leaves a room alone if it already exists.
 */
#include "shell/shell_rooms.h"

#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "engine/runtime/room.h"
#include "shell/age_gate/obj_age_input_window.h"
#include "shell/obj_inter_transition.h"
#include "shell/obj_menu_controler.h"
#include "shell/parental/rm_parental.h"

namespace {
const char* const game_rooms[] = {
    // the tiles' rooms and the rest of the back-button rooms
    "rm_inf_sborka", "rm_menu_platformer", "room_g13", "rm_g13_action_repair", "rm_fishing", "rm_puzzle",
    "rm_g14_race", "rm_gm_puzzle", "rm_map_puzzle", "rm_g15_gallery", "rm_gm_building", "rm_platformer",
    "rm_g13_action_repair_menu", "rm_g15_colloring", "rm_wagons_mech", "rm_game_driver", "rm_game_welding",
    "rm_stones_break", "rm_cleaning_finds", "rm_action_lvl", "rm_action_click_lvl", "rm_egg_puzzle",
    "rm_dino_puzzle", "rm_dino_revive", "rm_gas", "rm_info_wash", "rm_jump", "rm_movie", "rm_photos",
    "rm_rocket_control", "rm_space_action_lvl", "rm_wash", "rm_gm_stock", "rm_g5_cabine", "rm_gm_repair",
    // the parents' corner, reached from the menu
    "rm_parental"};
} // namespace

void shell_rooms_register() {
    rm_menu_register();
    rm_universal_inter_register();
    for (const char* name : game_rooms) {
        // A room registered earlier with its own content would otherwise be replaced by a bare
        // one.
        if (room_exists(room_id(name))) continue;
        RoomDef def = layout_room(name);
        def.creation_code = [] { setup_view(); };
        room_register(std::move(def));
    }
    rm_age_input_register();
    // rm_parental is also in the list, so by now the name has at least a bare room, and this call
    // registers it with its own content.
    rm_parental_register();
}
