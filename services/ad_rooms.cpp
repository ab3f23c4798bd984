/*
 * Keeps one table of the rooms with a banner and answers questions about it: the list of room ids,
 * membership, and the corner for a room. The table stores names, and each query resolves them
 * through room_id as it walks the rows. The corner then feeds the two code functions, and
 * banner_frame_corner builds the pixel position from those codes.
 */
#include "services/ad_rooms.h"

#include "engine/runtime/room.h"
#include "services/banner_keepout.h"

namespace {
struct AdRoom {
    const char* name;
    BannerCorner corner;
};

// A row added here reaches the list, the membership test and the corner lookup together. Row order
// is also the order of the ids that ad_rooms_build returns.
const AdRoom table[] = {
    {"rm_fishing", BannerCorner::TopLeft},
    {"rm_puzzle", BannerCorner::TopLeft},
    {"rm_photos", BannerCorner::TopLeft},
    {"rm_space_action_lvl", BannerCorner::TopLeft},
    {"rm_info_wash", BannerCorner::TopLeft},
    {"rm_gas", BannerCorner::TopLeft},
    {"rm_wash", BannerCorner::TopLeft},
    {"rm_rocket_control", BannerCorner::TopLeft},
    {"rm_gm_puzzle", BannerCorner::TopLeft},
    {"rm_gm_stock", BannerCorner::TopLeft},
    {"rm_g5_cabine", BannerCorner::TopLeft},
    {"rm_gm_repair", BannerCorner::TopLeft},
    {"rm_map_puzzle", BannerCorner::TopLeft},
    {"rm_stones_break", BannerCorner::TopLeft},
    {"rm_cleaning_finds", BannerCorner::TopLeft},
    {"rm_action_lvl", BannerCorner::TopLeft},
    {"rm_action_click_lvl", BannerCorner::TopLeft},
    {"rm_dino_puzzle", BannerCorner::TopLeft},
    {"rm_dino_revive", BannerCorner::TopLeft},
    {"rm_egg_puzzle", BannerCorner::TopLeft},
    {"rm_game_driver", BannerCorner::TopLeft},
    {"rm_game_welding", BannerCorner::TopLeft},
    {"rm_gm_building", BannerCorner::TopLeft},
    {"rm_inf_sborka", BannerCorner::TopCentre},
    {"rm_wagons_mech", BannerCorner::TopCentre},
    {"rm_g13_action_repair", BannerCorner::TopCentre},
    {"rm_platformer", BannerCorner::TopRight},
    {"rm_menu_platformer", BannerCorner::TopRight},
    {"room_g13", BannerCorner::BottomLeft},
    {"rm_g14_race", BannerCorner::BottomCentre},
    {"rm_g15_colloring", BannerCorner::BottomCentre},
    {"rm_g15_gallery", BannerCorner::BottomCentre},
};
} // namespace

std::vector<int> ad_rooms_build() {
    std::vector<int> out;
    for (auto& r : table)
        out.push_back(room_id(r.name));
    return out;
}

bool is_ad_room(int rm) {
    for (auto& r : table)
        if (room_id(r.name) == rm) return true;
    return false;
}

std::optional<BannerCorner> ad_room_corner(int rm) {
    for (auto& r : table) {
        if (room_id(r.name) != rm) continue;
        // The welding room is the one exception to the fixed corner: when get_banner_pos gives
        // zone 3, as for building 0 at stage 5, the banner goes bottom-left. Zones 0 and 1 keep
        // the table's top-left.
        if (rm == room_id("rm_game_welding") && get_banner_pos(rm) == 3) return BannerCorner::BottomLeft;
        return r.corner;
    }
    return std::nullopt;
}

int banner_h_code(BannerCorner c) {
    switch (c) {
    case BannerCorner::TopRight:
        return 1;
    case BannerCorner::TopCentre:
    case BannerCorner::BottomCentre:
        return 2;
    // Both left corners end here.
    default:
        return 3;
    }
}

int banner_v_code(BannerCorner c) {
    return c == BannerCorner::BottomLeft || c == BannerCorner::BottomCentre ? 5 : 4;
}

// Works from the codes, so the position cannot disagree with what the code functions report. On a
// 1280 × 720 display with a 320 × 50 banner, BottomCentre gives x = 640 - 160 = 480 and y = 720 -
// 50 = 670.
void banner_frame_corner(BannerCorner c, double w, double h, double bw, double bh, double& x, double& y) {
    int hc = banner_h_code(c), vc = banner_v_code(c);
    x = hc == 3 ? 0 : hc == 2 ? w / 2 - bw / 2 : w - bw;
    y = vc == 4 ? 0 : h - bh;
}
