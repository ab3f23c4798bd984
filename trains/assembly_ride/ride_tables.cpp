/*
 * Answers lookups by theme, kind or picture name from fixed tables and keeps no state between
 * calls. scr_get_bg_rels_infin and scr_get_bg_pack_infin turn the numbers into picture names; such
 * a name gives its path through ride_picture_file and is also the key under which
 * scr_live_bg_get_anm finds its decor. ride_theme_pictures runs these lookups for a whole theme
 * and joins the results into one list of cache names and files. A decor sprite has to be spelled
 * alike in both decor tables, since nothing here compares them.
 */
#include "trains/assembly_ride/ride_tables.h"

#include "engine/io/debug.h"

namespace {
const std::string decor_dir = "games/mg_passagers/bg_anims/";

// With y growing downward, the climb goes from dy 125.17 to its top at 44.81 (dx -28.15) and back
// to 124.81. Both ends stay close to the flat line's 124 to 125, so the rail height hardly changes
// where two segments meet.
const RailLine hump_01 = {{-720.69, 125.17}, {-370.74, 125.19}, {-180, 70.37},    {-66.67, 48.89},
                          {-28.15, 44.81},   {37.04, 45.56},    {81.48, 48.15},   {169.26, 62.59},
                          {238.52, 77.41},   {359.63, 110},     {435.19, 124.44}, {720, 124.81}};
const RailLine dip_01 = {{-720.5, 125.5}, {-411, 125.5}, {-372, 128.5},  {-178, 151}, {203.5, 150.5},
                         {240.5, 145},    {357, 126.5},  {423.5, 124.5}, {720, 124.5}};
// From -1440 to 1439.52 is 2879.52 across, about twice ride_segment_w, so a tunnel takes the room
// of two plain segments.
const RailLine tunnel_01 = {{-1440, 124.37}, {1439.52, 124.29}};

// The sprite name passes through unchanged and only the file gets the folder: "wizard/river_.json"
// becomes "games/mg_passagers/bg_anims/wizard/river_.json".
LiveDecor decor(double dx, double dy, double depth, const std::string& sprite, const std::string& file) {
    return {dx, dy, depth, sprite, decor_dir + file};
}
LiveDecor dandelion(double dx, double dy) {
    return decor(dx, dy, -10, "spr_live_dandelions", "london/dandelions.json");
}
} // namespace

// Themes 0 and 1 share the hump, dip and tunnel lines and differ in the flat and bridge ones;
// theme 2 has its own five. The shared constants are returned by value, so a caller may change its
// copy without touching the table.
RailLine coords_points_railway(int theme, int kind) {
    if (theme == 0 || theme == 1) {
        switch (kind) {
        case kind_flat:
            if (theme == 0) return {{-720, 124.67}, {720.67, 124.67}};
            return {{-720, 124.29}, {719.37, 125}};
        case kind_hump:
            return hump_01;
        case kind_dip:
            return dip_01;
        case kind_tunnel:
            return tunnel_01;
        case kind_bridge:
            if (theme == 0)
                return {{-673.53, 125.88}, {-332.35, 124.71}, {-263.53, 110.59}, {-224.71, 97.06},
                        {-187.06, 88.24},  {-144.12, 85.88},  {236.47, 85.29},   {273.53, 91.76},
                        {393.53, 123.53},  {692.94, 124.71}};
            return {{-720, 124.71},   {-333.33, 125},  {-256.67, 109.44}, {-171.11, 81.11},
                    {-106.67, 68.33}, {-38.89, 62.78}, {188.33, 65.56},   {232.22, 69.44},
                    {268.89, 78.33},  {336.11, 97.22}, {418.33, 125.56},  {719.44, 125}};
        default:
            break;
        }
    } else if (theme == 2) {
        switch (kind) {
        case kind_flat:
            return {{-719.17, 124.17}, {718, 124}};
        case kind_hump:
            return {{-721.11, 125.56}, {-363.33, 123.33}, {-286.87, 103.75}, {-181.25, 70},  {-75, 50},
                    {-28.75, 44.37},   {50, 46.25},       {86.25, 48.75},    {171.87, 62.5}, {241.25, 77.5},
                    {342.5, 105.62},   {423.75, 123.12},  {720.62, 123.75}};
        case kind_dip:
            return {{-721.11, 123.33}, {-401.11, 125.56}, {-177.78, 150},
                    {193.33, 151.11},  {381.11, 124.44},  {718.89, 124.44}};
        case kind_tunnel:
            return {{-1441.11, 125.56}, {1440, 123.33}};
        case kind_bridge:
            return {{-723.33, 125},  {-335, 124.17},   {-265.83, 111.67}, {-185, 84.17},
                    {-110, 68.33},   {-31.67, 63.33},  {190, 65},         {269.17, 76.67},
                    {335.83, 98.33}, {379.17, 114.17}, {418.33, 124.17},  {720, 124.17}};
        default:
            break;
        }
    }
    // Reached by an unknown theme as well as by an unknown kind of a known theme, such as (3, 0)
    // or (1, 7), because the default cases only break. The fallback still has two points, at dy
    // 156, about 31 below the usual line, so a caller never gets an empty one.
    show_debug_message("coords_points_railway() default return!");
    return {{-730, 156}, {710, 156}};
}

