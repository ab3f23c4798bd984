/*
 * Answers lookups by vehicle key or by index from fixed tables of paints, bulb colours, engine
 * sounds and plank floors. Paints are kept as palette indices and turned into colours only on the
 * way out, so the paint rows and the bulb combinations draw on one palette. The fourth number of a
 * paint row is an index that scr_get_trans_color_combination takes, which ties the two lookups
 * together. The paint rows are filled at the first request for a vehicle and do not change
 * afterwards.
 */
#include "trains/driving_welding/welding/vehicle_tables.h"

#include <array>
#include <map>
#include <vector>

#include "engine/io/debug.h"
#include "engine/runtime/maths.h"
#include "trains/driving_welding/welding/crack_tables.h"

namespace {
// The enumerators are used as row numbers of palette, so the two orders must change together.
enum Paint { yellow, orange, blue, green, red, purple };
const int palette[6][3] = {{255, 206, 15}, {224, 119, 44}, {0, 122, 230},
                           {8, 166, 0},    {232, 15, 37},  {149, 111, 191}};
const int combinations[6][3] = {{yellow, blue, green}, {blue, green, red},  {yellow, green, red},
                                {yellow, red, blue},   {blue, red, yellow}, {green, purple, orange}};

// In the rows below, each cell's paint is one of the three in its combination: {green, 5} goes
// with {green, purple, orange}. A new cell should keep to this, or the bulbs offered would lack
// the paint of the crack.
struct Cell {
    Paint paint;
    int combination;
};
using Row = std::array<Cell, 6>;
Row same(Paint p, int c) { return {{{p, c}, {p, c}, {p, c}, {p, c}, {p, c}, {p, c}}}; }

const std::map<std::string, Row>& paint_rows() {
    static const std::map<std::string, Row> rows = [] {
        std::map<std::string, Row> r = {
            {"g10_blue_freight_car", same(blue, 3)},
            {"g11_glass_car", same(yellow, 0)},
            {"g13_green_freight_car", same(green, 1)},
            {"g21_garbage_truck", {{{yellow, 3}, {yellow, 3}, {green, 5}, {green, 5}, {blue, 3}, {blue, 3}}}},
            {"g28_platform_with_container", same(purple, 5)},
            {"g29_technical_car", same(yellow, 0)},
            {"g35_platform_with_container",
             {{{blue, 1}, {yellow, 2}, {blue, 1}, {blue, 1}, {blue, 1}, {yellow, 2}}}},
        };
        // Our own rows for the vehicles the game never picks (the two trolleys have none).
        for (const std::string& k : crack_table_keys())
            if (!r.count(k) && k != "g5_trolley" && k != "g15_trolley") r[k] = same(yellow, 0);
        return r;
    }();
    return rows;
}

// Packs with red in the lowest byte: yellow, (255, 206, 15), gives 0x0FCEFF.
int colour_of(int paint) { return make_colour_rgb(palette[paint][0], palette[paint][1], palette[paint][2]); }
} // namespace

// The two kinds of key give different shapes: six plain numbers for "color_list", six arrays of
// four numbers for a vehicle. The third cell of "g21_garbage_truck" comes out as [8, 166, 0, 5].
nlohmann::json scr_get_trans_cloud_pos_and_color(const std::string& key) {
    nlohmann::json out = nlohmann::json::array();
    if (key == "color_list") {
        for (int i = 0; i < 6; ++i)
            out.push_back(colour_of(i));
        return out;
    }
    const auto& rows = paint_rows();
    auto it = rows.find(key);
    // No caller passes another key; the first played vehicle's rows keep the game going.
    const Row& row = it != rows.end() ? it->second : rows.at("g10_blue_freight_car");
    for (const Cell& c : row)
        out.push_back({palette[c.paint][0], palette[c.paint][1], palette[c.paint][2], c.combination});
    return out;
}

nlohmann::json scr_get_trans_color_combination(int index) {
    nlohmann::json out = nlohmann::json::array();
    // The index goes straight into a plain array, so the range is tested before the read.
    if (index < 0 || index > 5) return out;
    for (int p : combinations[index])
        out.push_back(colour_of(p));
    return out;
}

std::string get_snd_engine_car(const std::string& key) {
    static const std::map<std::string, std::string> sounds = {
        {"g10_blue_freight_car", "h9_engine_start"},           {"g11_glass_car", "h10_engine_start"},
        {"g13_green_freight_car", "h7_engine_start"},          {"g21_garbage_truck", "h4_engine_start"},
        {"g28_platform_with_container", "h10_engine_start_2"}, {"g29_technical_car", "h12_engine_start"},
        {"g35_platform_with_container", "h5_engine_start"}};
    auto it = sounds.find(key);
    return it == sounds.end() ? "" : "games/trains/welding/sound/" + it->second;
}

// Compares the whole key as text, so a longer or shorter variant of a listed name counts as not
// listed.
bool get_bg_doski_bool(const std::string& key) {
    show_debug_message(key);
    for (const char* k : {"g1_grader", "g2_tipper", "g3_digger", "g26_old_truck", "g34_mini_bulldozer",
                          "g40_roadheader", "g42_crushing_roller", "g49_excavator_destroyer",
                          "g51_grab_excavator", "g53_truck_crane", "g54_bridge_layer"})
        if (key == k) return true;
    return false;
}
