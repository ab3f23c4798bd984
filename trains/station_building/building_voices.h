#pragma once
// Spoken voices of the station building and the train mini-games: the build-start voice of every
// stage, the mini-games' opening voices by job and vehicle, and the per-building voices for the
// next game and the end of a building.
#include <optional>
#include <string>

// The build-start voice name of a stage (played from "trains/lets_build/"); "" for a stage that
// has no row.
std::string build_start_voice(int building, int stage);
// Of the user record's building and stage, read now.
std::string get_name_voice_buildstart();

// Plays the opening voice of the kind for the vehicle (the record's stage vehicle without one) and
// returns voicePlay's answer; a kind outside the table plays nothing and gives no value.
std::optional<int> voice_start_gm(int kind, const std::optional<std::string>& vehicle = std::nullopt);

std::string next_game_voice_path(int building);
std::string end_build_voice_path(int building);
