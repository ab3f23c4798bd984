#pragma once
// The wagons' number plates: a wagon shows its place in the train (1 right behind the
// locomotive, 2 last) on its "number" slot.
#include <string>

#include "engine/runtime/instance.h"

// The plate picture for that place and wagon, origin at its top-left corner, cached by name.
int scr_get_spr_num_vagon(int slot, const std::string& vehicle);

// Shows the plate on the car's "number" slot; false when the car's skeleton has no such slot.
bool vagon_show_plate(Instance& car, int slot, const std::string& vehicle);
