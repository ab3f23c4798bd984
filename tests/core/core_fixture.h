#pragma once
// Helpers for the start-up and saved-map tests: a tiny assets root with the start logo and its
// sound, saved files carried from one launch to the next, and launches that record their rooms.
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/game_boot.h"

// Files of a save area by name.
using SavedFiles = std::map<std::string, std::string>;

// An assets folder (one per test process) holding the start logo (24 frames of 2 x 2 pixels) and a 0.2 s
// sound.
std::filesystem::path core_test_assets();

// Prepare step for TestGame: the test assets, plus these files in the save area.
std::function<void(const std::filesystem::path&)> launch_with(SavedFiles files = {});
SavedFiles saved_files(const TestGame& g);

// Frames the start logo takes to end (its strip at its speed).
int logo_frames();
