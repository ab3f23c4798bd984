#pragma once
// The main menu's eleven tiles, in order; a row's index is the tile's ind.
#include <array>

struct MenuTile {
    const char* key;  // names the tile's animation "UI/menu/<key>.json"
    const char* room; // the room it opens
    double x, y;      // in the 1024 x 575 layout; the view fit does not move tiles
    bool promo_lock;  // locked while the sibling app is promoted and missing
};

inline constexpr std::array<MenuTile, 11> menu_tiles{{
    {"train", "rm_inf_sborka", 220, 110, false},
    {"fox", "rm_menu_platformer", 420, 110, false},
    {"drone", "room_g13", 640, 100, true},
    {"police_fix", "rm_g13_action_repair", 870, 100, false},
    {"fishing", "rm_fishing", 140, 290, true},
    {"space", "rm_puzzle", 380, 295, false},
    {"police_race", "rm_g14_race", 620, 290, false},
    {"ship", "rm_gm_puzzle", 885, 280, false},
    {"dino", "rm_map_puzzle", 180, 470, false},
    {"coloring", "rm_g15_gallery", 470, 470, false},
    {"train_fix", "rm_gm_building", 760, 460, true},
}};
