#pragma once
// Pictures and skeletons built into the app (not loaded per room): read once from
// "sprites/<name>.png" or "sprites/<name>.json" and kept for the whole run.
#include <string>

// A picture with its origin at the centre; spr_gear (with one debug line) when it cannot be read.
int builtin_sprite(const std::string& name, int frames = 1);
// A skeletal sprite; skeleton_fake (with one debug line) when it cannot be read.
int builtin_skeleton(const std::string& name);
