#pragma once
// The sounds built into the app, played by name (the buttons' click).
#include <string>

#include "shell/snd.h"

// A built-in sound by name ("fx_button"), read from "sounds/<name>.ogg" on first use; -1 when it
// cannot be read (snd then plays nothing).
int sound_asset(const std::string& name);
