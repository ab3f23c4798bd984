#pragma once
// What the assembly screens ask of a vehicle's skeleton: bone positions in the room and the
// animation it shows.
#include <string>

#include "engine/runtime/instance.h"

// Room position of the bone in the instance's current pose; false when there is no such bone.
bool bone_world(Instance& inst, const std::string& bone, double& x, double& y);
bool bone_world_x(Instance& inst, const std::string& bone, double& x);

// Starts the animation from its first frame at that speed; false when the skeleton lacks it.
bool car_play(Instance& inst, const std::string& anim, double speed);
// The animation the instance shows, "" for none.
std::string car_animation(Instance& inst);

// Draws the instance's pose through the soft band cut-out of the assembly columns: only the
// band from y 90 to the room's height - 90 shows, fading out over 80 pixels at its edges.
void begin_column_cutout();
void end_column_cutout();