// Theme 2 gives the single name "bg_2_0", one of the keys of scr_live_bg_get_anm. A further name
// added here also needs a picture file and, if it is to carry decor, a row there.
std::vector<std::string> scr_get_bg_pack_infin(int theme) { return {"bg_" + std::to_string(theme) + "_0"}; }

std::string scr_get_bg_rels_infin(int theme, int kind) {
    // The tunnel ignores the theme: kind 3 of theme 2 gives "bg_rails_0_3", while kind 1 of theme
    // 2 gives "bg_rails_2_1".
    if (kind == kind_tunnel) return "bg_rails_0_3";
    return "bg_rails_" + std::to_string(theme) + "_" + std::to_string(kind);
}

std::string ride_picture_file(const std::string& name) { return "games/mg_passagers/" + name + ".png"; }

// The whole name must match exactly, without the ride_rails_prefix of the cache name:
// "bg_rails_0_1" finds its five dandelions, "spr_rels_bg_rails_0_1" finds nothing and gets the
// empty list.
std::vector<LiveDecor> scr_live_bg_get_anm(const std::string& picture) {
    if (picture == "bg_0_0")
        return {decor(0, 0, -1, "spr_live_willage_2", "london/willage_2.json"),
                decor(0, 0, -1, "spr_live_willage_1", "london/willage_1.json"),
                decor(-12, 14, -1, "spr_live_field_", "london/field_.json")};
    if (picture == "bg_1_0")
        return {decor(0, 0, -1, "spr_live_trees_1_", "wizard/trees_1_.json"),
                decor(0, 0, -1, "spr_live_river_", "wizard/river_.json"),
                decor(0, 0, -1, "spr_live_house_", "wizard/house_.json"),
                decor(0, 0, -1, "spr_live_dragon_", "wizard/dragon_.json")};
    if (picture == "bg_2_0")
        return {decor(0, 0, -1, "vigvam_western", "western/vigvam_.json"),
                decor(0, 0, -1, "perekatipole_western", "western/perekatipole_.json"),
                decor(0, 0, -1, "river_western", "western/river_.json"),
                decor(0, 0, -1, "uragan_western", "western/uragan_.json")};
    if (picture == "bg_rails_0_1")
        return {dandelion(252, 214), dandelion(102, 290), dandelion(-42, 224), dandelion(-210, 272),
                dandelion(-372, 230)};
    if (picture == "bg_rails_0_2") return {dandelion(506, 190), dandelion(-286, 254), dandelion(-436, 204)};
    if (picture == "bg_rails_0_4")
        return {dandelion(430, 240), dandelion(312, 200),
                decor(4, 2, -10, "spr_live_rails_4_2", "london/spr_rails_4_2.png"),
                decor(0, 0, -1, "spr_live_bridge_river", "london/bridge_river.json")};
    if (picture == "bg_rails_2_0")
        return {decor(-27, 495, -1, "spr_rails_2_front", "western/spr_rails_2_front.png")};
    if (picture == "bg_rails_2_1")
        return {decor(0, 0, -10, "spr_rails_2_front", "western/spr_rails_2_front.png")};
    if (picture == "bg_rails_2_2")
        return {decor(-16, 490, -1, "spr_rails_2_front", "western/spr_rails_2_front.png")};
    if (picture == "bg_rails_2_4")
        return {decor(113, 467, -1, "spr_rails_2_front", "western/spr_rails_2_front.png")};
    return {};
}

