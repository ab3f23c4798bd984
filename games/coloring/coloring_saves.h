#pragma once
// The files of a picture in the save area: its colour map "./saves/N.map", its thumbnail
// "./saves/save_N.png", and the shared record "saves/progress.data" of first openings.
#include <array>
#include <string>

#include "games/coloring/coloring_tables.h"

std::string coloring_map_file(int numb);
std::string coloring_thumb_file(int numb);
inline constexpr const char* coloring_progress_file = "saves/progress.data";

// An absolute path for a game path of the save area; "" when it cannot be made.
std::string coloring_abs(const std::string& rel);
bool coloring_thumb_exists(int numb);

// The colours of a map file: white for a missing key, a missing or unreadable file, and a value
// that is no whole colour number (a damaged file, with a debug line).
std::array<int, coloring_regions> coloring_read_map(int numb);
// All 128 keys, or none with `empty`.
bool coloring_write_map(int numb, const std::array<int, coloring_regions>& colors, bool empty = false);
// The same map written by the background writer, for a save on a tap.
void coloring_write_map_later(int numb, const std::array<int, coloring_regions>& colors);
// Creates the record empty when it cannot be loaded.
void coloring_progress_ensure();
// Adds the picture's first-opening count when the record lacks it.
void coloring_note_progress(int numb, int coloured);
