#pragma once
// The four saved maps (global.setting, global.metrica, global.updMap, global.gameProgress): their
// files, defaults, loading at start-up and the savers. Callers change a key and save at once.
#include <string>

#include "engine/io/saved_map.h"

inline constexpr const char* setting_file = "setting.json";
inline constexpr const char* metrica_file = "metrica.json";
inline constexpr const char* upd_map_file = "upd.map";
inline constexpr const char* game_progress_file = "game.data";

// Loads or creates the settings, analytics flags and update maps, counts the launch, sets
// auto_lang, music, sound, current_mod and run_count, and saves.
void get_setting();
// Loads or creates the game-progress map and adds its defaults.
void load_game_progress();
// Adds each missing game-progress default, then saves "game.data".
void default_game_progress();
// Sets the key only when the map lacks it; a stored value, even 0, stays.
void init_game_progress(const std::string& key, double value);
void init_game_progress(const std::string& key, double value, SavedMap& map);
void save_game_progress();

// The settings saver: current_mod, music and sound into "lang", "music", "sound", then saves.
void save_settings();
// Saves a map to its file, reporting a failed write.
bool save_map(const SavedMap& map, const std::string& file);
// The same written by the background writer (engine/io/write_behind.h); a failure is reported the
// same way, a frame or more later.
void save_map_later(const SavedMap& map, const std::string& file);

// A tutorial flag of the settings as the games test it: absent reads as 0.
double tutor_flag(const std::string& key);

// 12 June 2001, 10:49:15: the update map's "last_showFlex" before any prompt.
double upd_map_default_show_flex();
// "upd.map" as saved, a key of the wrong kind or out of range taking its default; all defaults
// when the file cannot be read.
SavedMap load_upd_map();
