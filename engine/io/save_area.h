#pragma once
// Where the game's files live: the writable save area, the read-only assets root and the
// downloaded-packs area. Game paths are relative ("userdata.json", "./saves/x", "games/x.png").
#include <string>

// The save area. Until one is set, the platform's per-user app folder is used.
void save_area_set(const std::string &dir);
// Picks the per-user app folder of the platform (SDL's pref path) for the given names.
void save_area_set_default(const std::string &org, const std::string &app);
const std::string &save_area();

// A game path inside the save area, as an absolute path. False (and a debug line) for a path that
// would leave the area: empty, absolute, or holding "..".
bool save_path(const std::string &rel, std::string &out);

// "./a//b/./c" -> "a/b/c"; "." or "./" -> "" (the root itself). False for empty, absolute or ".."
// paths; out is untouched then.
bool game_path_normalise(const std::string &rel, std::string &out);

// The assets root that the game's asset paths are read from.
void assets_root_set(const std::string &dir);
const std::string &assets_root();

// Downloaded pack folders, mirrored by their pack path ("fr/", "games/dino/"). Defaults to
// "packs" in the save area; an empty path returns to that default.
void packs_area_set(const std::string &dir);
std::string packs_area();

// Resolves a game asset path: a file or folder present in the downloaded-packs area wins, else the
// path under the assets root (which may not exist; the loader reports that). An escaping path
// gives "" and a debug line.
std::string asset_path(const std::string &rel);
