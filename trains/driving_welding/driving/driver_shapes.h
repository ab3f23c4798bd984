#pragma once
// The six door shapes of the driving game: their panel pictures, the scene's door slots, and
// the draw of a drive's two doors away from the previous drive's pair.
#include <array>
#include <string>
#include <vector>

inline constexpr int driver_shape_count = 6;

struct DriverShape {
    const char* file;       // under "games/trains/driver/sprites/"
    const char* cache_name; // the loader's name
    const char* slot_stem;  // "door_" + stem + a door's suffix
};
const DriverShape& driver_shape(int shape);

// The four slot suffixes of door 0 (left) and door 1 (right).
const std::array<const char*, 4>& driver_door_suffixes(int door);
std::string driver_door_slot(int shape, int door, int part);

// The saved pair of the previous drive; anything but two shapes (or -1) reads as none, with a
// debug line, so a damaged record never steers the draw.
std::array<int, 2> driver_last_pair(const std::vector<double>& saved);

// Door 0 then door 1, neither in last, door 1 not door 0's.
std::array<int, 2> driver_draw_doors(const std::array<int, 2>& last);
