#pragma once
// The welding room's controller: picks the vehicle and its crack, computes the crack's geometry,
// renders the three crack pictures and makes the actors. It draws nothing itself.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/json.h"

#include "engine/runtime/instance.h"
#include "trains/driving_welding/welding/crack_tables.h"

struct obj_w_ctrl : Instance {
    std::string transport;
    int ind = 0;
    std::vector<CrackMap> map, dmap;
    nlohmann::json color_info;
    std::array<CrackPoint, 4> trig_points{};
    int svar_path = -1;
    CrackPoint coord_centr{};
    int surf_w = 0, surf_h = 0;
    CrackPoint coord_surf{};
    std::array<CrackPoint, 8> ppoints{};
    std::vector<std::array<double, 4>> draw_coords_kapl;
    std::vector<std::array<double, 4>> col_gr_list;
    std::array<int, 3> sprites{-1, -1, -1}; // crack, weld, polish
    int drop_spr = -1, shlif_spr = -1, svarka_spr = -1, grinder_spr = -1, car_spr = -1;
    std::array<int, 5> crack_spr{-1, -1, -1, -1, -1};
    std::array<int, 2> kapla_spr{-1, -1};
    int car = noone;

    void on_create() override;
    void on_alarm(int n) override;
    void on_room_end() override;
    void on_draw() override {}

  private:
    void render_pictures();
};

obj_w_ctrl* w_ctrl();
// The vehicle and crack variant the next welding room takes instead of a random pick (tests and
// the developers' build); cleared when taken.
extern std::optional<std::pair<std::string, int>> welding_forced_pick;
// The seven vehicles the welding game picks from, in order.
const std::vector<std::string>& welding_vehicles();
