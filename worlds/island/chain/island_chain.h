#pragma once
// The island world's chain: four barges, each through four stages, its position kept in the
// game-progress map. Every island room is entered through next_island_game.
#include <string>

// Opens the room of the position after adding step (0 reopens the saved stage); a step other
// than 0 saves the new position before the room changes.
void next_island_game(int step = 1);
// The current barge's long key ("g21_split_barge") or short key ("g21").
std::string get_island_trans_name(bool short_key = false);

inline constexpr int island_barge_count = 4, island_stage_count = 4;
// The long key of a barge row, 0..3.
const char* island_barge_key(int barge);
// The room of a stage row, 0..3.
int island_stage_room(int stage);
