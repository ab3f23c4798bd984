#pragma once
// The fixed tables the endless ride builds its world from: per theme (0 London, 1 wizard,
// 2 western) and segment kind (0 flat, 1 hump, 2 dip, 3 tunnel, 4 bridge) the rails picture and
// the rail line the wheels follow, the backdrop pictures of a theme, and the animated decor
// ("live decor") that stands on a picture.
#include <array>
#include <string>
#include <vector>

inline constexpr double ride_segment_w = 1439; // one plain segment; the tunnel is two wide

enum RideKind { kind_flat = 0, kind_hump = 1, kind_dip = 2, kind_tunnel = 3, kind_bridge = 4 };

// Points (dx, dy) from the segment's centre, dx rising strictly; y grows downward.
using RailLine = std::vector<std::array<double, 2>>;

struct LiveDecor {
    double dx = 0, dy = 0; // from the owner's position
    double depth = 0;      // added to the owner's depth
    std::string sprite;    // the loader's cache name
    std::string file;      // game path; ".json" a skeleton, ".png" a still picture
};

// A fresh copy of the rail line; an unknown pair gives a straight line with a debug line.
RailLine coords_points_railway(int theme, int kind);

// Backdrop picture names of a theme (file "games/mg_passagers/<name>.png").
std::vector<std::string> scr_get_bg_pack_infin(int theme);

// Rails picture name of a theme and kind (file "games/mg_passagers/<name>.png").
std::string scr_get_bg_rels_infin(int theme, int kind);
std::string ride_picture_file(const std::string& name);

// The live decor of a backdrop or rails picture, in order; none for a picture without.
std::vector<LiveDecor> scr_live_bg_get_anm(const std::string& picture);
// Every live decor file of a theme, offsets 0 and depth offset -1.
std::vector<LiveDecor> scr_live_bg_get_anm_all(int theme);
inline constexpr const char* ride_rails_prefix = "spr_rels_"; // a rails picture's cache name

struct RidePicture {
    std::string sprite; // the loader's cache name
    std::string file;
};
// What a stretch of the theme loads (rails, tunnel, station, backdrop, decor skeletons), to
// decode their pictures before they are laid.
std::vector<RidePicture> ride_theme_pictures(int theme);
