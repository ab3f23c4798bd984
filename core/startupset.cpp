/*
 * Puts the run-wide globals into their starting state, then reads the saved progress and settings.
 * Both functions walk one table of room names through room_id: one only to have the ids assigned,
 * the other to store them in global.back_button_rooms. The saved data is read last, so no starting
 * value set here can overwrite what it brings in.
 */
#include "core/startupset.h"

#include <filesystem>

#include "engine/io/json.h"

#include "core/global.h"
#include "core/saved_maps.h"
#include "engine/platform/platform.h"
#include "engine/runtime/room.h"

namespace {
// Both loops below read this table, so a room added here is reserved and listed alike. Its order
// is also the order of the ids in global.back_button_rooms.
const char* const back_button_room_names[] = {"rm_menu_platformer",
                                              "rm_platformer",
                                              "rm_fishing",
                                              "rm_g13_action_repair",
                                              "rm_g13_action_repair_menu",
                                              "rm_g14_race",
                                              "rm_g15_gallery",
                                              "rm_g15_colloring",
                                              "room_g13",
                                              "rm_inf_sborka",
                                              "rm_wagons_mech",
                                              "rm_gm_building",
                                              "rm_game_driver",
                                              "rm_game_welding",
                                              "rm_map_puzzle",
                                              "rm_stones_break",
                                              "rm_cleaning_finds",
                                              "rm_action_lvl",
                                              "rm_action_click_lvl",
                                              "rm_egg_puzzle",
                                              "rm_dino_puzzle",
                                              "rm_dino_revive",
                                              "rm_gas",
                                              "rm_info_wash",
                                              "rm_jump",
                                              "rm_movie",
                                              "rm_photos",
                                              "rm_puzzle",
                                              "rm_rocket_control",
                                              "rm_space_action_lvl",
                                              "rm_wash",
                                              "rm_gm_puzzle",
                                              "rm_gm_stock",
                                              "rm_g5_cabine",
                                              "rm_gm_repair"};
} // namespace

// The ids returned by room_id are dropped: the call is made for its effect of tying an id to the
// name, and startupset asks for the same names again.
void back_button_rooms_reserve() {
    for (const char* name : back_button_room_names)
        room_id(name);
}

void startupset() {
    global.promo_Z2 = 1;
    global.menu_first_enter = true;
    global.mediation_obj = noone;
    global.os_type = platform().device().os();
    // Emptied before the loop appends, so a repeated call rebuilds the list rather than doubling
    // it.
    global.back_button_rooms.clear();
    for (const char* name : back_button_room_names)
        global.back_button_rooms.push_back(room_id(name));
    global.last_sound = no_sound;
    // The random generator was seeded at launch: from the clock, or from the seed a test or a
    // script run fixed, which a second seeding here would undo.
    global.sound_list.clear();
    platform().device().power_saving_off();
    global.ad = 1;
    global.room_next = no_room;
    std::error_code ec;
    // With an error code passed in, a failure to read the working directory throws nothing and
    // yields an empty path, so the global becomes an empty string.
    global.project_directory = std::filesystem::current_path(ec).string();
    // Forgets the queued handles without deleting their sprites, unlike FreeRes.
    global.load_res.clear();
    global.help_timer = 8;
    global.help_destr = false;
    global.update_lang = false;
    global.res_load = "";
    global.for_load = {{"dino", 1}, {"space", 1}};
    global.discovered.clear();
    global.cur_coloring = 0;
    global.coloring_lst = {1, 2, 3, 5, 8, 9, 10, 12, 16, 19, 21, 22, 23, 24, 26};
    // Equals the number of entries in coloring_lst, 15; the two are written separately, so change
    // them together.
    global.coloring_cnt = 15;
    load_game_progress();
    get_setting();
}