// Each file stands here once, however often a picture repeats it, so the dandelions take one row.
// The bird rows appear in no list of scr_live_bg_get_anm, so this table cannot be built by
// collecting those lists.
std::vector<LiveDecor> scr_live_bg_get_anm_all(int theme) {
    auto all = [](const std::vector<std::pair<const char*, const char*>>& rows) {
        std::vector<LiveDecor> out;
        for (const auto& [sprite, file] : rows)
            out.push_back(decor(0, 0, -1, sprite, file));
        return out;
    };
    if (theme == 0)
        return all({{"spr_live_willage_2", "london/willage_2.json"},
                    {"spr_live_willage_1", "london/willage_1.json"},
                    {"spr_live_field_", "london/field_.json"},
                    {"spr_live_dandelions", "london/dandelions.json"},
                    {"spr_live_bridge_river", "london/bridge_river.json"},
                    {"spr_live_rails_4_2", "london/spr_rails_4_2.png"},
                    {"spr_live_bird_", "london/bird_.json"},
                    {"spr_live_stolby_bird", "london/stolby_bird.json"}});
    if (theme == 1)
        return all({{"spr_live_trees_1_", "wizard/trees_1_.json"},
                    {"spr_live_river_", "wizard/river_.json"},
                    {"spr_live_house_", "wizard/house_.json"},
                    {"spr_live_dragon_", "wizard/dragon_.json"},
                    {"spr_live_bird_", "wizard/bird_.json"}});
    if (theme == 2)
        return all({{"vigvam_western", "western/vigvam_.json"},
                    {"perekatipole_western", "western/perekatipole_.json"},
                    {"river_western", "western/river_.json"},
                    {"uragan_western", "western/uragan_.json"},
                    {"spr_rails_2_front", "western/spr_rails_2_front.png"}});
    return {};
}

std::vector<RidePicture> ride_theme_pictures(int theme) {
    const std::string t = std::to_string(theme);
    // The station's cache names do not follow its file names: for theme 2, "bg_station_2_2.png" is
    // listed as "bg_station_back_2" and "bg_station_2_3.png" as "spr_station_fg_2_3".
    const std::string station = "games/mg_passagers/bg_station_" + t + "_";
    std::vector<RidePicture> out;
    // The tunnel's entry comes out the same for every theme, "spr_rels_bg_rails_0_3", as does the
    // front picture "fg_tunnel_1" below, so the lists of two themes overlap in these two pictures.
    for (int kind : {kind_flat, kind_hump, kind_dip, kind_tunnel, kind_bridge}) {
        const std::string rails = scr_get_bg_rels_infin(theme, kind);
        out.push_back({ride_rails_prefix + rails, ride_picture_file(rails)});
    }
    out.push_back({"fg_tunnel_1", "games/mg_passagers/tunnel_fg_1.png"});
    out.push_back({"spr_station_" + t + "_1", station + "1.png"});
    out.push_back({"bg_station_back_" + t, station + "2.png"});
    out.push_back({"spr_station_fg_" + t + "_3", station + "3.png"});
    for (const std::string& name : scr_get_bg_pack_infin(theme))
        out.push_back({"spr_paralax_" + name, ride_picture_file(name)});
    for (const LiveDecor& e : scr_live_bg_get_anm_all(theme))
        out.push_back({e.sprite, e.file});
    return out;
}
