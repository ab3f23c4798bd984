/*
 * Two constant tables tie a music file or a background picture to the rooms that use it, and both
 * lookups walk the rows from the top until one lists the room. Rooms are written by name and
 * turned into ids at each lookup, so the tables can exist before any room is registered.
 */
#include "shell/room_tables.h"

#include <initializer_list>

#include "engine/runtime/room.h"

namespace {
struct MusicRow {
    const char* file;
    std::initializer_list<const char*> rooms;
};

// A room belongs in one row: the first match wins, so a second entry further down would have no
// effect.
const MusicRow music_table[] = {
    {"snd/snd_menu_music.ogg",
     {"rm_menu", "rm_parental", "rm_langSel", "rm_g15_gallery", "rm_menu_platformer"}},
    {"snd/snd_music_space.ogg",
     {"rm_puzzle", "rm_photos", "rm_space_action_lvl", "rm_info_wash", "rm_gas", "rm_wash",
      "rm_rocket_control"}},
    {"snd/snd_music_island_1.ogg", {"rm_gm_puzzle", "rm_gm_stock"}},
    {"snd/snd_music_island_0.ogg", {"rm_g5_cabine", "rm_gm_repair"}},
    {"snd/snd_music_dino.ogg",
     {"rm_map_puzzle", "rm_stones_break", "rm_cleaning_finds", "rm_action_lvl", "rm_action_click_lvl",
      "rm_dino_puzzle", "rm_dino_revive", "rm_egg_puzzle"}},
    {"snd/snd_music_trains.ogg",
     {"rm_game_driver", "rm_game_welding", "rm_gm_building", "rm_inf_sborka", "rm_wagons_mech"}},
    {"snd/snd_music_delivery.ogg", {"room_g13"}},
    {"snd/snd_music_action_repair.ogg", {"rm_g14_race", "rm_g13_action_repair"}},
    {"snd/snd_music_coloring.ogg", {"rm_g15_colloring"}},
};

// Independent of the music rows: rm_g15_gallery has the menu's music but shares its picture with
// rm_g15_colloring.
struct PictureRow {
    RoomPicture picture;
    std::initializer_list<const char*> rooms;
};

// The map and the laboratory share a cache name; every change between those rooms frees, so
// each loads its own file.
const PictureRow picture_table[] = {
    {{"background/bg.png", "spr_bg"}, {"rm_menu"}},
    {{"games/fishing/fishing_bg.png", "spr_g4_bg_fishing"}, {"rm_fishing"}},
    {{"games/race/race_bg.png", "spr_race_bg"}, {"rm_g14_race"}},
    {{"games/coloring/spr_coloring_bg.png", "spr_coloring_bg"}, {"rm_g15_gallery", "rm_g15_colloring"}},
    {{"games/dino/background/bg_map.png", "spr_bg_map_puzzle"}, {"rm_map_puzzle"}},
    {{"games/dino/background/bg_lab.png", "spr_bg_map_puzzle"},
     {"rm_dino_puzzle", "rm_dino_revive", "rm_egg_puzzle"}},
    {{"games/dino/background/bg_cleaning_finds.png", "spr_bg_cleaning_finds"}, {"rm_cleaning_finds"}},
    {{"background/bg_blur.png", "spr_bg_blur"}, {"rm_parental", "rm_langSel"}},
};

// Compares ids, not names, so the caller needs just the room number.
bool listed(std::initializer_list<const char*> names, int rm) {
    for (const char* n : names)
        if (room_id(n) == rm) return true;
    return false;
}
} // namespace

std::string get_room_music(int rm) {
    for (const auto& row : music_table)
        if (listed(row.rooms, rm)) return row.file;
    return "";
}

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const RoomPicture* room_background(int rm) {
    for (const auto& row : picture_table)
        if (listed(row.rooms, rm)) return &row.picture;
    return nullptr;
}
