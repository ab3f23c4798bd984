#pragma once
// Shared by the fuzz targets: a scratch folder of the process's own (the save area), headless
// drawing when a target needs it, and the whole game booted headless in its menu for the
// targets that feed it outside answers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/json.h"

class ScriptedPlatform;

// A fresh folder for this process, made on the first call; the save area points at it.
const std::string& fuzz_dir();
void fuzz_write(const std::string& abs_path, const uint8_t* data, size_t size);
void fuzz_write(const std::string& abs_path, const std::string& text);
std::string fuzz_text(const uint8_t* data, size_t size);
// Headless drawing, started once; false when there is no drawing context.
bool fuzz_gfx();
// The game on the stand-in pack, a returning player, booted once and run to its menu.
ScriptedPlatform& fuzz_game();
// Runs frames; a game that ended is started again.
void fuzz_game_frames(int n);
// Goes to the room by name when it exists and runs two frames.
void fuzz_game_room(const std::string& name);
