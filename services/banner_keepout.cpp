/*
 * Works out which part of a room the banner occupies, so that games can keep pieces away from it.
 * get_banner_pos picks a zone from the room and, for welding, the building and stage;
 * get_banner_square turns the zone into a rectangle, using a size chosen by operating system.
 * get_banner_size instead scales the ad controller's size to the game, and can_banner_create
 * answers for the current room.
 */
#include "services/banner_keepout.h"

#include <algorithm>
#include <string>

#include "core/global.h"
#include "core/user_data.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "services/mediation_child.h"

namespace {
// The station building's current building and stage, from the user record.
// A record not made yet reads as a new one.
void user_building_stage(int& building, int& stage) {
    if (global.ud) {
        building = static_cast<int>(global.ud->curr_building);
        stage = static_cast<int>(global.ud->curr_stage);
        return;
    }
    user_data fresh;
    building = static_cast<int>(fresh.curr_building);
    stage = static_cast<int>(fresh.curr_stage);
}

// Banner size in room units as the keep-out rectangles measure it.
void keepout_banner_size(double& w, double& h) {
    const View& v = view0();
    // Room units per screen pixel; 1 when the port has no width, which avoids a division by zero.
    double k = v.port_w > 0 ? v.w / v.port_w : 1;
    // These values remain where no case below replaces them.
    w = 320;
    h = 50;
    switch (global.os_type) {
    case OS::Android: {
        // The standard banner at the screen's density, whatever size the service reports.
        const DeviceService& d = platform().device();
        // Android's density-independent pixel is 1/160 inch: at 320 dpi the banner is 640 pixels
        // wide, then k converts that to room units.
        w = 320 * d.display_dpi_x() / 160 * k;
        h = 50 * d.display_dpi_y() / 160 * k;
        break;
    }
    case OS::iOS: {
        // The service's own banner size is the one measure iOS has.
        auto* m = mediation_get();
        // Falls back to 320 × 50 while no ad controller exists.
        w = (m ? m->b_width : 320) * k;
        h = (m ? m->b_height : 50) * k;
        break;
    }
    case OS::Windows:
        w = 480;
        h = 75;
        break;
    }
}
} // namespace

int get_banner_pos(int rm, int building, int stage) {
    // Comes before the room tests, so switching ads off removes the zone everywhere.
    if (global.ad < 0.5) return 0;
    if (rm < 0) rm = room;
    int ub, us;
    user_building_stage(ub, us);
    if (building < 0) building = ub;
    if (stage < 0) stage = us;
    if (rm == room_id("rm_game_driver") || rm == room_id("rm_gm_building")) return 1;
    if (rm == room_id("rm_wagons_mech")) return 2;
    if (rm == room_id("rm_game_welding")) {
        if (building == 0) return stage == 5 || stage == 12 ? 3 : 1;
        if (building == 2 || building == 4) return stage == 12 ? 3 : 1;
        return 1;
    }
    return 0;
}

std::array<double, 4> get_banner_square(int rm) {
    int zone = get_banner_pos(rm);
    double w, h;
    keepout_banner_size(w, h);
    double vx = global.view_x, vy = global.view_y, gh = global.game_height;
    switch (zone) {
    case 1:
        // Reaches past the view's left edge by h and its top edge by w, so the area just outside
        // the corner is kept out too.
        return {vx - h, vy - w, vx + w, vy + h};
    case 2:
        // Centred on x = 512, with h added on the left only: a 320 × 50 banner spans 302 to 672.
        return {512 - w / 2 - h, vy - w, 512 + w / 2, vy + h};
    case 3:
        return {vx - h, vy + gh - h, vx + w, vy + gh + w};
    default:
        return {-3000, -3000, -2999, -2999};
    }
}

std::array<double, 2> get_banner_size() {
    auto* m = mediation_get();
    double dw = window_get_width(), dh = window_get_height();
    if (!m || dw <= 0 || dh <= 0) return {0, 0};
    return {m->b_width / dw * global.game_width, m->b_height / dh * global.game_height};
}

bool can_banner_create() {
    if (room == room_id("rm_gm_puzzle")) {
        // Without a chosen ship and stage there is no key to look up, so the banner counts.
        if (!global.cur_ship || !global.cur_ship_stage) return true;
        std::string key = "puzzle_disable_banner_" + std::to_string(*global.cur_ship) + "_" +
                          std::to_string(*global.cur_ship_stage);
        // The mere presence of the key turns the banner off, whatever its value: ship 2 at stage 3
        // uses puzzle_disable_banner_2_3.
        return !global.gameProgress.exists(key);
    }
    return std::find(global.ads_list.begin(), global.ads_list.end(), room) != global.ads_list.end();
}
